// The mouse-options dialog: the double-click delay on a scroll bar between
// "Rapide" and "Lent", and the reversal of the buttons.
#pragma once

#include "editor/tv/application.h"
#include "editor/tv/dialog.h"

namespace tv {

class ScrollBar;
class CheckBoxes;

class MouseDialog final : public Dialog {
public:
    static constexpr int kFastest = 1, kSlowest = 20;
    explicit MouseDialog(const MouseSettings& settings);
    MouseSettings settings() const;

private:
    ScrollBar* delay_ = nullptr;
    CheckBoxes* reverse_ = nullptr;
};

}  // namespace tv
