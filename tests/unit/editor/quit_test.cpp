// Quitting with several editor windows: each modified window is asked in
// turn, the front one first; Oui saves it, Non lets it go unsaved, Annuler
// keeps the editor running with every text as it was. Each prompt is a
// message box inserted on the desktop while the desktop is asking its
// windows, so under AddressSanitizer these runs also show that no walk over
// the desktop's windows outlives a change of them.
#include <gtest/gtest.h>

#include "console/files.h"
#include "editor/tv/key_codes.h"
#include "kelpad_fixture.h"

namespace kelpad {
namespace {

using console::testing::readFile;
using testing::KelpadFixture;

constexpr char kCancel = '!';  // Esc in the answers: Annuler

struct QuitCase {
    const char* what;
    std::string files;     // one window per letter, opened in this order (the last in front)
    std::string modified;  // the windows typed into
    std::string answers;   // the keys given to the prompts in turn: o(ui), n(on), kCancel
    bool fromMenu;         // Fichier/Quitter rather than Alt-Q
    bool quits;
    std::string saved;     // the windows whose file holds the typed text afterwards
};

void openWindows(KelpadFixture& f, const QuitCase& c) {
    f.input.key(tv::kb::kEnter);  // the message about the missing desktop file
    f.start();
    for (char name : c.files) {
        const std::string file = std::string(1, name) + ".Alg";
        f.dir.write(file, std::string(1, name));
        tv::EditWindow* w = f.app->openEditor(file);
        ASSERT_NE(w, nullptr);
        if (c.modified.find(name) != std::string::npos) w->editor()->insertText("x");
    }
}

void askToQuit(KelpadFixture& f, const QuitCase& c) {
    if (c.fromMenu) {
        f.input.key(tv::altCode(U'F'));
        f.input.key('q');
    } else {
        f.input.key(tv::altCode(U'Q'));
    }
    for (char a : c.answers) f.input.key(a == kCancel ? tv::kb::kEsc : static_cast<tv::KeyCode>(a));
    f.run();
}

void expectFiles(const KelpadFixture& f, const QuitCase& c) {
    for (char name : c.files) {
        const std::string typed = c.saved.find(name) != std::string::npos ? "x" : "";
        EXPECT_EQ(readFile(f.dir / (std::string(1, name) + ".Alg")), typed + name) << c.what << ": " << name;
    }
}

TEST(KelpadQuit, EveryModifiedWindowIsAskedInTurn) {
    const QuitCase cases[] = {
        {"one of two modified, Oui", "ab", "b", "o", false, true, "b"},
        {"one of two modified, from the menu", "ab", "a", "o", true, true, "a"},
        {"two modified, Oui then Non", "ab", "ab", "on", false, true, "b"},
        {"two modified, Non then Oui", "ab", "ab", "no", true, true, "a"},
        {"three modified, Oui to each", "abc", "abc", "ooo", false, true, "abc"},
        {"three, the middle one unmodified", "abc", "ac", "no", false, true, "a"},
        {"three modified, Non to each", "abc", "abc", "nnn", true, true, ""},
    };
    for (const QuitCase& c : cases) {
        KelpadFixture f;
        openWindows(f, c);
        askToQuit(f, c);
        EXPECT_TRUE(f.quit) << c.what << "\n" << f.dump();
        EXPECT_TRUE(f.input.empty()) << c.what << ": a prompt was not shown";
        expectFiles(f, c);
    }
}

TEST(KelpadQuit, AnnulerKeepsTheEditorAndEveryTextThenTheNextQuitAsksAgain) {
    for (bool fromMenu : {false, true}) {
        const QuitCase cancelled{"Non, then Annuler", "abc", "abc", std::string("n") + kCancel, fromMenu, false, ""};
        KelpadFixture f;
        openWindows(f, cancelled);
        askToQuit(f, cancelled);
        EXPECT_FALSE(f.quit);
        ASSERT_EQ(f.editors().size(), 3u);
        for (tv::EditWindow* w : f.editors()) {
            EXPECT_TRUE(w->editor()->modified()) << w->title();  // the one answered Non as well
            EXPECT_EQ(w->editor()->text().substr(0, 1), "x") << w->title();
        }
        expectFiles(f, cancelled);

        const QuitCase again{"then Oui to each", "abc", "abc", "ooo", fromMenu, true, "abc"};
        askToQuit(f, again);
        EXPECT_TRUE(f.quit) << f.dump();
        EXPECT_TRUE(f.input.empty());
        expectFiles(f, again);
    }
}

}  // namespace
}  // namespace kelpad
