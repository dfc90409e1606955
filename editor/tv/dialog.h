// Dialogs: grey windows of controls, run modally.
//
// Esc cancels; Enter presses the focused button, or the default one; the
// commands OK, Cancel, Yes and No end the dialog with themselves. Tab and
// Shift-Tab walk the controls in the order they were inserted.
#pragma once

#include "editor/tv/window.h"

namespace tv {

class Dialog : public Window {
public:
    Dialog(const Rect& bounds, std::string title);
    void handleEvent(Event& e) override;
    bool valid(Command command) override;
};

}  // namespace tv
