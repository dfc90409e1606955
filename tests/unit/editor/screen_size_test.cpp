// The editor on a screen larger than 80 x 25, which follows the terminal's
// size: the bars, the clock and the desktop take the new size, zoomed
// windows follow it, other windows stay on the desktop, and the arranging
// commands and the cursor use the whole of it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app_fixture.h"
#include "editor/desktop_file.h"
#include "editor/messages.h"
#include "editor/tv/dialog.h"
#include "editor/tv/menu_bar.h"
#include "editor/tv/status_line.h"
#include "editor/tv/window.h"
#include "editor_fixture.h"
#include "kelpad_fixture.h"

namespace kelpad {
namespace {

using testing::KelpadFixture;

// kelpad started on a file, the desktop message answered.
void startOn(KelpadFixture& f, const std::string& file) {
    f.dir.write(file, "DEBUT FIN\n");
    f.input.key(tv::kb::kEnter);
    f.start(file);
}

void resize(KelpadFixture& f, int columns, int rows) {
    f.screen.resize(columns, rows);
    f.run();  // the loop takes the size before it paints
}

TEST(ScreenSize, TheBarsTheClockTheDesktopAndAZoomedWindowFollowTheScreen) {
    ::setenv("KELMAR_TIME", "12:34:56", 1);
    KelpadFixture f;
    startOn(f, "prog.Alg");
    for (const auto& [columns, rows] : {std::pair{160, 50}, std::pair{100, 30}, std::pair{80, 25}}) {
        resize(f, columns, rows);
        EXPECT_EQ(f.app->menuBar()->bounds(), tv::Rect(0, 0, columns, 1));
        EXPECT_EQ(f.app->statusLine()->bounds(), tv::Rect(0, rows - 1, columns, rows));
        EXPECT_EQ(f.app->desktop()->bounds(), tv::Rect(0, 1, columns, rows - 1));
        EXPECT_EQ(f.editors()[0]->bounds(), f.app->desktop()->extent()) << columns;
        const std::string dump = f.dump();
        EXPECT_TRUE(dump.substr(0, dump.find('\n')).ends_with("12:34:56")) << dump;
        EXPECT_EQ(dump.substr(dump.rfind('\n', dump.size() - 2) + 1, 9), " F1 Aide ") << dump;
    }
    ::unsetenv("KELMAR_TIME");
}

TEST(ScreenSize, ZoomTileAndCascadeUseTheWholeDesktop) {
    KelpadFixture f;
    f.screen.resize(160, 50);
    startOn(f, "a.Alg");
    f.dir.write("b.Alg", "");
    f.app->openEditor("b.Alg")->locate(tv::Rect(10, 10, 50, 20));
    const auto arranged = [&](tv::Command c) {
        f.app->putEvent(tv::Event::message(tv::EventType::Command, c));
        f.run();
        std::vector<tv::Rect> out;
        for (tv::EditWindow* w : f.editors()) out.push_back(w->bounds());  // the front one first
        return out;
    };
    EXPECT_EQ(arranged(tv::cm::kZoom)[0], tv::Rect(0, 0, 160, 48));
    EXPECT_EQ(arranged(tv::cm::kTile), (std::vector{tv::Rect(0, 0, 80, 48), tv::Rect(80, 0, 160, 48)}));
    EXPECT_EQ(arranged(tv::cm::kCascade), (std::vector{tv::Rect(1, 1, 160, 48), tv::Rect(0, 0, 160, 48)}));
}

TEST(ScreenSize, ADesktopSavedInALargerTerminalComesBackOnTheDesktop) {
    std::string saved;
    {
        KelpadFixture f;
        f.screen.resize(160, 50);
        startOn(f, "a.Alg");  // zoomed over the large desktop
        f.dir.write("b.Alg", "");
        f.app->openEditor("b.Alg")->locate(tv::Rect(100, 20, 150, 40));
        saved = desktopBytes(*f.app);
    }
    KelpadFixture g;
    g.dir.write("a.Alg", "");
    g.dir.write("b.Alg", "");
    g.dir.write(text::kDesktopFile, saved);
    g.start();
    ASSERT_EQ(g.editors().size(), 2u);
    EXPECT_EQ(g.editors()[0]->bounds(), tv::Rect(30, 3, 80, 23));
    EXPECT_EQ(g.editors()[1]->bounds(), g.app->desktop()->extent());
}

}  // namespace
}  // namespace kelpad

namespace tv {
namespace {

TEST(ScreenSize, WindowsThatNoLongerFitComeBackOnTheDesktop) {
    struct Case {
        const char* what;
        Rect before, after;
    };
    // From a desktop of 160 x 48 to one of 100 x 28.
    const Case cases[] = {
        {"inside, stays", Rect(10, 5, 60, 20), Rect(10, 5, 60, 20)},
        {"past both edges, moves", Rect(100, 10, 150, 30), Rect(50, 8, 100, 28)},
        {"larger than the desktop, shrinks", Rect(20, 0, 150, 40), Rect(0, 0, 100, 28)},
        {"partly off the left edge, stays", Rect(-20, 2, 30, 12), Rect(-20, 2, 30, 12)},
        {"zoomed, stays zoomed", Rect(0, 0, 160, 48), Rect(0, 0, 100, 28)},
    };
    for (const Case& c : cases) {
        testing::AppFixture f;
        f.screen.resize(160, 50);
        f.app->followScreenSize();
        Window* w = f.app->desktop()->insertWindow(std::make_unique<Window>(c.before, "W", 1));
        w->setZoomRect(Rect(120, 30, 150, 45));
        f.screen.resize(100, 30);
        f.app->followScreenSize();
        EXPECT_EQ(w->bounds(), c.after) << c.what;
        EXPECT_EQ(w->zoomRect(), Rect(70, 13, 100, 28)) << c.what;  // unzooming lands on the desktop
    }
}

TEST(ScreenSize, ACentredDialogStaysCentred) {
    testing::AppFixture f;
    Dialog d(Rect(0, 0, 40, 10), "Essai");
    d.options |= option::kCentred;
    f.app->desktop()->insertBorrowed(d);
    f.screen.resize(160, 50);
    f.app->followScreenSize();
    EXPECT_EQ(d.bounds(), Rect(60, 19, 100, 29));
    f.app->desktop()->remove(&d);
}

TEST(ScreenSize, TheCursorIsShownBeyondTheEightiethColumn) {
    testing::EditorFixture f;
    f.screen.resize(160, 50);
    f.type(std::string(100, 'x') + "\n" + std::string(120, 'y'));
    EXPECT_EQ(f.window->bounds(), f.app->desktop()->extent());
    EXPECT_TRUE(f.screen.cursorVisible());
    EXPECT_EQ(f.screen.cursorCol(), 1 + 1 + 120);  // the frame, then the text, from 1
    EXPECT_EQ(f.screen.cursorRow(), 4);  // under the menu bar's row, the frame and the first line
}

}  // namespace
}  // namespace tv
