// One window per file: a file that a window shows already, named again in
// any spelling that reaches it (from the program, the Ouvrir dialog, the
// command line or a desktop file), brings that window to the front.
#include <gtest/gtest.h>

#include <unistd.h>

#include "console/files.h"
#include "editor/desktop_file.h"
#include "editor/messages.h"
#include "editor/tv/key_codes.h"
#include "kelpad_fixture.h"

namespace kelpad {
namespace {

using testing::KelpadFixture;

// prog.Alg in a window, autre.Alg in front of it.
struct TwoWindows : KelpadFixture {
    tv::EditWindow* prog = nullptr;
    TwoWindows() {
        dir.write("prog.Alg", "DEBUT FIN\n");
        dir.write("autre.Alg", "autre\n");
        dir.write("sous/rien", "");
        input.key(tv::kb::kEnter);  // the message about the missing desktop file
        start();
        prog = app->openEditor("prog.Alg");
        app->openEditor("autre.Alg");
    }
    bool progInFront() const { return app->desktop()->current() == prog && editors().front() == prog; }
};

TEST(OneWindowPerFile, EverySpellingOfAnOpenFileBringsItsWindowToTheFront) {
    const char* spellings[] = {"prog.Alg", "./prog.Alg", "PROG.ALG", "sous/../prog.Alg", "sous\\..\\prog.Alg",
                               "lien.Alg", "dur.Alg", "<absolute>"};
    for (const std::string spelling : spellings) {
        TwoWindows f;
        ASSERT_EQ(::symlink("prog.Alg", (f.dir / "lien.Alg").c_str()), 0);
        ASSERT_EQ(::link((f.dir / "prog.Alg").c_str(), (f.dir / "dur.Alg").c_str()), 0);
        ASSERT_FALSE(f.progInFront());
        const std::string name = spelling == "<absolute>" ? f.dir / "prog.Alg" : spelling;
        EXPECT_EQ(f.app->openEditor(name), f.prog) << spelling;
        EXPECT_EQ(f.editors().size(), 2u) << spelling;
        EXPECT_TRUE(f.progInFront()) << spelling;
    }
}

TEST(OneWindowPerFile, OtherFilesAndNewNamesOpenTheirOwnWindowOnce) {
    TwoWindows f;
    f.dir.write("prog2.Alg", "DEBUT FIN\n");  // the same text, another file
    tv::EditWindow* other = f.app->openEditor("prog2.Alg");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, f.prog);
    tv::EditWindow* fresh = f.app->openEditor("neuf.Alg");  // not on the disk yet
    ASSERT_NE(fresh, nullptr);
    f.app->openEditor("prog.Alg");
    EXPECT_EQ(f.app->openEditor("./sous/../neuf.Alg"), fresh);
    EXPECT_EQ(f.editors().size(), 4u);
    f.app->openEditor("");
    f.app->openEditor("");
    EXPECT_EQ(f.editors().size(), 6u);  // untitled texts are never the same file
}

TEST(OneWindowPerFile, TheOuvrirDialogBringsTheOpenWindowToTheFront) {
    TwoWindows f;
    f.input.key(tv::kb::kF3);
    f.input.text("PROG.ALG\n");
    f.run();
    EXPECT_EQ(f.editors().size(), 2u);
    EXPECT_TRUE(f.progInFront()) << f.dump();
}

TEST(OneWindowPerFile, ADesktopFileHoldingTheFileOpensItOnceAndTheCommandLineBringsItForward) {
    std::string desktop;
    {
        TwoWindows f;
        // A desktop saved by an editor that let a file into two windows.
        auto twice = std::make_unique<tv::EditWindow>(tv::Rect(5, 5, 40, 15), "prog.Alg", 3, f.app->editorFactory());
        f.app->desktop()->insertWindow(std::move(twice));
        desktop = desktopBytes(*f.app);
    }
    for (const char* given : {"", "PROG.ALG"}) {
        KelpadFixture g;
        g.dir.write("prog.Alg", "DEBUT FIN\n");
        g.dir.write("autre.Alg", "autre\n");
        ASSERT_TRUE(console::writeWholeFile(g.dir / text::kDesktopFile, desktop));
        g.start(given);
        const auto ws = g.editors();
        ASSERT_EQ(ws.size(), 2u) << given;
        tv::EditWindow* prog = ws[0]->title() == "prog.Alg" ? ws[0] : ws[1];
        EXPECT_EQ(prog->bounds(), tv::Rect(5, 5, 40, 15)) << "the front one of the two is kept";
        if (*given != '\0') {
            EXPECT_EQ(g.app->desktop()->current(), prog);
            EXPECT_EQ(ws[0], prog);
        }
    }
}

}  // namespace
}  // namespace kelpad
