// The terminal's mouse reports as the framework's mouse actions: the kind
// of action, the cell counted from (0, 0), and the buttons held.
#include <gtest/gtest.h>

#include "console/keys.h"
#include "editor/tv/input_source.h"

namespace tv {
namespace {

// Passes hand-made mouse reports through mouseEventOf and compares the type, buttons, cell and
// double-click mark of the resulting event. In a report the first flag tells a press from a
// release and the second marks movement, which wins: a held button that moves gives MouseMove. A
// release names its button in the report, but the event lists none as held.
TEST(ConsoleInput, MouseReportsBecomeMouseActions) {
    struct Case {
        const char* what;
        console::MouseReport report;
        EventType type;
        std::uint8_t buttons;
    };
    const Case cases[] = {
        {"left press", {console::mouse::kLeft, true, false, 10, 5}, EventType::MouseDown, kLeftButton},
        {"left drag", {console::mouse::kLeft, true, true, 10, 5}, EventType::MouseMove, kLeftButton},
        {"left release", {console::mouse::kLeft, false, false, 10, 5}, EventType::MouseUp, 0},
        {"right press", {console::mouse::kRight, true, false, 10, 5}, EventType::MouseDown, kRightButton},
        {"middle press", {console::mouse::kMiddle, true, false, 10, 5}, EventType::MouseDown, kMiddleButton},
        {"bare move", {0, false, true, 10, 5}, EventType::MouseMove, 0},
    };
    for (const Case& c : cases) {
        const Event e = mouseEventOf(c.report);
        EXPECT_EQ(e.type, c.type) << c.what;
        EXPECT_EQ(e.mouse.buttons, c.buttons) << c.what;
        // Reports count cells from 1 and events from 0, so (10, 5) becomes (9, 4).
        EXPECT_EQ(e.mouse.where, (Point{9, 4})) << c.what;
        EXPECT_FALSE(e.mouse.doubleClick) << c.what;
    }
}

}  // namespace
}  // namespace tv
