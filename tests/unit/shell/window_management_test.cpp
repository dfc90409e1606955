// Moving and resizing windows: the incremental repaint leaves the screen as
// a full redraw would, and the edge rules of the management keys.
#include <gtest/gtest.h>

#include <random>

#include "scripted_shell.h"
#include "shell/view_buffer.h"
#include "shell/window_drawing.h"
#include "shell/window_management.h"
#include "tests/unit/console/temp_dir.h"

namespace shell {
namespace {

using console::testing::TempDir;
using testing::ScriptedShell;
namespace k = console::keys;

// The six desktop windows at their start-up places, on small texts.
struct Desktop : ScriptedShell {
    TempDir dir;
    Desktop() {
        // Windows 4 and 6 have the same rectangle, but 6 stays hidden. The others overlap in
        // several places, so moving one uncovers parts of its neighbours.
        const AreaRect rects[] = {{1, 1, 44, 12}, {45, 1, 79, 23}, {1, 13, 44, 23},
                                  {18, 5, 70, 20}, {61, 1, 79, 23}, {18, 5, 70, 20}};
        for (int n = 1; n <= 6; ++n) {
            std::string text;
            for (int i = 1; i <= 30; ++i) text += "fenetre " + std::to_string(n) + " ligne " + std::to_string(i) + "\n";
            ShellWindow& w = shell.windows[n];
            loadWindow(w, "f", dir.write("f" + std::to_string(n), text), "Titre " + std::to_string(n), true);
            w.rect = rects[n - 1];
            w.visible = n <= 5;
            // Frame and background colours differ from window to window, so a cell repainted from
            // the wrong window shows up in the comparison even where the characters are equal.
            w.contour = static_cast<std::uint8_t>(n);
            w.fond = static_cast<std::uint8_t>(n + 1);
            w.texte = 15;
            w.barre = 2;
        }
        shell.windows[4].active = true;
        redrawAll(shell);
    }
    // Rows 2 to 24 are the window area. The top row and the key bar on row 25 are left out, as
    // they are not part of what is compared.
    std::vector<console::Cell> cells() const {
        std::vector<console::Cell> out;
        for (int row = 2; row <= 24; ++row)
            for (int col = 1; col <= 80; ++col) out.push_back(screen.cell(col, row));
        return out;
    }
};

TEST(WindowManagement, EachStepLeavesTheScreenAsAFullRedrawWould) {
    Desktop d;
    const std::uint8_t keys[] = {k::kUp, k::kDown, k::kLeft, k::kRight, k::kCtrlLeft, k::kCtrlRight, k::kCtrlPgUp, k::kCtrlPgDn};
    std::mt19937 random(3);
    for (int i = 0; i < 400; ++i) d.press(testing::ext(keys[random() % std::size(keys)]));
    d.press(testing::kEsc);
    int compared = 0;
    // The cells are copied first, then redrawAll paints the reference over them. The next step
    // therefore starts from a fully redrawn screen, and a difference belongs to the step just
    // made. A failed ASSERT leaves only this lambda, so the run goes on without counting that
    // step.
    d.platform.beforeEachKey = [&] {
        const auto incremental = d.cells();
        redrawAll(d.shell);
        ASSERT_EQ(incremental, d.cells()) << "after step " << compared;
        ++compared;
    };
    d.run([&] { manageWindows(d.shell); });
    EXPECT_EQ(compared, 401);  // before the first key and after each of the 400 steps
    // An empty script shows that the loop read on to the final Esc and did not stop early.
    EXPECT_TRUE(d.platform.keys.empty());
}

TEST(WindowManagement, UpMovesAWindowThatCannotShrinkAndLeftOneThatIsNarrowest) {
    Desktop d;
    ShellWindow& w = d.shell.current();
    w.rect = AreaRect{10, 5, 18, 8};  // y2 - y1 = 3, x2 - x1 = 8
    redrawAll(d.shell);
    d.press(testing::ext(k::kUp));
    d.press(testing::ext(k::kLeft));
    d.press(testing::kEsc);
    d.run([&] { manageWindows(d.shell); });
    // Up takes the rows from 5 and 8 to 4 and 7, Left the columns from 10 and 18 to 9 and 17: the
    // size is kept on both axes.
    EXPECT_EQ(w.rect, (AreaRect{9, 4, 17, 7}));
}

// The key bar says Ctrl-↑↓↔: Ctrl-↑ and Ctrl-↓ move as Ctrl-PgUp and Ctrl-PgDn.
TEST(WindowManagement, CtrlUpAndDownMoveTheWindowAsCtrlPgUpAndPgDn) {
    Desktop d;
    ShellWindow& w = d.shell.current();
    w.rect = AreaRect{10, 5, 30, 12};
    // Two steps up and one down leave a net move of one row: the top goes 5, 4, 3, 4 and the
    // bottom 12, 11, 10, 11.
    for (std::uint8_t key : {k::kCtrlUp, k::kCtrlUp, k::kCtrlDown}) d.press(testing::ext(key));
    d.press(testing::kEsc);
    d.run([&] { manageWindows(d.shell); });
    EXPECT_EQ(w.rect, (AreaRect{10, 4, 30, 11}));
}

TEST(WindowManagement, NothingMovesPastTheEdgesOfTheWindowArea) {
    Desktop d;
    ShellWindow& w = d.shell.current();
    w.rect = AreaRect{1, 1, 79, 23};
    // Up and Left are not in the list, because a window of this size can still shrink and they
    // would change it.
    for (std::uint8_t key : {k::kDown, k::kRight, k::kCtrlLeft, k::kCtrlRight, k::kCtrlPgUp, k::kCtrlPgDn})
        d.press(testing::ext(key));
    d.press(testing::kEsc);
    d.run([&] { manageWindows(d.shell); });
    EXPECT_EQ(w.rect, (AreaRect{1, 1, 79, 23}));
}

TEST(WindowManagement, ShrinkingOnTheBarMovesTheBarUpOneRow) {
    Desktop d;
    ShellWindow& w = d.shell.current();
    w.barRow = w.innerHeight();
    // barRow was set by hand, so the line number is worked out again before it is saved for the
    // comparison.
    w.updateLineNo();
    const std::int64_t line = w.lineNo;
    d.press(testing::ext(k::kUp));
    d.press(testing::kEsc);
    d.run([&] { manageWindows(d.shell); });
    // innerHeight is read again after the key and is now one less. With 14 inner rows the bar goes
    // from row 14 to 13, and the line number drops by one with it.
    EXPECT_EQ(w.barRow, w.innerHeight());
    EXPECT_EQ(w.lineNo, line - 1);
}

}  // namespace
}  // namespace shell
