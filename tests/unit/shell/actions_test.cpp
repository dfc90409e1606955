// The processing actions from the main loop and the menu: which program is
// started with which arguments, and which files go into which windows,
// under which titles, in which rectangles, with which window current.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "scripted_shell.h"
#include "shell/main_loop.h"
#include "shell/menu.h"
#include "shell/shell_keys.h"
#include "tests/unit/console/temp_dir.h"

namespace shell {
namespace {

using console::testing::InDirectory;
using console::testing::TempDir;
using testing::ScriptedShell;
namespace sk = shell::keys;

// A shell on its start-up desktop, in a directory holding a source; the
// "passes" write their listings there.
struct Workbench : ScriptedShell {
    TempDir dir;
    // Initialised from dir, so it must stay declared after it; destruction runs in reverse order,
    // so this guard goes before the directory does. Relative names in the tests, such as
    // Erreur.klq, count on resolving there.
    InDirectory here{dir.path()};

    Workbench() {
        testing::copyHelpTexts(dir.path());
        dir.write("somme.Alg", "DEBUT FIN\n");
        // Stands in for each started program: it writes the listings of all the passes, whichever
        // one was asked for. Only Fcompil.klq names the program, and the others hold their own
        // file name, so a window's first line tells which file the action loaded. The lambda keeps
        // this, so a Workbench must not be copied or moved.
        platform.childBody = [this](const std::string& program) {
            dir.write("Fcompil.klq", "listing de " + program + "\n");
            for (const char* f : {"fscan.klq", "fsynt.klq", "fsem.klq", "finte.klq", "Resultats.klq"})
                dir.write(f, std::string(f) + "\n");
            // Read when the program runs, not when the lambda is made, so a test can still change
            // indenterOutcome after construction.
            dir.write("Erreur.klq", indenterOutcome);
        };
        // Comes last because the start-up desktop already loads a help text into window 1, and the
        // texts have to be in place by then.
        startDesktop(shell);
    }
    // Calls the key handler directly, so the Alt key never passes through the key queue. Whatever
    // the action will ask for, such as a file name or an Enter after an error, must be queued
    // before this call.
    void altKey(std::uint8_t scan) {
        run([&] { handleMainKey(shell, testing::ext(scan)); });
    }
    // The first character picks the option and the rest answers its dialog: "Lsomme\n" chooses L,
    // then gives the name somme.
    void menu(const std::string& keys) {
        type(keys);
        run([&] { runMenu(shell); });
    }
    std::string indenterOutcome = "1";
    // Takes the number the user sees, so n is used as the index without subtracting one. It
    // returns a reference, so each call reads the window as it stands after the last action.
    const ShellWindow& w(int n) const { return shell.windows[n]; }
};

TEST(Actions, TheDesktopAtStartUp) {
    Workbench s;
    EXPECT_EQ(s.shell.state.currentWindow, 4);
    EXPECT_EQ(s.shell.state.stateLetter, 'P');
    EXPECT_EQ(s.w(1).rect, (AreaRect{1, 1, 44, 12}));
    EXPECT_EQ(s.w(4).title, "K E L M A R - Q");
    EXPECT_TRUE(s.w(4).active);
    EXPECT_FALSE(s.w(5).visible);
    EXPECT_GT(s.w(1).count, 0) << "the help texts are found beside the program or in the source tree";
    EXPECT_EQ(s.row(25).substr(0, 7), "F1:Aide");
}

TEST(Actions, LexiqueByKeyAsksTheNameRunsTheScannerAndShowsThreeWindows) {
    Workbench s;
    // The file on disk is somme.Alg, yet the scanner receives somme.ALG: the extension is added to
    // the typed name, and the search for the file ignores case.
    s.type("somme\n");
    s.altKey(sk::kAltL);
    ASSERT_EQ(s.platform.started.size(), 1u);
    EXPECT_EQ(s.platform.started[0], (std::vector<std::string>{"kelscan", "somme.ALG"}));
    EXPECT_EQ(s.w(1).fileName, "Fcompil.klq");
    EXPECT_EQ(s.w(1).title, "somme.ALG");
    EXPECT_EQ(s.w(1).rect, (AreaRect{1, 1, 44, 23}));
    // The child writes this line while it runs, so finding it in the window shows that the listing
    // was loaded after the program ended.
    EXPECT_EQ(s.w(1).slot(1), "listing de kelscan");
    EXPECT_EQ(s.w(2).title, internal("Résultats du scanner"));
    EXPECT_EQ(s.w(3).title, " Explication");
    EXPECT_EQ(s.w(3).rect, (AreaRect{17, 5, 62, 20}));
    EXPECT_EQ(s.shell.state.currentWindow, 3);
    EXPECT_TRUE(s.w(3).active);
    EXPECT_FALSE(s.w(4).active);
    for (int n : {4, 5, 6}) EXPECT_FALSE(s.w(n).visible) << n;
    EXPECT_EQ(s.shell.state.stateLetter, 'L');
}

TEST(Actions, TheMenuAlwaysAsksAndGivesItsOwnTitles) {
    Workbench s;
    // A current file is set on purpose: a shortcut key would use it, while the menu must still ask
    // and pass on the typed somme.ALG.
    s.shell.state.currentFile = "autre.ALG";
    s.menu("Lsomme\n");
    EXPECT_EQ(s.platform.started.back(), (std::vector<std::string>{"kelscan", "somme.ALG"}));
    // The menu and the shortcut title the same windows differently: "Scanner" and "Explications"
    // here, "scanner" and " Explication" with its leading space for Alt-L. Merging the two sets of
    // titles would break one of the tests.
    EXPECT_EQ(s.w(2).title, internal("Résultats du Scanner"));
    EXPECT_EQ(s.w(3).title, "Explications");
}

TEST(Actions, TheShortcutKeysReuseTheCurrentFile) {
    Workbench s;
    // Typed once for three passes: the first one stores the name, and the other two must take it
    // from the shell's state.
    s.type("somme\n");
    s.altKey(sk::kAltL);
    s.altKey(sk::kAltS);
    s.altKey(sk::kAltM);
    ASSERT_EQ(s.platform.started.size(), 3u);
    EXPECT_EQ(s.platform.started[1], (std::vector<std::string>{"kelparse", "somme.ALG"}));
    EXPECT_EQ(s.platform.started[2], (std::vector<std::string>{"kelcheck", "somme.ALG"}));
    EXPECT_EQ(s.w(2).title, internal("Sémantique"));
    EXPECT_EQ(s.w(3).title, "Tables");
    EXPECT_EQ(s.w(5).title, internal("Quadrulés"));
    EXPECT_EQ(s.w(6).title, "Explications");
    EXPECT_TRUE(s.w(5).visible);
    EXPECT_TRUE(s.w(6).visible);
    EXPECT_EQ(s.shell.state.currentWindow, 6);
}

TEST(Actions, CodeShowsTheMemoryImageTheResultsAndItsHelpInWindowFive) {
    Workbench s;
    // Filling in the current file beforehand lets the shortcut run without the name dialog, so no
    // keys are queued.
    s.shell.state.currentFile = "somme.ALG";
    s.altKey(sk::kAltC);
    EXPECT_EQ(s.platform.started.back(), (std::vector<std::string>{"kelrun", "somme.ALG"}));
    EXPECT_EQ(s.w(2).fileName, "finte.klq");
    EXPECT_EQ(s.w(2).title, internal("Image mémoire"));
    EXPECT_EQ(s.w(3).fileName, "Resultats.klq");
    EXPECT_EQ(s.w(3).title, internal("Résultats"));
    EXPECT_EQ(s.w(5).rect, (AreaRect{12, 5, 68, 22}));
    EXPECT_TRUE(s.w(5).visible);
    EXPECT_FALSE(s.w(6).visible);
    EXPECT_FALSE(s.w(4).visible);
    EXPECT_EQ(s.shell.state.currentWindow, 5);
}

TEST(Actions, ACancelledShortcutStillHidesWindowsFourToSix) {
    Workbench s;
    // Waits in the queue to answer the name dialog that Alt-L opens, as there is no current file
    // yet.
    s.press(testing::kEsc);
    s.altKey(sk::kAltL);
    EXPECT_TRUE(s.platform.started.empty());
    EXPECT_FALSE(s.w(4).visible);
    EXPECT_EQ(s.shell.state.currentWindow, 1) << "the current window was hidden: window 1 takes its place";
    EXPECT_TRUE(s.w(1).active);
    EXPECT_EQ(s.w(1).title, "Sur les compilateurs") << "nothing was loaded";
    // The cancelled prompt is remembered, so the second Alt-L opens the dialog again and reads
    // this name. The count of one below comes from this run alone.
    s.type("somme\n");
    s.altKey(sk::kAltL);
    EXPECT_EQ(s.platform.started.size(), 1u) << "after Esc the next shortcut asks again";
}

TEST(Actions, ArrangerIsIgnoredInPresentationAndShowsTheRearrangedSource) {
    Workbench s;
    s.shell.state.currentFile = "somme.ALG";
    // The state letter is still P here, so nothing starts. Alt-L then changes it to L, and the
    // same key does start kelfmt.
    s.altKey(sk::kAltA);
    EXPECT_TRUE(s.platform.started.empty());
    s.altKey(sk::kAltL);
    s.altKey(sk::kAltA);
    EXPECT_EQ(s.platform.started.back(), (std::vector<std::string>{"kelfmt", "somme.ALG", "4", "OUI"}));
    EXPECT_EQ(s.w(1).fileName, "somme.ALG");
    EXPECT_EQ(s.w(1).slot(1), "DEBUT FIN");
    EXPECT_EQ(s.shell.state.stateLetter, 'A');
    EXPECT_EQ(s.shell.state.currentWindow, 3) << "Arranger keeps the current window";
}

TEST(Actions, AFailedArrangementShowsTheListingWithTheError) {
    Workbench s;
    s.indenterOutcome = "0";
    s.shell.state.currentFile = "somme.ALG";
    // Needed to leave the presentation, where Arranger is ignored; without it kelfmt would never
    // start.
    s.altKey(sk::kAltL);
    s.altKey(sk::kAltA);
    EXPECT_EQ(s.w(1).fileName, "Fcompil.klq");
    EXPECT_EQ(s.w(1).title, "somme.ALG");
}

TEST(Actions, ResultFileWithoutANumberIsReportedAndCountsAsAFailure) {
    Workbench s;
    s.indenterOutcome = "oui";
    s.shell.state.currentFile = "somme.ALG";
    s.altKey(sk::kAltL);
    std::string errorLine;
    // The error is on row 25 only while the shell waits for a key, so it is copied from inside the
    // hook rather than read after the action.
    s.platform.beforeEachKey = [&] {
        if (s.row(25).find("Erreur") != std::string::npos) errorLine = s.row(25);
    };
    // Queued after Alt-L and before Alt-A, so that it answers the error raised by the arrangement.
    s.press(testing::kEnter);
    s.altKey(sk::kAltA);
    EXPECT_NE(errorLine.find("Erreur.klq"), std::string::npos);
    EXPECT_EQ(s.w(1).fileName, "Fcompil.klq");
}

TEST(Actions, EditerGetsTheCurrentFileOrNothing) {
    Workbench s;
    s.altKey(sk::kAltE);
    EXPECT_EQ(s.platform.started.back(), (std::vector<std::string>{"kelpad"}));
    s.shell.state.currentFile = "somme.ALG";
    s.altKey(sk::kAltE);
    EXPECT_EQ(s.platform.started.back(), (std::vector<std::string>{"kelpad", "somme.ALG"}));
    // The current file is still set, but a cancelled prompt outweighs it, and the editor is
    // started without an argument.
    s.shell.state.promptCancelled = true;
    s.altKey(sk::kAltE);
    EXPECT_EQ(s.platform.started.back(), (std::vector<std::string>{"kelpad"}));
    EXPECT_EQ(s.shell.state.stateLetter, 'E');
}

TEST(Actions, PrincipalBringsThePresentationBack) {
    Workbench s;
    s.shell.state.currentFile = "somme.ALG";
    // Brings up windows 5 and 6 first, so that the checks below prove Principal hides window 5
    // again and makes window 4 current.
    s.altKey(sk::kAltM);
    s.altKey(sk::kAltP);
    EXPECT_EQ(s.w(4).title, "K e l m a r - Q");
    EXPECT_TRUE(s.w(4).visible);
    EXPECT_FALSE(s.w(5).visible);
    EXPECT_EQ(s.shell.state.currentWindow, 4);
    EXPECT_EQ(s.shell.state.stateLetter, 'P');
    EXPECT_EQ(s.w(1).title, "Sur les compilateurs");
}

// The error lines shown while an action runs.
std::vector<std::string> errorLinesOf(Workbench& s) {
    std::vector<std::string> errors;
    s.platform.beforeEachKey = [&s, &errors] {
        const std::string bar = s.row(25);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; bars without an error, such as the function key line, are skipped.
        if (bar.rfind(" Erreur : ", 0) != 0) return;
        // Keeps the message without the key prompt and the padding before it: " Erreur : Accés
        // refusé   Appuyer..." becomes " Erreur : Accés refusé". If "Appuyer" is absent, find
        // gives npos and the whole bar is kept.
        const std::string message = bar.substr(0, bar.find("Appuyer"));
        errors.push_back(message.substr(0, message.find_last_not_of(' ') + 1));
    };
    // More Enters than one error needs, so an error reported twice is recorded twice and the
    // caller's count catches it.
    s.press(testing::kEnter, 3);
    s.altKey(sk::kAltL);
    return errors;
}

// A child that gives no outcome of its own is said so with its own words,
// once; the listings of an earlier run are not shown as this run's.
TEST(Actions, AChildThatGivesNoOutcomeIsReportedAndNoEarlierListingIsShown) {
    // Each end gives, after its two flags, the error number, exit status, signal and text of the
    // child. The expected lines fix the precedence: a signal is named even if there is text,
    // otherwise the last line of the text is used, and the bare exit status appears only when
    // there is no text.
    const struct {
        bool exists;
        ChildRun end;
        const char* errorLine;  // nullptr: none
    } cases[] = {
        {false, {}, " Erreur : Fichier non trouvé"},
        {true, {true, false, EACCES, 0, 0, {}, {}}, " Erreur : Accés refusé"},
        {true, {true, true, 0, 2, 0, "début\nkelscan: somme.ALG: fichier introuvable\n", {}},
         " Erreur : kelscan: somme.ALG: fichier introuvable"},
        {true, {true, true, 0, 2, 0, {}, {}}, " Erreur : kelscan : code de sortie 2"},
        {true, {true, true, 0, -1, 9, "rien\n", {}}, " Erreur : kelscan : arrêté par SIGKILL"},
        {true, {true, true, 0, 134, 0, "terminate called\n", {}}, " Erreur : terminate called"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.errorLine);
        Workbench s;
        s.platform.programsExist = c.exists;
        s.platform.childEnd = c.end;
        // With no new listings written, the "ancien" files below are the only ones on disk. The
        // empty first lines of windows 1 and 2 then prove they were not taken for this run's.
        s.platform.childBody = nullptr;  // it wrote nothing
        s.dir.write("fscan.klq", "ancien\n");
        s.dir.write("Fcompil.klq", "ancien\n");
        s.shell.state.currentFile = "somme.ALG";
        const std::vector<std::string> errors = errorLinesOf(s);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], c.errorLine);
        EXPECT_EQ(s.w(1).slot(1), "");
        EXPECT_EQ(s.w(2).slot(1), "");
        EXPECT_EQ(s.shell.state.stateLetter, 'L') << "the action goes on to its end";
    }
}

TEST(Actions, AChildThatShowedItsOutcomeIsNotReportedAgain) {
    // Status 1 is also an outcome: the pass ran and found errors in the source. Its listing is
    // shown and no error line appears, unlike status 2 in the test above.
    for (int status : {0, 1}) {
        Workbench s;
        s.platform.childEnd.exitStatus = status;
        s.shell.state.currentFile = "somme.ALG";
        EXPECT_TRUE(errorLinesOf(s).empty()) << status;
        EXPECT_EQ(s.w(2).slot(1), "fscan.klq");
    }
}

// An earlier success left in Erreur.klq never makes a failed arrangement
// look like a success.
TEST(Actions, AnArrangementThatGaveNoOutcomeIsAFailure) {
    Workbench s;
    s.dir.write("Erreur.klq", "1");
    s.platform.childEnd = {true, true, 0, 2, 0, "kelfmt: Res.pas: disque plein\n", {}};
    s.platform.childBody = nullptr;
    s.shell.state.currentFile = "somme.ALG";
    // Leaves the presentation without running a pass, which would overwrite the Erreur.klq
    // prepared above.
    s.shell.state.stateLetter = 'L';
    std::vector<std::string> errors;
    s.platform.beforeEachKey = [&] {
        if (s.row(25).rfind(" Erreur : ", 0) == 0) errors.push_back(s.row(25));
    };
    s.altKey(sk::kAltA);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("kelfmt: Res.pas: disque plein"), std::string::npos);
    EXPECT_EQ(s.w(1).fileName, "Fcompil.klq");
    EXPECT_EQ(s.w(1).slot(1), "");
    EXPECT_FALSE(std::filesystem::exists("Erreur.klq"));
}

// The title line keeps the last pass's outcome until the next action.
TEST(Actions, TheOutcomeOfThePassStaysOnTheTitleLine) {
    // The text after E C H E C comes from the report when there is one, with its line number, as
    // in "ligne 4 : ...". With status 1 and no report nothing follows, and with status 2 the
    // child's own message does.
    const struct {
        ChildRun end;
        const char* title;
    } cases[] = {
        {{true, true, 0, 0, 0, {}, console::OutcomeReport{true, 0, {}}}, "Lexique : S U C C E S"},
        {{true, true, 0, 1, 0, {}, console::OutcomeReport{false, 4, "erreur lexicale 3 : Caractère invalide"}},
         "Lexique : E C H E C - ligne 4 : erreur lexicale 3 : Caractère invalide"},
        {{true, true, 0, 1, 0, {}, std::nullopt}, "Lexique : E C H E C"},
        {{true, true, 0, 2, 0, "kelscan: somme.ALG: disque plein\n", std::nullopt},
         "Lexique : E C H E C - kelscan: somme.ALG: disque plein"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Workbench s;
        s.platform.childEnd = c.end;
        s.shell.state.currentFile = "somme.ALG";
        s.press(testing::kEnter);
        s.altKey(sk::kAltL);
        const std::string title = s.row(1);
        // Skips the blanks before the title, then compares only as many bytes as the expected text
        // has, so the padding on either side does not matter.
        EXPECT_EQ(title.substr(title.find_first_not_of(' '), std::string(c.title).size()), c.title) << title;
        s.altKey(sk::kAltP);
        EXPECT_NE(s.row(1).find("KELMAR-Q  -  compilateur visible"), std::string::npos) << "the next action clears it";
    }
}

TEST(Actions, TheLastOutcomeIsGoneWhileTheNextPassRuns) {
    Workbench s;
    s.platform.childEnd = {true, true, 0, 1, 0, {}, console::OutcomeReport{false, 4, "erreur lexicale 3 : Caractère invalide"}};
    s.shell.state.currentFile = "somme.ALG";
    s.press(testing::kEnter);
    s.altKey(sk::kAltL);
    // Checks that there is an outcome to clear; otherwise the test of the title during the next
    // pass would prove nothing.
    ASSERT_NE(s.row(1).find("E C H E C"), std::string::npos);
    std::string titleDuringThePass;
    // Runs in the middle of the pass, the one moment when the old outcome must be gone and the new
    // one is not yet known.
    s.platform.childBody = [&](const std::string&) { titleDuringThePass = s.row(1); };
    s.platform.childEnd = {true, true, 0, 0, 0, {}, console::OutcomeReport{true, 0, {}}};
    s.press(testing::kEnter);
    s.altKey(sk::kAltS);
    EXPECT_NE(titleDuringThePass.find("KELMAR-Q  -  compilateur visible"), std::string::npos) << titleDuringThePass;
    EXPECT_NE(s.row(1).find("Syntaxe : S U C C E S"), std::string::npos);
}

TEST(Actions, TheSyntaxTraceIsShownFromBesideASourceInAnotherFolder) {
    Workbench s;
    s.dir.write("tp1/notes.Alg", "DEBUT FIN\n");
    // A decoy in the current directory: loading fsynt.klq from here instead of from tp1 would show
    // "trace d'ici" in window 2.
    s.dir.write("fsynt.klq", "trace d'ici\n");
    s.platform.childBody = [&s](const std::string&) {
        s.dir.write("Fcompil.klq", "listing\n");
        s.dir.write("tp1/fsynt.klq", "trace de tp1\n");
    };
    s.type("tp1/notes\n");
    s.altKey(sk::kAltS);
    EXPECT_EQ(s.w(2).slot(1), "trace de tp1");
    EXPECT_EQ(s.w(2).fileName, "tp1/fsynt.klq");
}

TEST(Actions, TheMenuInPresentationHasNineOptionsAndIgnoresA) {
    Workbench s;
    // Queued ahead of Esc: if A closed the menu, Esc would be left unread and the check for an
    // empty queue would fail.
    s.type("a");
    s.press(testing::kEsc);
    std::string menuRows;
    s.platform.beforeEachKey = [&] {
        // Only the first key read takes the picture, so the rows show the menu as it opened,
        // before A or Esc has any effect.
        if (menuRows.empty())
            for (int r = 2; r <= 12; ++r) menuRows += s.row(r) + "\n";
    };
    s.run([&] { runMenu(s.shell); });
    EXPECT_EQ(menuRows.find("Arranger"), std::string::npos);
    EXPECT_NE(menuRows.find("►  U   : Utilisation ◄"), std::string::npos);
    EXPECT_NE(menuRows.find("►▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲▲◄"), std::string::npos);
    EXPECT_TRUE(s.platform.keys.empty()) << "A was ignored and the menu went on reading";
}

}  // namespace
}  // namespace shell
