// The time of day at the right end of the menu bar, nine columns wide.
//
// The time comes from the system clock, or from the variable KELMAR_TIME
// ("HH:MM:SS") when it is set, so that tests see a screen that does not
// change from one run to the next.
#pragma once

#include <string>

#include "editor/tv/view.h"

namespace kelpad {

class ClockView final : public tv::View {
public:
    static constexpr int kWidth = 9;
    explicit ClockView(const tv::Rect& bounds);
    void draw(tv::DrawContext& ctx) override;
    static std::string now();
};

}  // namespace kelpad
