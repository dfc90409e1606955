// The mouse in the main loop: a click brings the window under it to the
// front, the wheel scrolls the window under the pointer, a click on the key
// bar is the key it names.
#include <gtest/gtest.h>

#include "scripted_shell.h"
#include "shell/key_bars.h"
#include "shell/main_loop.h"
#include "shell/mouse.h"
#include "shell/shell_keys.h"
#include "shell/view_buffer.h"
#include "shell/window_drawing.h"
#include "tests/unit/console/temp_dir.h"

namespace shell {
namespace {

using console::testing::TempDir;
using testing::ScriptedShell;
namespace k = console::keys;

// Window 1 on the left, window 2 on the right, window 3 over both of them
// in the middle (current); 40 lines each.
struct TwoAndOneOver : ScriptedShell {
    TempDir dir;
    TwoAndOneOver() {
        const AreaRect rects[] = {{1, 1, 40, 23}, {41, 1, 79, 23}, {20, 5, 60, 15}};
        for (int n = 1; n <= 3; ++n) {
            std::string text;
            for (int i = 1; i <= 40; ++i) text += "fenetre " + std::to_string(n) + " ligne " + std::to_string(i) + "\n";
            ShellWindow& w = shell.windows[n];
            loadWindow(w, "f", dir.write("f" + std::to_string(n), text), "Titre " + std::to_string(n), true);
            w.rect = rects[n - 1];
            w.visible = true;
        }
        shell.state.windowCount = 3;
        shell.state.currentWindow = 3;
        shell.windows[3].active = true;
        redrawAll(shell);
    }
    void mouse(console::MouseReport report) {
        platform.mouse = report;
        handleMainKey(shell, console::extKey(k::kMouse));
    }
};

console::MouseReport click(int col, int row) { return {console::mouse::kLeft, true, false, col, row, 0}; }
console::MouseReport wheel(int col, int row, int turn) { return {0, true, false, col, row, turn}; }

TEST(ShellMouse, TheWindowUnderAPointIsTheOneDrawnInFront) {
    TwoAndOneOver d;
    EXPECT_EQ(windowAt(d.shell, 30, 10), 3);  // inside window 3, over window 1
    EXPECT_EQ(windowAt(d.shell, 5, 10), 1);
    EXPECT_EQ(windowAt(d.shell, 70, 20), 2);
    d.shell.windows[2].visible = false;
    EXPECT_EQ(windowAt(d.shell, 70, 20), 0);

    // Window 1 drawn again, in front of window 3 which is no longer current.
    d.shell.windows[3].active = false;
    d.shell.state.currentWindow = 2;
    drawWindow(d.shell, 1, false);
    EXPECT_EQ(windowAt(d.shell, 30, 10), 1);
}

TEST(ShellMouse, AClickBringsTheWindowToTheFrontAsAFullRedrawWould) {
    TwoAndOneOver d;
    d.mouse(click(30, 1 + 20));  // window 1, below window 3
    EXPECT_EQ(d.shell.state.currentWindow, 1);
    EXPECT_TRUE(d.shell.windows[1].active);
    EXPECT_FALSE(d.shell.windows[3].active);
    EXPECT_EQ(windowAt(d.shell, 30, 10), 1);
    const std::string before = d.screen.textDump();
    redrawAll(d.shell);
    EXPECT_EQ(before, d.screen.textDump());
}

TEST(ShellMouse, AReleaseOrAMoveOrAClickOutsideTheWindowsChangesNothing) {
    TwoAndOneOver d;
    d.shell.windows[2].visible = false;
    redrawAll(d.shell);
    const std::string before = d.screen.textDump();
    d.mouse({console::mouse::kLeft, false, false, 5, 10, 0});  // a release over window 1
    d.mouse({console::mouse::kLeft, true, true, 5, 10, 0});    // a drag
    d.mouse({console::mouse::kRight, true, false, 5, 10, 0});  // another button
    d.mouse(click(70, 10));                                    // where window 2 was
    d.mouse(click(5, 1));                                      // the title line
    EXPECT_EQ(d.shell.state.currentWindow, 3);
    EXPECT_EQ(before, d.screen.textDump());
}

TEST(ShellMouse, TheWheelScrollsTheWindowUnderThePointerThreeLinesInFront) {
    TwoAndOneOver d;
    ShellWindow& right = d.shell.windows[2];
    d.mouse(wheel(70, 20, +1));
    d.mouse(wheel(70, 20, +1));
    EXPECT_EQ(right.lineNo, 7);
    d.mouse(wheel(70, 20, -1));
    EXPECT_EQ(right.lineNo, 4);
    EXPECT_EQ(d.shell.state.currentWindow, 2);
    EXPECT_EQ(d.shell.windows[3].lineNo, 1);

    d.mouse(wheel(30, 1 + 8, +1));  // window 3, over window 1
    EXPECT_EQ(d.shell.state.currentWindow, 3);
    EXPECT_EQ(d.shell.windows[3].lineNo, 4);
    EXPECT_EQ(d.shell.windows[1].lineNo, 1);
    const std::string before = d.screen.textDump();
    redrawAll(d.shell);
    EXPECT_EQ(before, d.screen.textDump());
}

TEST(ShellMouse, AClickOnTheKeyBarIsTheKeyItNames) {
    EXPECT_EQ(keyBarKeyAt(KeyBar::Main, 1), console::extKey(k::kF1));
    EXPECT_EQ(keyBarKeyAt(KeyBar::Main, 5), console::extKey(k::kF1));  // on the text after the label
    EXPECT_EQ(keyBarKeyAt(KeyBar::Main, 13), console::extKey(shell::keys::kF8));
    EXPECT_EQ(keyBarKeyAt(KeyBar::Main, 79), console::charKey(k::kEsc));
    EXPECT_EQ(keyBarKeyAt(KeyBar::Main, 80), std::nullopt);  // past the last text

    TwoAndOneOver d;
    showKeyBar(d.shell, KeyBar::Main);
    const int f6 = 47;  // "F1:Aide   F8:Personaliser   Ctrl-F5:Fenêtre   F6:Suiv"
    ASSERT_EQ(d.at(f6, 25), U'F');
    d.mouse(click(f6, 25));
    EXPECT_EQ(d.shell.state.currentWindow, 1);  // F6: the next window
}

}  // namespace
}  // namespace shell
