// The shell's services: the word search, colour personalising, printing,
// the clock, the help pages and the usage screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "scripted_shell.h"
#include "shell/clock.h"
#include "shell/help_pages.h"
#include "shell/main_loop.h"
#include "shell/personalise.h"
#include "shell/printer.h"
#include "shell/search.h"
#include "shell/shell_keys.h"
#include "shell/view_buffer.h"
#include "shell/window_drawing.h"
#include "tests/unit/console/temp_dir.h"

namespace shell {
namespace {

using console::testing::InDirectory;
using console::testing::readFile;
using console::testing::TempDir;
using testing::ScriptedShell;
namespace sk = shell::keys;

// Two windows on files of the test's directory; window 1 current.
struct TwoWindows : ScriptedShell {
    TempDir dir;
    // Declared after dir because members are built in that order, so the directory exists before
    // it is entered. Destruction runs the other way: here goes first, then dir.
    InDirectory here{dir.path()};
    std::vector<std::string> errors;  // the error lines shown

    // Keep this order: the files are written before they are loaded, and rectangles, visibility
    // and state are set before redrawAll paints from them. Windows count from 1 and the two arrays
    // from 0, hence n - 1. The files are loaded by bare name, which resolves only while the test's
    // directory is the current one.
    TwoWindows(const std::string& first, const std::string& second = "autre\n") {
        testing::copyHelpTexts(dir.path());
        const AreaRect rects[] = {{1, 1, 40, 12}, {41, 1, 79, 23}};
        const std::string contents[] = {first, second};
        for (int n = 1; n <= 2; ++n) {
            const std::string name = "f" + std::to_string(n) + ".txt";
            dir.write(name, contents[n - 1]);
            loadWindow(shell.windows[n], name, name, "F" + std::to_string(n), true);
            shell.windows[n].rect = rects[n - 1];
            shell.windows[n].visible = true;
        }
        shell.state.windowCount = 2;
        shell.state.currentWindow = 1;
        shell.windows[1].active = true;
        redrawAll(shell);
        // Runs before each key is read, which is when an error line is waiting on row 25. A line
        // equal to the last one kept is skipped, so an error still on screen at the next key
        // counts once, but so would the same error raised twice running. A test that sets its own
        // beforeEachKey replaces this hook, and errors then stays empty.
        platform.beforeEachKey = [this] {
            const std::string bar = row(25);
            if (bar.rfind(" Erreur : ", 0) == 0 && (errors.empty() || errors.back() != bar)) errors.push_back(bar);
        };
    }
    // Queue the answers to prompts and error lines with type or press before calling this: the
    // handler takes them from the script while it runs.
    void key(console::Key k) {
        run([&] { handleMainKey(shell, k); });
    }
};

// Lines count from 1, so the default match of 0 gives plain lines throughout. numbered(3, 2,
// "mot") gives "ligne 1", "ici mot la", "ligne 3", with a space on both sides of the word.
std::string numbered(int n, int match = 0, const std::string& word = "") {
    std::string text;
    for (int i = 1; i <= n; ++i) text += (i == match ? "ici " + word + " la\n" : "ligne " + std::to_string(i) + "\n");
    return text;
}

TEST(Search, FindsTheWordBetweenSpacesAndCtrlLFindsTheNext) {
    std::string text = numbered(300, 120, "SOIT");
    text.replace(text.find("ligne 250\n"), 10, "encore SOIT x\n");
    TwoWindows t(text);
    t.type("SOIT\n");
    t.key(testing::ext(sk::kAltR));
    EXPECT_EQ(t.shell.windows[1].lineNo, 120);
    EXPECT_EQ(t.shell.state.searchWindow, 1);
    t.key(testing::ch(sk::kCtrlL));
    EXPECT_EQ(t.shell.windows[1].lineNo, 250);
    // This Enter is for the error line that the failed third search puts up.
    t.press(testing::kEnter);
    t.key(testing::ch(sk::kCtrlL));
    EXPECT_EQ(t.shell.windows[1].lineNo, 250) << "no more: back on the last match";
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_NE(t.errors[0].find("Recherche sans succès"), std::string::npos);
}

TEST(Search, AWordAtTheStartOfALineIsNotFoundAndTheViewGoesToTheLastLine) {
    TwoWindows t("SOIT x\nligne\nfin\n");
    // The first newline ends the word, the second answers the error line.
    t.type("SOIT\n\n");
    t.key(testing::ext(sk::kAltR));
    EXPECT_EQ(t.shell.windows[1].lineNo, 3);
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_NE(t.errors[0].find("Recherche sans succès"), std::string::npos);
}

TEST(Search, CtrlLInAnotherWindowAsksForAltRFirst) {
    TwoWindows t(numbered(10, 5, "mot"));
    t.type("mot\n");
    t.key(testing::ext(sk::kAltR));
    // F6 makes window 2 current while the search belongs to window 1, so Ctrl-L has nothing to
    // continue here and reports an error, which the queued Enter dismisses.
    t.key(testing::ext(sk::kF6));
    t.press(testing::kEnter);
    t.key(testing::ch(sk::kCtrlL));
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_NE(t.errors[0].find("Utiliser préalablement Alt-R  "), std::string::npos);
}

TEST(Personalise, ContourStepsWrapAndOnlyTheLowBitsShowAsBackground) {
    TwoWindows t("a\n");
    ShellWindow& w = t.shell.windows[1];
    w.contour = 3;
    // The contour was set directly in the field, so the window is drawn again before its corner
    // cell is read as the reference.
    drawWindow(t.shell, 1, true);
    const std::uint8_t frame = t.attrAt(1, 2);
    t.type("C");
    // 3 + 8 = 11, in binary 0011 and 1011: the low three bits are the same, so the background is
    // too, though the stored value differs.
    t.press(testing::ext(sk::kUp), 8);
    t.press(testing::kEsc);
    t.run([&] { personalise(t.shell); });
    EXPECT_EQ(w.contour, 11);
    EXPECT_EQ(t.attrAt(1, 2), frame) << "8 steps bring the same background back";
    t.type("t");
    t.press(testing::ext(sk::kDown), 2);
    t.press(testing::kEsc);
    // Two steps down from 1 go to 0 and then wrap to 255, which is above 15 and so sets the blink
    // bit 0x80 of the attribute.
    w.texte = 1;
    t.run([&] { personalise(t.shell); });
    EXPECT_EQ(w.texte, 255);
    EXPECT_NE(t.attrAt(1, 2) & 0x80, 0) << "a text colour above 15 blinks";
}

TEST(Personalise, ALetterSwitchesModeAndF6PersonalisesTheNextWindow) {
    TwoWindows t("a\n");
    // Only the mode chosen last receives the arrow: F is left again before Up, so fond must keep
    // its value. The F6 that follows stays inside the same personalise call, and B then acts on
    // window 2.
    t.type("CFc");
    t.press(testing::ext(sk::kUp));
    t.press(testing::ext(sk::kF6));
    t.type("B");
    t.press(testing::ext(sk::kUp));
    t.press(testing::kEsc);
    const std::uint8_t fond1 = t.shell.windows[1].fond, barre2 = t.shell.windows[2].barre;
    t.run([&] { personalise(t.shell); });
    EXPECT_EQ(t.shell.windows[1].contour, 1) << "C then F: the fond mode, then C again: contour";
    EXPECT_EQ(t.shell.windows[1].fond, fond1);
    EXPECT_EQ(t.shell.state.currentWindow, 2);
    EXPECT_EQ(t.shell.windows[2].barre, barre2 + 1);
}

TEST(Printing, LinesGoWholeToTheFileNamedByKelmarPrinter) {
    const std::string longLine(300, 'x');
    // Three cases in one text: a line far wider than the window, a CR LF ending that must come out
    // as a plain newline, and a last line without a newline that must gain one.
    TwoWindows t("première\n" + longLine + "\r\n↑ fin");
    ::setenv("KELMAR_PRINTER", "./imprimante.txt", 1);
    // Answers the prompt with window number 1. The printer variable belongs to the whole process,
    // so it is unset straight after the key, before any check can leave the test.
    t.type("1\n");
    t.key(testing::ext(sk::kAltI));
    ::unsetenv("KELMAR_PRINTER");
    EXPECT_EQ(readFile(t.dir / "imprimante.txt"), "première\n" + longLine + "\n↑ fin\n");
    EXPECT_TRUE(t.errors.empty());
    EXPECT_EQ(t.shell.state.currentFile, "f1.txt") << "the printed window's file becomes the current file";
}

TEST(Printing, APrinterThatIsNotReadyIsReportedOnce) {
    // Three ways to fail: a file in a directory that does not exist, a command that starts but
    // exits with failure, and a command that cannot be found. The fixture is rebuilt for each, so
    // errors starts empty each time.
    for (const char* printer : {"/nonexistent/dir/lpt", "false", "commande-qui-n-existe-pas"}) {
        TwoWindows t("a\nb\n");
        ::setenv("KELMAR_PRINTER", printer, 1);
        t.press(testing::kEnter);
        t.run([&] { printFile(t.shell, "f1.txt"); });
        ::unsetenv("KELMAR_PRINTER");
        ASSERT_EQ(t.errors.size(), 1u) << printer;
        EXPECT_NE(t.errors[0].find("Imprimante non prête"), std::string::npos);
    }
}

TEST(Printing, ACommandGetsTheLinesOnItsInput) {
    TwoWindows t("un\ndeux\n");
    ::setenv("KELMAR_PRINTER", ("tee " + t.dir / "copie.txt").c_str(), 1);
    // setenv keeps its own copy of the value, so the temporary string built for the call above may
    // already be gone. tee writes what it receives to the file, which is how the test sees the
    // command's input.
    t.run([&] { printFile(t.shell, "f1.txt"); });
    ::unsetenv("KELMAR_PRINTER");
    EXPECT_TRUE(t.errors.empty());
    EXPECT_EQ(readFile(t.dir / "copie.txt"), "un\ndeux\n");
}

TEST(Clock, TwoDigitsForEachPart) {
    std::tm time{};
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 3;
    EXPECT_EQ(clockText(time), "09:05:03");
}

TEST(Clock, TheBoxShowsTheTimeReadWhenItOpens) {
    TwoWindows t("a\n");
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so this is 1 January 2024.
    when.tm_year = 124;
    when.tm_mon = 0;
    when.tm_mday = 1;
    when.tm_hour = 14;
    when.tm_min = 7;
    when.tm_sec = 59;
    // A negative value lets mktime work out daylight saving itself. As mktime reads the fields as
    // local time, the expected 14:07:59 does not depend on the machine's time zone.
    when.tm_isdst = -1;
    t.platform.clock = std::chrono::system_clock::from_time_t(std::mktime(&when));
    std::string boxRow;
    // Takes the place of the fixture's error hook. The box is on screen only while it waits for a
    // key, so its row is copied then; the queued x closes it.
    t.platform.beforeEachKey = [&] { boxRow = t.row(3); };
    t.press(testing::ch('x'));
    t.key(testing::ext(sk::kF7));
    EXPECT_NE(boxRow.find("║ Heure : 14:07:59    ║"), std::string::npos) << boxRow;
}

TEST(HelpPages, SGoesToPageTwoPBackAndTheOthersDoNothing) {
    ScriptedShell t;
    std::vector<std::string> titles;
    // Each entry is the screen before a key is read, so titles[i] shows the effect of the i keys
    // before it. P, S, S, P and Esc make five entries.
    t.platform.beforeEachKey = [&] { titles.push_back(t.row(5)); };
    t.type("PSSP");
    t.press(testing::kEsc);
    t.run([&] { showHelpPages(t.shell); });
    ASSERT_EQ(titles.size(), 5u);
    EXPECT_NE(titles[0].find("║    F8     Personaliser les fenêtres (Couleur contour, fond, texte et barre)"), std::string::npos) << titles[0];
    EXPECT_EQ(titles[1], titles[0]) << "P on page 1 does nothing";
    EXPECT_NE(titles[2].find("Quelques raccourcis très utiles :"), std::string::npos);
    EXPECT_EQ(titles[3], titles[2]) << "S on page 2 does nothing";
    EXPECT_EQ(titles[4], titles[0]);
}

TEST(UsageScreen, ShowsTheTourInWindowSevenAndGivesTheCurrentWindowBack) {
    TwoWindows t("a\n");
    std::string top;
    t.platform.beforeEachKey = [&] {
        // Keeps the row seen before the very first key only; later rounds leave it alone.
        if (top.empty()) top = t.row(2);
    };
    // Opening and closing many times checks that nothing builds up from one round to the next: the
    // state after the twentieth must be as after one.
    for (int i = 0; i < 20; ++i) {
        t.press(testing::ext(console::keys::kPgDn));
        t.press(testing::kEsc);
        t.run([&] { showUsage(t.shell); });
    }
    EXPECT_NE(top.find("╔7 Utilisation═"), std::string::npos) << top;
    EXPECT_EQ(t.shell.state.currentWindow, 1);
    EXPECT_EQ(t.shell.windows[7].count, 0) << "window 7's buffer is released";
}

}  // namespace
}  // namespace shell
