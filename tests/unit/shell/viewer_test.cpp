// The viewer: the lines a window shows, their numbers, the slides of its
// 100-line buffer, and what each viewing key redraws.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <random>
#include <string>

#include "scripted_shell.h"
#include "shell/shell_errors.h"
#include "shell/view_buffer.h"
#include "shell/viewing_keys.h"
#include "shell/window_drawing.h"
#include "shell/window_switching.h"
#include "tests/unit/console/temp_dir.h"

namespace shell {
namespace {

using console::testing::TempDir;
using testing::ScriptedShell;
namespace k = console::keys;

// Each line carries its own number, so the text on the screen can be checked against lineNo.
std::string numberedLines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "ligne " + std::to_string(i) + "\n";
    return text;
}

// Window 1 on a file of the given content, drawn active; inner height 10
// unless another rectangle is given.
struct Viewer : ScriptedShell {
    TempDir dir;
    // Refers into the base class, which is fully built before this member, so the reference is
    // valid from the start.
    ShellWindow& w = shell.windows[1];

    explicit Viewer(const std::string& content, AreaRect rect = {1, 1, 40, 12}) {
        const std::string path = dir.write("f.txt", content);
        EXPECT_EQ(loadWindow(w, "f.txt", path, "T", true), 0);
        w.rect = rect;
        w.visible = true;
        // fond and barre must differ, and barre must stay 2, because barShownOn recognises the bar
        // by its background colour alone.
        w.fond = 1;
        w.barre = 2;
        shell.state.currentWindow = 1;
        drawWindow(shell, 1, true);
    }
    // Calls the viewing code directly, so these keys do not pass through the script. Only an error
    // line raised on the way needs a queued key.
    void key(std::uint8_t scan, int times = 1) {
        for (int i = 0; i < times; ++i) viewingKey(shell, 1, scan, KeyBar::Main);
    }
    // The text of inner row i as shown on the screen, without padding.
    std::string shownRow(int i) const {
        // Reads the columns between the two side frames, 2 to 39 for the default rectangle. Each
        // cell becomes one char, so this suits plain ASCII text only. On a blank row
        // find_last_not_of gives npos, and npos + 1 is 0, so the result is the empty string.
        std::string text;
        for (int x = w.rect.x1 + 1; x < w.rect.x2; ++x) text += static_cast<char>(at(x, areaRow(w.rect.y1 + i)));
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    // The high four bits of the attribute hold the background, and 2 is the barre colour set in
    // the constructor.
    bool barShownOn(int i) const { return (attrAt(w.rect.x1 + 1, areaRow(w.rect.y1 + i)) >> 4) == 2; }
    // The line number as the bottom frame shows it.
    std::string shownNumber() const {
        // Gathers all the digits of the screen row, not just those of the frame, so the test must
        // leave no other digit on that row.
        const std::string bottom = row(areaRow(w.rect.y2));
        std::string digits;
        for (char c : bottom)
            if (c >= '0' && c <= '9') digits += c;
        return digits;
    }
};

TEST(Viewer, EveryKeyKeepsTheLineUnderTheBarAndItsNumberTrue) {
    Viewer v(numberedLines(537));
    // Down is listed three times and PgDn twice, so the walk leans towards the end of the file and
    // crosses the buffer's slides often.
    const std::uint8_t keys[] = {k::kDown, k::kUp, k::kPgDn, k::kPgUp, k::kHome, k::kEnd, k::kDown, k::kDown, k::kPgDn};
    // With a fixed seed mt19937 gives the same sequence on each run, so a failing step can be
    // repeated.
    std::mt19937 random(7);
    for (int step = 0; step < 3000; ++step) {
        const std::uint8_t key = keys[random() % std::size(keys)];
        v.key(key, key == k::kDown || key == k::kUp ? static_cast<int>(random() % 60) : 1);
        const ShellWindow& w = v.w;
        ASSERT_EQ(w.lineNo, w.lastRead - w.count + w.top + w.barRow - 1);
        ASSERT_LE(w.count, 100);
        ASSERT_EQ((w.lastRead - w.count) % 50, 0) << "the buffer starts after a multiple of 50 lines";
        // After some keys the bar may be on no line of the buffer; there is then no text to
        // compare, but the number in the frame must still agree.
        if (w.barRow >= 1 && w.top + w.barRow - 1 <= w.count) {
            ASSERT_EQ(v.shownRow(w.barRow), "ligne " + std::to_string(w.lineNo));
            ASSERT_TRUE(v.barShownOn(w.barRow));
        }
        ASSERT_EQ(v.shownNumber(), std::to_string(w.lineNo));
    }
}

TEST(Viewer, TheWheelMovesTheViewWithTheBarOnItsRowThenTheBarAtTheEnds) {
    Viewer v(numberedLines(537));
    v.key(k::kDown, 2);  // the bar on row 3
    EXPECT_EQ(scrollView(v.shell, 1, +3), 0);
    EXPECT_EQ(v.shownRow(1), "ligne 4");
    EXPECT_EQ(v.w.barRow, 3);
    EXPECT_EQ(v.shownNumber(), "6");
    for (int i = 0; i < 60; ++i) ASSERT_EQ(scrollView(v.shell, 1, +3), 0);  // through the buffer's slides
    EXPECT_EQ(v.shownRow(1), "ligne 184");
    EXPECT_EQ(v.shownRow(3), "ligne 186");
    EXPECT_TRUE(v.barShownOn(3));
    EXPECT_EQ(v.w.lineNo, 186);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(scrollView(v.shell, 1, +3), 0);
    EXPECT_EQ(v.shownRow(1), "ligne 528");  // the last page, the bar on the last line
    EXPECT_EQ(v.w.lineNo, 537);
    EXPECT_TRUE(v.barShownOn(10));
    for (int i = 0; i < 200; ++i) ASSERT_EQ(scrollView(v.shell, 1, -3), 0);
    EXPECT_EQ(v.shownRow(1), "ligne 1");
    EXPECT_EQ(v.w.lineNo, 1);
    EXPECT_EQ(v.shownNumber(), "1");
    EXPECT_EQ(v.w.lineNo, v.w.lastRead - v.w.count + v.w.top + v.w.barRow - 1);
}

TEST(Viewer, PageDownFromTheFirstPageShowsTheNextTenLinesWithTheBarOnTheLast) {
    Viewer v(numberedLines(250));
    v.key(k::kPgDn);
    EXPECT_EQ(v.shownRow(1), "ligne 11");
    EXPECT_EQ(v.shownRow(10), "ligne 20");
    EXPECT_TRUE(v.barShownOn(10));
    EXPECT_EQ(v.w.lineNo, 20);
    EXPECT_EQ(v.shownNumber(), "20");
}

TEST(Viewer, AnEmptyFileShowsNoBarAndDownPageDownEndChangeNothing) {
    Viewer v("");
    const std::string before = v.screen.textDump();
    EXPECT_FALSE(v.barShownOn(1));
    for (std::uint8_t key : {k::kDown, k::kPgDn, k::kEnd}) {
        v.key(key);
        EXPECT_FALSE(v.barShownOn(1));
    }
    EXPECT_EQ(v.w.count, 0);
    EXPECT_EQ(v.shownRow(1), "");
    // Only the start of the dump is compared, which is enough to show that the top of the screen
    // kept its text.
    EXPECT_EQ(before.substr(0, 200), v.screen.textDump().substr(0, 200));
}

TEST(Viewer, AFileOfExactlyAHundredLinesNeverSlides) {
    Viewer v(numberedLines(100));
    EXPECT_TRUE(v.w.atEof);
    v.key(k::kDown, 150);
    EXPECT_EQ(v.w.lastRead, 100);
    EXPECT_EQ(v.w.lineNo, 100);
}

TEST(Viewer, HoldingDownSlidesTheBufferAndTheNumbersCountOn) {
    Viewer v(numberedLines(250));
    v.key(k::kDown, 99);
    EXPECT_EQ(v.w.lastRead, 100);
    v.key(k::kDown);
    EXPECT_EQ(v.w.lastRead, 150) << "slid when the bar reached the buffer's last line";
    EXPECT_EQ(v.w.lineNo, 101);
    v.key(k::kDown);
    EXPECT_EQ(v.w.lineNo, 102);
    EXPECT_EQ(v.shownRow(v.w.barRow), "ligne 102");
}

TEST(Viewer, UpFromLine51AtTheTopOfTheViewSlidesBack) {
    Viewer v(numberedLines(250));
    v.key(k::kDown, 109);  // line 110: the buffer holds 51..150
    ASSERT_EQ(v.w.lastRead, 150);
    // 110 - 59 = 51, which is the first slot of the buffer and the first row of the view, so the
    // next Up has no line to show without reading back 50 lines.
    v.key(k::kUp, 59);
    ASSERT_EQ(v.w.lineNo, 51);
    ASSERT_EQ(v.w.barRow, 1);
    ASSERT_EQ(v.w.top, 1);
    v.key(k::kUp);
    EXPECT_EQ(v.w.lastRead, 100);
    EXPECT_EQ(v.w.lineNo, 50);
    EXPECT_EQ(v.shownRow(1), "ligne 50");
}

TEST(Viewer, EndOnACountThatIsAMultipleOfTheHeightShowsTheLastLineAlone) {
    Viewer v(numberedLines(120));
    v.key(k::kEnd);  // the buffer holds 21..120: 100 lines, a multiple of 10
    // The empty string means a wholly blank row: nothing is shown after the last line, and the
    // nine lines before it are not pulled in to fill the page.
    EXPECT_EQ(v.shownRow(1), "ligne 120");
    EXPECT_EQ(v.shownRow(2), "");
    EXPECT_TRUE(v.barShownOn(1));
    EXPECT_EQ(v.w.lineNo, 120);
}

TEST(Viewer, HorizontalScrollingStopsAtColumnsOneAnd255) {
    Viewer v("abcdef\n");
    v.key(k::kRight, 2);
    EXPECT_EQ(v.shownRow(1), "cdef");
    v.key(k::kCtrlHome);
    EXPECT_EQ(v.shownRow(1), "abcdef");
    v.key(k::kRight, 2);
    v.key(k::kCtrlLeft);  // as the help page names it
    EXPECT_EQ(v.shownRow(1), "abcdef");
    v.key(k::kLeft);
    EXPECT_EQ(v.w.leftCol, 1);
    // 1 + 300 would be 301; the column stops at 255.
    v.key(k::kRight, 300);
    EXPECT_EQ(v.w.leftCol, 255);
}

TEST(Viewer, GoToLineShowsThePageOfSlotsHoldingTheLine) {
    Viewer v(numberedLines(1000));
    goToLine(v.shell, 1, 777);
    EXPECT_EQ(v.w.lineNo, 777);
    EXPECT_EQ(v.shownRow(v.w.barRow), "ligne 777");
    EXPECT_EQ(v.w.lastRead - v.w.count, 700);
    EXPECT_EQ(v.shownRow(1), "ligne 771");
}

TEST(Viewer, ZoomTwiceRestoresAndMovesALowBarIntoAShortWindow) {
    Viewer v(numberedLines(60), AreaRect{1, 1, 40, 12});
    v.w.zoomRect = AreaRect{1, 1, 79, 23};
    zoom(v.shell);
    EXPECT_EQ(v.w.rect, (AreaRect{1, 1, 79, 23}));
    v.key(k::kDown, 15);
    EXPECT_EQ(v.w.barRow, 16);
    // The large window has 21 inner rows and the small one 10. Row 16 no longer exists after the
    // second zoom, so the bar is brought up to row 10, and its line number follows.
    zoom(v.shell);
    EXPECT_EQ(v.w.rect, (AreaRect{1, 1, 40, 12}));
    EXPECT_EQ(v.w.barRow, 10);
    EXPECT_EQ(v.w.lineNo, 10);
}

TEST(Viewer, AFileThatVanishedIsReportedAndTheViewStays) {
    Viewer v(numberedLines(250));
    // The first 100 lines are already in the buffer; End has to read the file again and fails
    // there. The Enter queued next answers the error line.
    std::filesystem::remove(v.dir / "f.txt");
    v.press(testing::kEnter);
    std::string errorLine;
    // The error line must be copied while it waits for its key, because the key bar has replaced
    // it by the time viewingKey returns.
    v.platform.beforeEachKey = [&] { errorLine = v.row(25); };
    v.key(k::kEnd);
    EXPECT_EQ(v.w.lineNo, 1);
    EXPECT_EQ(errorLine.substr(0, 10), " Erreur : ");
    EXPECT_NE(errorLine.find("Fichier non trouvé : f.txt"), std::string::npos);
    EXPECT_NE(errorLine.find("Appuyer sur \"Entrée\""), std::string::npos);
    EXPECT_EQ(v.row(25).substr(0, 7), "F1:Aide") << "the key bar comes back";
}

// A FIFO nobody writes into, a device that never ends, a directory: none
// is waited for or read without end; the window stays empty.
TEST(Viewer, WhatIsNotAFileIsRefusedAtOnce) {
    TempDir dir;
    // Opening a FIFO for reading normally waits for a writer, so a plain open would hang the test
    // here.
    ASSERT_EQ(::mkfifo((dir / "tube").c_str(), 0644), 0);
    for (const std::string& path : {dir / "tube", std::string("/dev/zero"), dir.path()}) {
        ShellWindow w;
        const int err = loadWindow(w, "vue", path, "T", true);
        EXPECT_EQ(errorMessage(errorCodeFor(err)), internal("Accés refusé")) << path;
        EXPECT_EQ(w.count, 0) << path;
    }
}

}  // namespace
}  // namespace shell
