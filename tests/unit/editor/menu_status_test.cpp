// The menu bar and the status line: opening, moving, choosing, shortcut
// keys, disabled items, and the status line following the help context.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "editor/tv/menu_bar.h"
#include "editor/tv/status_line.h"
#include "recorder.h"

namespace tv {
namespace {

// Runs an application whose menu bar has two entries and whose status line has two definitions,
// feeds it scripted keys and mouse events, and checks which commands and plain keys end up in a
// recorder selected on the desktop. Events are queued on the input first, and run() then plays
// them until the script is used up. A command in the recorder shows that an item was chosen, while
// a key there shows that neither the menu nor the status line took it.
constexpr Command kOne = 200, kTwo = 201, kThree = 202;

struct MenuFixture : testing::AppFixture {
    testing::Recorder* recorder;
    MenuBar* bar;
    StatusLine* status;
    MenuFixture() {
        std::vector<MenuItem> entries(2);
        entries[0].label = "~F~ichier";
        entries[0].helpCtx = 4;
        // Deux has no shortcut key of its own, so when F2 sends kTwo in these tests it comes from
        // the status line.
        entries[0].items = {MenuItem{"~U~n", kOne, kb::kF3, "F3", 5, {}}, separatorItem(),
                            MenuItem{"~D~eux", kTwo, 0, "", 6, {}}};
        entries[1].label = "~E~dition";
        entries[1].helpCtx = 7;
        entries[1].items = {MenuItem{"~T~rois", kThree, kb::kShiftDel, "Shift+Sup", 8, {}}};
        app->setMenuBar(std::make_unique<MenuBar>(Rect(0, 0, 80, 1), entries));
        bar = app->menuBar();
        // The first definition covers help context 0 alone and the second covers 1 to 80. The
        // menu's contexts, 4 to 8, fall in the second, so opening the menu replaces F10 and F2
        // with F1 Aide.
        auto line = std::make_unique<StatusLine>(
            Rect(0, 24, 80, 25),
            std::vector<StatusDef>{{0, 0, {{"~F10~ Menu", kb::kF10, cm::kMenu}, {"~F2~ Deux", kb::kF2, kTwo}}},
                                   {1, 80, {{"~F1~ Aide", kb::kF1, cm::kHelp}}}});
        // The hint must be set before the line is moved into the application, since the local
        // pointer is null afterwards. Only context 6, that of Deux, has a text.
        line->hint = [](std::uint16_t ctx) { return ctx == 6 ? std::string("Le deuxième") : std::string(); };
        app->setStatusLine(std::move(line));
        status = app->statusLine();
        recorder = app->desktop()->add(std::make_unique<testing::Recorder>());
        recorder->select();
    }
};

TEST(MenuBar, AltLetterOpensTheBoxAndEnterChooses) {
    MenuFixture f;
    f.input.key(altCode(U'F'));
    f.input.key(kb::kDown);  // skips the separator
    f.input.key(kb::kEnter);
    f.run();
    EXPECT_EQ(f.recorder->commands, std::vector<Command>{kTwo});
    EXPECT_EQ(f.bar->selectedEntry(), -1);
}

TEST(MenuBar, F10ThenArrowsAndHotLetters) {
    MenuFixture f;
    f.input.key(kb::kF10);
    f.input.key(kb::kRight);
    f.input.key(kb::kDown);
    // Right went from Fichier to Edition and Down opened its box, so Left shows the Fichier box,
    // where 'd' is the hot letter of Deux.
    f.input.key(kb::kLeft);  // the open box follows to the other entry
    f.input.key('d');
    f.run();
    EXPECT_EQ(f.recorder->commands, std::vector<Command>{kTwo});
}

TEST(MenuBar, WhileOpenTheStatusLineShowsTheItemsHint) {
    MenuFixture f;
    f.input.key(altCode(U'F'));
    f.input.key(kb::kDown);
    f.run();  // the script ends with the menu open
    // The text takes 22 cells, and 58 spaces fill the row to 80.
    EXPECT_EQ(f.row(24), " F1 Aide │ Le deuxième" + std::string(58, ' '));
    EXPECT_EQ(f.row(0).substr(0, 20), "  Fichier  Edition  ");
    // find() counts bytes, so the expected offset is the UTF-8 size of one background character:
    // the box starts in column 1.
    EXPECT_EQ(f.row(1).find("┌──────────┐"), std::string("░").size()) << f.row(1);
    EXPECT_NE(f.row(2).find("│ Un    F3 │"), std::string::npos) << f.row(2);
    EXPECT_NE(f.row(3).find("├──────────┤"), std::string::npos) << f.row(3);
}

TEST(MenuBar, DisabledItemsAreNotChosen) {
    MenuFixture f;
    f.app->setCommand(kTwo, false);
    f.input.key(altCode(U'F'));
    f.input.key('d');
    // The refused 'd' leaves the box open. Both Esc keys are used up by the menu, as the recorder
    // receives F2 alone.
    f.input.key(kb::kEsc);
    f.input.key(kb::kEsc);
    f.input.key(kb::kF2);  // disabled in the status line too: stays a key
    f.run();
    EXPECT_TRUE(f.recorder->commands.empty());
    EXPECT_EQ(f.recorder->keys, std::vector<KeyCode>{kb::kF2});
}

TEST(MenuBar, ShortcutKeysSendTheirCommandsFromAnywhere) {
    MenuFixture f;
    f.input.key(kb::kF3);
    f.input.key(kb::kShiftDel);
    f.input.key(kb::kDel);  // Del without Shift is not Shift-Del
    f.input.key(kb::kF2);   // a status-line key
    f.run();
    EXPECT_EQ(f.recorder->commands, (std::vector<Command>{kOne, kThree, kTwo}));
    EXPECT_EQ(f.recorder->keys, std::vector<KeyCode>{kb::kDel});
}

TEST(MenuBar, TheMouseOpensAndChooses) {
    MenuFixture f;
    const int fichierX = f.bar->entryX(0) + 1;
    f.input.push(Event::mouseAction(EventType::MouseDown, Point{fichierX, 0}, kLeftButton));
    f.input.push(Event::mouseAction(EventType::MouseUp, Point{fichierX, 0}, 0));
    // Row 4 is Deux: the bar is row 0, the box's top border row 1, Un row 2 and the separator row
    // 3.
    f.input.push(Event::mouseAction(EventType::MouseDown, Point{fichierX + 2, 4}, kLeftButton));
    f.input.push(Event::mouseAction(EventType::MouseUp, Point{fichierX + 2, 4}, 0));
    f.run();
    EXPECT_EQ(f.recorder->commands, std::vector<Command>{kTwo});
}

TEST(Mouse, OnlyTheLeftButtonAloneCounts) {
    MenuFixture f;
    const int x = f.bar->entryX(0) + 1;
    f.input.push(Event::mouseAction(EventType::MouseDown, Point{x, 0}, kRightButton));
    f.input.push(Event::mouseAction(EventType::MouseDown, Point{x, 0}, kLeftButton | kRightButton));
    f.run();
    EXPECT_EQ(f.bar->selectedEntry(), -1);
    f.app->mouse().reverse = true;  // then the right button is the left one
    f.input.push(Event::mouseAction(EventType::MouseDown, Point{x, 0}, kRightButton));
    f.input.push(Event::mouseAction(EventType::MouseUp, Point{x, 0}, 0));
    f.run();
    EXPECT_EQ(f.row(2).find("Un"), std::string("░│ ").size());
}

}  // namespace
}  // namespace tv
