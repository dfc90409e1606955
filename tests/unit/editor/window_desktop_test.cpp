// Windows on the desktop: moving and resizing with the keyboard, zoom,
// tiling, cascading, cycling, choosing by number, closing.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "editor/tv/window.h"

namespace tv {
namespace {

// Drives windows on the application's desktop and checks the places, order and drawing that
// result. The fixture inserts n windows over the same rectangle, numbered from 1 in order of
// insertion, so the last one ends up in front and current. Some tests call the desktop or a window
// directly and read the result at once; the others queue a command or keys, which take effect when
// run() works through them until the input ends.
struct DesktopFixture : testing::AppFixture {
    std::vector<Window*> windows;
    explicit DesktopFixture(int n = 1) {
        for (int i = 1; i <= n; ++i)
            windows.push_back(app->desktop()->insertWindow(std::make_unique<Window>(Rect(10, 5, 50, 15), "W", i)));
    }
    Window* current() const { return dynamic_cast<Window*>(app->desktop()->current()); }
};

TEST(Window, KeyboardMoveAndResizeThenEnterKeeps) {
    DesktopFixture f;
    Window* w = f.windows[0];
    f.app->putEvent(Event::message(EventType::Command, cm::kResize));
    // Plain arrows move the whole window, Shift with an arrow moves only its right or bottom edge:
    // columns 10 to 50 become 12 to 52, then 12 to 53, and rows 5 to 15 become 6 to 16, then 6 to
    // 17.
    for (KeyCode k : {kb::kRight, kb::kRight, kb::kDown, kb::kRight | kShiftBit, kb::kDown | kShiftBit, kb::kEnter})
        f.input.key(k);
    f.run();
    EXPECT_EQ(w->bounds(), Rect(12, 6, 53, 17));
    EXPECT_FALSE(w->getState(state::kDragging));
}

TEST(Window, EscPutsTheWindowBackAndLimitsHold) {
    DesktopFixture f;
    Window* w = f.windows[0];
    f.app->putEvent(Event::message(EventType::Command, cm::kResize));
    for (KeyCode k : {kb::kPgUp, kb::kHome, kb::kUp}) f.input.key(k);
    f.run();  // the input ends while dragging: the window is where the keys left it
    EXPECT_EQ(w->bounds(), Rect(0, 0, 40, 10));  // the top of the desktop holds
    f.app->putEvent(Event::message(EventType::Command, cm::kResize));
    // Without Esc these keys would leave Rect(1, 0, 39, 10), two columns narrower and one to the
    // right. Esc drops them all and goes back to the bounds the second drag began with.
    for (KeyCode k : {kb::kLeft | kShiftBit, kb::kLeft | kShiftBit, kb::kRight, kb::kEsc}) f.input.key(k);
    f.run();
    EXPECT_EQ(w->bounds(), Rect(0, 0, 40, 10));
}

TEST(Window, ResizeStopsAtTheMinimumSize) {
    DesktopFixture f;
    Window* w = f.windows[0];
    f.app->putEvent(Event::message(EventType::Command, cm::kResize));
    // The window starts at 40 by 10, so 40 and 10 single steps would bring it to nothing if no
    // limit held.
    for (int i = 0; i < 40; ++i) f.input.key(kb::kLeft | kShiftBit);
    for (int i = 0; i < 10; ++i) f.input.key(kb::kUp | kShiftBit);
    f.input.key(kb::kEnter);
    f.run();
    EXPECT_EQ(w->size(), kMinWindowSize);
}

TEST(Window, ZoomTogglesBetweenTheDesktopAndThePlaceBefore) {
    DesktopFixture f;
    Window* w = f.windows[0];
    w->zoom();
    EXPECT_EQ(w->bounds(), f.app->desktop()->extent());
    EXPECT_TRUE(w->zoomed());
    w->zoom();
    EXPECT_EQ(w->bounds(), Rect(10, 5, 50, 15));
}

TEST(Desktop, TilesWithoutOverlapAndCascadesWithTheFrontOneLast) {
    DesktopFixture f(3);
    const Rect area = f.app->desktop()->extent();
    f.app->desktop()->tile(area);
    const auto ws = f.app->desktop()->tileableWindows();  // front first
    // The area is 80 by 23: the front window takes the left half, the other two share the right
    // one, and the odd row goes to the last of them, which gives 11 and 12 rows.
    EXPECT_EQ(ws[0]->bounds(), Rect(0, 0, 40, 23));
    EXPECT_EQ(ws[1]->bounds(), Rect(40, 0, 80, 11));
    EXPECT_EQ(ws[2]->bounds(), Rect(40, 11, 80, 23));
    f.app->desktop()->cascade(area);
    // The rear window fills the area; the front one, two places further on, starts at 2, 2 and
    // reaches the same bottom right corner.
    EXPECT_EQ(ws[0]->bounds(), Rect(2, 2, 80, 23));
    EXPECT_EQ(ws[2]->bounds(), Rect(0, 0, 80, 23));
}

TEST(Desktop, HiddenWindowsAreNotArrangedAndDisableTheCommands) {
    DesktopFixture f(1);
    f.app->desktop()->updateCommands();
    EXPECT_TRUE(f.app->commands().has(cm::kTile));
    f.windows[0]->hide();
    f.app->desktop()->updateCommands();
    EXPECT_FALSE(f.app->commands().has(cm::kTile));
    EXPECT_FALSE(f.app->commands().has(cm::kCascade));
    EXPECT_FALSE(f.app->commands().has(cm::kClose));
}

TEST(Desktop, NextAndPreviousVisitEveryWindow) {
    DesktopFixture f(3);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        seen.push_back(f.current()->number());
        f.app->desktop()->nextWindow();
    }
    // The third step comes round to window 3 again, so one step back from there gives 1, the last
    // one visited.
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(f.current()->number(), 3);
    f.app->desktop()->previousWindow();
    EXPECT_EQ(f.current()->number(), 1);
    EXPECT_TRUE(f.current()->getState(state::kActive));
    EXPECT_FALSE(f.windows[2]->getState(state::kActive));
}

TEST(Desktop, AltNumberSelectsThatWindow) {
    DesktopFixture f(3);
    f.input.key(altCode(U'1'));
    f.run();
    EXPECT_EQ(f.current()->number(), 1);
    EXPECT_EQ(f.app->desktop()->children().back(), f.windows[0]);
}

TEST(Window, CloseCommandClosesTheCurrentWindow) {
    DesktopFixture f(2);
    f.app->putEvent(Event::message(EventType::Command, cm::kClose));
    f.run();
    EXPECT_EQ(f.app->desktop()->windows().size(), 1u);
    EXPECT_EQ(f.current()->number(), 1);
}

TEST(Window, FrameShowsTitleNumberAndBoxesWhenActive) {
    testing::AppFixture f;
    Window* one = f.app->desktop()->insertWindow(std::make_unique<Window>(Rect(0, 0, 30, 6), "Un", 1));
    f.app->desktop()->insertWindow(std::make_unique<Window>(Rect(0, 10, 30, 16), "Deux", 2));
    f.app->redraw();
    // Rows count from 0 and the menu bar has row 0, so a window top at 10 is on row 11. Cutting at
    // the first ░ of the desktop's background leaves just the 30 columns of the frame.
    EXPECT_EQ(f.row(11).substr(0, f.row(11).find("░")), "╔═[■]═══════ Deux ═════2═[↑]═╗");
    EXPECT_EQ(f.row(1).substr(0, f.row(1).find("░")), "┌──────────── Un ──────1─────┐");
    EXPECT_EQ(f.row(6).substr(0, f.row(6).find("░")), "└────────────────────────────┘");
    one->select();
    f.app->redraw();
    EXPECT_EQ(f.row(6).substr(0, f.row(6).find("░")), "╚═══════════════════════════─┘");
}

}  // namespace
}  // namespace tv
