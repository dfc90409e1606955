// kelpad as a whole, in memory: start-up, the menu table, the desktop file
// and the help file's messages.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <set>

#include "console/files.h"
#include "editor/colour_groups.h"
#include "editor/desktop_file.h"
#include "editor/kelpad_commands.h"
#include "editor/kelpad_app.h"
#include "editor/menus.h"
#include "editor/messages.h"
#include "editor/tv/desktop.h"
#include "kelpad_fixture.h"

namespace kelpad {
namespace {

using testing::KelpadFixture;

// Checks the menu table, then starts the application on in-memory input and looks at its windows
// and screen. KelpadFixture supplies a directory, a key queue and the app; keys queued before
// start are read during it, which is how the opening message gets dismissed. The desktop tests
// turn one app's state into bytes and give them, whole or damaged, to a second app. The colour
// choice is set through free functions and not through the app, so it outlives a fixture and has
// to be reset by hand.
TEST(KelpadMenus, EveryItemHasAHelpContextOfItsOwn) {
    std::set<std::uint16_t> contexts;
    int items = 0;
    for (const tv::MenuItem& entry : menuBarEntries()) {
        // insert reports false for a number already in the set. Menus and their items share one
        // set, so a menu may not reuse an item's number either.
        EXPECT_TRUE(contexts.insert(entry.helpCtx).second) << entry.label;
        for (const tv::MenuItem& item : entry.items) {
            if (item.separator()) continue;
            ++items;
            EXPECT_TRUE(contexts.insert(item.helpCtx).second) << item.label;
            EXPECT_GE(item.helpCtx, 1);
            EXPECT_LE(item.helpCtx, 65);
        }
    }
    EXPECT_EQ(items, 30);
    // The blank at the end belongs to the hint. The next two lines show that a number without a
    // hint gives an empty text.
    EXPECT_EQ(hintFor(23), "Organiser les fenêtres en \"tuiles\" ");
    EXPECT_EQ(hintFor(36), "");
    EXPECT_EQ(hintFor(0), "");
}

TEST(Kelpad, StartsWithTheDesktopMessageThenTheFile) {
    KelpadFixture f;
    f.dir.write("prog.Alg", "DEBUT FIN\n");
    // Queued before start, this Enter closes the opening message. The second fixture below queues
    // no key, so the message is still on the screen there.
    f.input.key(tv::kb::kEnter);
    f.start("prog.Alg");
    ASSERT_EQ(f.editors().size(), 1u);
    EXPECT_EQ(f.editors()[0]->editor()->text(), "DEBUT FIN\n");
    EXPECT_EQ(f.editors()[0]->bounds(), f.app->desktop()->extent());
    KelpadFixture g;
    g.start();
    EXPECT_NE(g.dump().find(text::kDesktopOpen), std::string::npos);
    EXPECT_TRUE(g.editors().empty());
}

TEST(DesktopFile, WindowsPaletteAndHistoriesComeBack) {
    KelpadFixture f;
    f.dir.write("a.Alg", "ligne 1\nligne 2\nligne 3\n");
    f.input.key(tv::kb::kEnter);
    f.start("a.Alg");
    tv::EditWindow* a = f.editors()[0];
    a->locate(tv::Rect(2, 3, 40, 15));
    // The first line takes 8 characters with its newline, so offset 10 is inside the second line;
    // a cursor left at the start could not pass for a restored one.
    a->editor()->setCursor(10, false);
    EXPECT_EQ(a->editor()->cursorOffset(), 10u);
    f.app->openEditor("");
    std::string palette = f.app->palette();
    // One byte is changed so that the palette restored later can be told from the default.
    palette[0] = 0x1E;
    f.app->setPalette(palette);
    f.app->histories().add(10, "cherche");
    setColourChoice(ColourChoice{2, 5});
    saveDesktop(*f.app);
    const std::string saved = desktopBytes(*f.app);
    // The length is given because the signature ends in a control byte: 20 characters and \x1A
    // make 21.
    EXPECT_EQ(saved.substr(0, kSignatureLength), std::string("TV Demo Desktop File\x1A", 21));
    EXPECT_EQ(saved.find(f.dir.path()), std::string::npos);  // names relative to the directory

    KelpadFixture g;
    g.dir.write("a.Alg", "ligne 1\nligne 2\nligne 3\n");
    // The second app has a directory of its own, so the saved bytes are put there under the
    // desktop file's name before it starts.
    ASSERT_TRUE(console::writeWholeFile(g.dir / text::kDesktopFile, saved));
    // Back to the default, or the value set above would still be there and the check at the end
    // would prove nothing.
    setColourChoice(ColourChoice{});
    g.start();
    const auto ws = g.editors();
    ASSERT_EQ(ws.size(), 2u);
    EXPECT_EQ(ws[0]->title(), "Sans nom");  // the front window stays in front
    EXPECT_EQ(ws[1]->title(), "a.Alg");
    EXPECT_EQ(ws[1]->bounds(), tv::Rect(2, 3, 40, 15));
    EXPECT_EQ(ws[1]->editor()->cursorOffset(), 10u);
    // Windows keep their numbers whatever their place: the front one is still number 2.
    EXPECT_EQ(ws[1]->number(), 1);
    EXPECT_EQ(ws[0]->number(), 2);
    EXPECT_EQ(g.app->palette()[0], 0x1E);
    EXPECT_EQ(g.app->histories().list(10), std::vector<std::string>{"cherche"});
    EXPECT_EQ(colourChoice().item, 5);
    EXPECT_EQ(g.app->desktop()->current(), ws[0]);
}

TEST(DesktopFile, DamagedFilesAreRefusedWithTheirMessages) {
    struct Case {
        std::string bytes;
        const char* message;
    };
    std::string good;
    {
        // The good bytes come from a real app, so the damaged cases below can be made by altering
        // one part of them.
        KelpadFixture f;
        f.input.key(tv::kb::kEnter);
        f.start();
        f.app->openEditor("");
        good = desktopBytes(*f.app);
    }
    // In turn: a signature whose last byte is wrong, a file shorter than the signature, a good
    // file that lacks its last three bytes, and a good signature followed by an unknown
    // seven-letter name led by its length.
    const Case cases[] = {
        {"TV Demo Desktop File!" + good.substr(21), text::kDesktopInvalid},
        {"court", text::kDesktopInvalid},
        {good.substr(0, good.size() - 3), "Erreur pendant la lecture du"},
        {good.substr(0, 21) + std::string("\x07Inconnu", 8), "Erreur pendant la lecture du"},
    };
    for (const Case& c : cases) {
        KelpadFixture f;
        ASSERT_TRUE(console::writeWholeFile(f.dir / text::kDesktopFile, c.bytes));
        f.start();
        EXPECT_NE(f.dump().find(c.message), std::string::npos) << c.message << "\n" << f.dump();
    }
}

TEST(DesktopFile, RestoringAsksModifiedWindowsFirst) {
    KelpadFixture f;
    f.input.key(tv::kb::kEnter);
    f.start();
    f.app->openEditor("")->editor()->insertText("x");
    // Saving the desktop does not save the text, so the window still counts as modified when the
    // restore is asked for.
    saveDesktop(*f.app);
    f.app->putEvent(tv::Event::message(tv::EventType::Command, cmd::kRestoreDesktop));
    f.input.key(tv::kb::kEsc);  // Cancel the close prompt: nothing is restored
    f.run();
    // The refusal has to come before any window is closed, so the unsaved "x" is still there.
    ASSERT_EQ(f.editors().size(), 1u);
    EXPECT_EQ(f.editors()[0]->editor()->text(), "x");
}

TEST(Kelpad, HelpWithoutItsFileSaysWhichWayItWasAsked) {
    KelpadFixture f;
    f.input.key(tv::kb::kEnter);
    f.start();
    // The help file of the source tree is found only by a program run from the build tree.
    f.app->putEvent(tv::Event::message(tv::EventType::Command, cmd::kHelpLanguage));
    f.run();
    // The message wraps after "aide"; the first line tells the two texts apart.
    EXPECT_NE(f.dump().find("Ouverture de fichier d'aide"), std::string::npos) << f.dump();
    // Enter closes the first message so that F1 reaches the application and not the message box.
    f.input.key(tv::kb::kEnter);
    f.input.key(tv::kb::kF1);
    f.run();
    EXPECT_NE(f.dump().find("Ouverture du fichier d'aide"), std::string::npos) << f.dump();
}

}  // namespace
}  // namespace kelpad
