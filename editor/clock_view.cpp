// Reading and drawing the clock.
#include "editor/clock_view.h"

#include <cstdlib>
#include <ctime>

namespace kelpad {

namespace {
// Draws the time flush right on a cleared strip, fetching it afresh at each draw. An empty
// variable counts as unset, and a longer value is cut to 8 characters.
constexpr const char* kFixedTimeVariable = "KELMAR_TIME";
}

ClockView::ClockView(const tv::Rect& bounds) : View(bounds) { growMode = tv::grow::kLoX | tv::grow::kHiX; }

std::string ClockView::now() {
    if (const char* fixed = std::getenv(kFixedTimeVariable); fixed != nullptr && *fixed != '\0')
        return std::string(fixed).substr(0, kWidth - 1);
    const std::time_t t = std::time(nullptr);
    std::tm local {};
    char text[16] = "";
    if (::localtime_r(&t, &local) != nullptr) std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

void ClockView::draw(tv::DrawContext& ctx) {
    const std::uint8_t attr = colour(tv::AppRole::MenuNormal);
    ctx.fill(extent(), U' ', attr);
    const std::string text = now();
    // Eight characters start at column 9 - 8 = 1, which leaves a blank on the left.
    ctx.text(kWidth - static_cast<int>(text.size()), 0, text, attr);
}

}  // namespace kelpad
