// The replay view over a run written by hand: the keys that move it, what
// it shows where, its dialogs, its box, its mouse, and the screen given
// back on Esc.
#include <gtest/gtest.h>

#include <deque>

#include "fake_replay.h"
#include "scripted_shell.h"
#include "shell/main_loop.h"
#include "shell/replay_layout.h"
#include "shell/replay_paint.h"
#include "shell/replay_screen.h"
#include "shell/replay_view.h"
#include "shell/shell_keys.h"
#include "tests/unit/console/temp_dir.h"

namespace shell {
namespace {

using replay::Direction;
using replay::Variable;
using testing::ext;
using testing::FakeReplay;
using testing::ScriptedShell;
namespace k = console::keys;
namespace layout = replay_layout;

Variable var(std::string name, std::string value, bool changed = false, bool compound = false) {
    return Variable{std::move(name), std::move(value), changed, compound};
}

// s := 0; POUR i := 1, 3 s := s + i FINPOUR; ECRIRE(s): nine steps on
// lines 4 5 6 5 6 5 6 7 8.
struct LoopRun : FakeReplay {
    LoopRun() {
        source = {"ALGORITHME somme", "SOIT i, s DES ENTIER;", "DEBUT", "   s := 0;", "   POUR i := 1, 3",
                  "      s := s + i", "   FINPOUR;", "   ECRIRE(s)", "FIN"};
        int s = 0;
        add(4, {var("I", "0"), var("S", "0", true)});
        for (int i = 1; i <= 3; ++i) {
            add(5, {var("I", std::to_string(i), true), var("S", std::to_string(s))});
            s += i;
            add(6, {var("I", std::to_string(i)), var("S", std::to_string(s), true)});
        }
        add(7, {var("I", "3"), var("S", "6")});
        add(8, {var("I", "3"), var("S", "6")}).output = "6\n";
    }
};

console::Key alt(std::uint8_t scan) { return ext(scan); }

struct KeyCase {
    std::uint64_t from;
    std::vector<console::Key> keys;
    std::uint64_t to;
};

TEST(ReplayKeys, MoveByStepByLineAndToTheEnds) {
    const KeyCase cases[] = {
        {1, {ext(k::kRight)}, 2},
        {1, {ext(k::kLeft)}, 1},           // nothing before the first step
        {9, {ext(k::kRight)}, 9},          // nor after the last
        {3, {ext(k::kLeft)}, 2},
        {4, {ext(k::kEnd)}, 9},
        {9, {ext(k::kHome)}, 1},
        {2, {ext(k::kDown)}, 3},           // line 5 to line 6
        {7, {ext(k::kDown)}, 8},
        {3, {ext(k::kUp)}, 2},
        {2, {testing::ch('L')}, 4},        // the next pass on line 5
        {2, {testing::ch('l')}, 4},
        {6, {alt(keys::kAltL)}, 4},        // the previous one
        {2, {ext(k::kCtrlDown), testing::ch('L')}, 3},  // line 6 marked, then its next step
        {8, {ext(k::kCtrlUp), ext(k::kCtrlUp), alt(keys::kAltL)}, 6},
    };
    for (const KeyCase& c : cases) {
        LoopRun run;
        ReplayView view(run);
        view.goTo(c.from);
        for (const console::Key& key : c.keys) EXPECT_TRUE(view.handleKey(key));
        EXPECT_EQ(view.step().number, c.to) << "from step " << c.from;
        EXPECT_TRUE(view.message().empty()) << "from step " << c.from;
    }
}

TEST(ReplayKeys, TheMarkedLineStartsOnTheStepAndFollowsItWhenItMoves) {
    LoopRun run;
    ReplayView view(run);
    EXPECT_EQ(view.selectedLine(), 4);
    view.selectLine(8);
    EXPECT_EQ(view.selectedLine(), 8);
    view.selectLine(42);  // no such line: the mark stays
    EXPECT_EQ(view.selectedLine(), 8);
    view.handleKey(ext(k::kRight));
    EXPECT_EQ(view.selectedLine(), 5);
}

TEST(ReplayKeys, ASearchThatFindsNothingSaysSoAndStays) {
    LoopRun run;
    ReplayView view(run);
    view.handleKey(testing::ch('L'));  // line 4 runs once
    EXPECT_EQ(view.step().number, 1u);
    EXPECT_EQ(view.message(), internal("Aucun pas suivant sur la ligne 4"));
    view.handleKey(alt(keys::kAltL));
    EXPECT_EQ(view.message(), internal("Aucun pas précédent sur la ligne 4"));

    view.toChanging("s", Direction::Forward);  // any case
    EXPECT_EQ(view.step().number, 3u);
    view.toChanging("S", Direction::Backward);
    EXPECT_EQ(view.step().number, 1u);
    view.toChanging("X", Direction::Forward);
    EXPECT_EQ(view.step().number, 1u);
    EXPECT_EQ(view.message(), internal("Aucun pas suivant ne change X"));
}

TEST(ReplayKeys, TheChosenVariableIsKeptByNameThroughACall) {
    LoopRun run;
    run.all.insert(run.all.begin() + 2, run.all[1]);  // step 3 runs in a module without I
    run.all[2].module = "CARRE";
    run.all[2].variables = {var("N", "2")};
    for (std::size_t i = 0; i < run.all.size(); ++i) run.all[i].number = i + 1;
    ReplayView view(run);
    view.handleKey(console::charKey(k::kTab));
    view.handleKey(console::charKey(k::kTab));
    ASSERT_NE(view.chosenVariable(), nullptr);
    EXPECT_EQ(view.chosenVariable()->name, "S");
    view.handleKey(console::charKey(k::kTab));  // round to the first
    EXPECT_EQ(view.chosenVariable()->name, "I");
    view.goTo(3);
    EXPECT_EQ(view.chosenVariable(), nullptr);
    view.goTo(4);
    ASSERT_NE(view.chosenVariable(), nullptr);
    EXPECT_EQ(view.chosenVariable()->name, "I");
    view.handleKey(ext(k::kShiftTab));
    EXPECT_EQ(view.chosenVariable()->name, "S");
}

TEST(ReplayKeys, AFarLineComesIntoViewAndANearOneDoesNotScroll) {
    LoopRun run;
    run.source.resize(40, "   x := x");
    run.all[8].line = 30;
    ReplayView view(run);
    EXPECT_EQ(view.sourceTop(), 1);
    view.goTo(9);
    EXPECT_LE(view.sourceTop(), 30);
    EXPECT_GT(view.sourceTop() + layout::kSource.rows(), 30);
    const int top = view.sourceTop();
    view.selectLine(view.sourceTop() + 1);
    EXPECT_EQ(view.sourceTop(), top);
    view.selectLine(40);  // the last line: the view stops at the end of the source
    EXPECT_EQ(view.sourceTop(), 40 - layout::kSource.rows() + 1);
}

// The view painted on a shell whose windows 1 to 4 have colours of their own.
struct Painted : ScriptedShell {
    LoopRun run;
    Painted() {
        for (int n = 1; n <= 4; ++n) {
            ShellWindow& w = shell.windows[n];
            w.contour = static_cast<std::uint8_t>(n);
            w.fond = static_cast<std::uint8_t>(n + 1);
            w.texte = 15;
            w.barre = 0;
        }
    }
    std::uint8_t attr(int text, int background) { return colours(screen, text, background); }
    // The screen row holding `line` of the source pane, or 0.
    int sourceRowOf(const std::string& text) const {
        for (int r = layout::kSource.y1 + 1; r < layout::kSource.y2; ++r)
            if (row(r).find(text) != std::string::npos) return r;
        return 0;
    }
};

TEST(ReplayPaint, StatusSourceVariablesTraceStackAndOutputInTheirPanes) {
    Painted p;
    p.run.all[2].output = "1\n2\n3\n4\n";
    p.run.all[2].traceLines = {"QUAD 3", "   S := 1"};
    p.run.all[2].callStack = {"CARRE", "PRINCIPAL"};
    ReplayView view(p.run);
    view.goTo(3);
    paintReplay(p.shell, view);

    EXPECT_EQ(p.row(1).substr(0, 34), "Pas 3/9  Ligne 6  Module PRINCIPAL");
    const int stepRow = p.sourceRowOf("  6       s := s + i");
    ASSERT_NE(stepRow, 0);
    EXPECT_EQ(p.attrAt(2, stepRow), p.attr(15, 0));          // window 1's bar
    EXPECT_EQ(p.at(2, stepRow), U'\u25BA');                  // and the mark: it is the marked line
    EXPECT_EQ(p.attrAt(2, p.sourceRowOf("  5    POUR")), p.attr(15, 2));  // window 1's text

    const int x = layout::kVariables.x1 + 1, y = layout::kVariables.y1 + 1;
    EXPECT_EQ(p.row(y).substr(p.row(y).find("I =") - 1, 5), " I = ");
    EXPECT_EQ(p.attrAt(x, y), p.attr(15, 5));                // unchanged: window 4's text
    EXPECT_EQ(p.at(x, y + 1), U'*');
    EXPECT_EQ(p.attrAt(x, y + 1), p.attr(changedInk(15), 5));
    EXPECT_NE(p.row(y + 1).find("*S = 1"), std::string::npos);

    EXPECT_NE(p.row(layout::kTrace.y1 + 2).find("   S := 1"), std::string::npos);
    EXPECT_NE(p.row(layout::kStack.y1 + 1).find("CARRE"), std::string::npos);
    EXPECT_NE(p.row(layout::kStack.y1 + 2).find("PRINCIPAL"), std::string::npos);
    // The last three lines of the output.
    EXPECT_EQ(p.at(2, layout::kOutput.y1 + 1), U'2');
    EXPECT_EQ(p.at(2, layout::kOutput.y1 + 3), U'4');
}

TEST(ReplayPaint, LongLinesAreCutAtTheirPaneNotWrapped) {
    Painted p;
    p.run.source[5] = "      s := s + i" + std::string(100, 'x');
    p.run.all[2].variables[1].value = "[" + std::string(60, '7') + "]";
    ReplayView view(p.run);
    view.goTo(3);
    paintReplay(p.shell, view);
    const int r = p.sourceRowOf("s := s + i");
    EXPECT_EQ(p.at(layout::kSource.x2 - 1, r), U'x');
    EXPECT_EQ(p.at(layout::kSource.x2, r), U'║');
    EXPECT_EQ(p.at(layout::kSource.x1, r + 1), U'║');  // the next row is the next line, framed
    EXPECT_EQ(p.at(layout::kVariables.x2 - 1, layout::kVariables.y1 + 2), U'7');
    EXPECT_EQ(p.at(layout::kVariables.x2, layout::kVariables.y1 + 2), U'│');
}

// The view run through the shell, with a look at the screen at every key.
struct Driven : Painted {
    std::vector<std::string> screens;  // the screen each key was read on
    Driven() {
        platform.beforeEachKey = [this] { screens.push_back(screen.textDump()); };
    }
    void replay() { run_([this] { runReplay(shell, run); }); }
    void run_(const std::function<void()>& body) { ScriptedShell::run(body); }
    std::string rowOf(std::size_t screen, int r) const {
        const std::string& dump = screens.at(screen);
        std::size_t start = 0;
        for (int i = 1; i < r; ++i) start = dump.find('\n', start) + 1;
        return dump.substr(start, dump.find('\n', start) - start);
    }
};

TEST(ReplayScreen, EscGivesTheScreenBackExactlyAsItWas) {
    Driven d;
    fillRect(d.screen, 1, 1, 80, 25, d.attr(14, 3));
    putText(d.screen, 10, 10, "les fenetres", d.attr(0, 7));
    const console::Screen before = d.screen;
    d.press(ext(k::kRight), 3);
    d.press(testing::kEsc);
    d.replay();
    EXPECT_EQ(d.rowOf(3, 1).substr(0, 9), "Pas 4/9  ");
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) ASSERT_EQ(d.screen.cell(c, r), before.cell(c, r)) << c << "," << r;
}

TEST(ReplayScreen, GAsksForAStepAndGoesThere) {
    Driven d;
    d.press(testing::ch('g'));
    d.type("7\n");
    d.press(testing::ch('G'));
    d.type("99999999999999999999999\n");  // beyond the last step: the last one
    d.press(testing::ch('G'));
    d.press(testing::kEsc);  // cancelled: no move
    d.press(testing::kEsc);
    d.replay();
    EXPECT_NE(d.rowOf(1, 12).find("Numéro du pas : ?"), std::string::npos);
    EXPECT_NE(d.rowOf(1, 25).find("Donner un numéro de pas"), std::string::npos);
    EXPECT_EQ(d.rowOf(3, 1).substr(0, 7), "Pas 7/9");
    EXPECT_EQ(d.rowOf(d.screens.size() - 1, 1).substr(0, 7), "Pas 9/9");
}

TEST(ReplayScreen, VAsksForANameAndUpBringsBackTheChosenVariable) {
    Driven d;
    d.press(testing::ch('V'));
    d.type("s\n");  // step 3 changes S
    d.press(console::charKey(k::kTab));  // I
    d.press(testing::ch('v'));
    d.press(ext(k::kUp));
    d.press(testing::kEnter);  // I: step 4
    d.press(ext(keys::kAltV));
    d.type("I\n");  // back: step 2
    d.press(testing::ch('V'));
    d.type("zz\n");
    d.press(testing::kEsc);
    d.replay();
    EXPECT_EQ(d.rowOf(3, 1).substr(0, 7), "Pas 3/9");
    EXPECT_EQ(d.rowOf(8, 1).substr(0, 7), "Pas 4/9");
    EXPECT_EQ(d.rowOf(11, 1).substr(0, 7), "Pas 2/9");
    EXPECT_NE(d.rowOf(d.screens.size() - 1, 1).find("Aucun pas suivant ne change zz"), std::string::npos)
        << d.rowOf(d.screens.size() - 1, 1);
}

TEST(ReplayScreen, EnterOpensTheChosenValueInAScrollingBoxAndEscClosesIt) {
    Driven d;
    d.run.all[0].variables[1].compound = true;
    for (int i = 1; i <= 30; ++i) d.run.full["S"].push_back("[" + std::to_string(i) + "] = " + std::to_string(i * i));
    d.press(testing::kEnter);  // nothing chosen yet
    d.press(ext(k::kShiftTab));  // the last variable, S
    d.press(testing::kEnter);
    d.press(ext(k::kPgDn));
    d.press(testing::kEsc);  // closes the box
    d.press(testing::kEsc);  // leaves the view
    d.replay();
    EXPECT_NE(d.rowOf(1, 1).find("Choisir d'abord une variable"), std::string::npos);
    EXPECT_NE(d.rowOf(3, 4).find(" S "), std::string::npos);
    EXPECT_NE(d.rowOf(3, 5).find("[1] = 1 "), std::string::npos);
    // A page further stops where the last element is on the last row.
    EXPECT_NE(d.rowOf(4, 5).find("[14] = 196"), std::string::npos);
    EXPECT_NE(d.rowOf(4, 22).find(" 14-30/30 "), std::string::npos);
    EXPECT_NE(d.rowOf(5, 1).find("Pas 1/9"), std::string::npos);     // the view again
}

TEST(ReplayScreen, ClicksMarkASourceLineChooseAVariableAndPressTheKeyBar) {
    Driven d;
    std::deque<console::MouseReport> clicks;
    d.platform.beforeEachKey = [&] {
        d.screens.push_back(d.screen.textDump());
        if (!d.platform.keys.empty() && d.platform.keys.front() == ext(k::kMouse)) {
            d.platform.mouse = clicks.front();
            clicks.pop_front();
        }
    };
    const auto click = [&](int col, int row) {
        clicks.push_back({console::mouse::kLeft, true, false, col, row, 0});
        d.press(ext(k::kMouse));
    };
    click(10, layout::kSource.y1 + 5);  // line 5, on the fifth inner row
    d.press(testing::ch('L'));
    click(60, layout::kVariables.y1 + 2);  // S
    click(26, 25);                         // "G" of the key bar
    d.type("6\n");
    d.press(testing::kEsc);
    d.replay();
    EXPECT_EQ(d.rowOf(2, 1).substr(0, 7), "Pas 2/9");
    EXPECT_EQ(d.rowOf(4, 25).substr(0, 24), "Donner un numéro de pas");
    const std::string last = d.screens.back();
    EXPECT_EQ(d.rowOf(d.screens.size() - 1, 1).substr(0, 7), "Pas 6/9");
    EXPECT_NE(last.find("╔ Variables"), std::string::npos);  // a variable is chosen: its pane has the double frame
}

TEST(ReplayScreen, F1ShowsEveryKeyOfTheViewThenTheViewAgain) {
    Driven d;
    d.press(ext(k::kF1));
    d.press(testing::ch('x'));  // ignored
    d.press(testing::kEsc);
    d.press(testing::kEsc);
    d.replay();
    const std::string& page = d.screens.at(1);
    for (const char* key : {"Debut Fin", "G ", "Alt-L", "Alt-V", "Tab", "Entrée", "Esc", "Ctrl ↑↓"})
        EXPECT_NE(page.find(key), std::string::npos) << key;
    EXPECT_EQ(d.screens.at(2), page);
    EXPECT_EQ(d.rowOf(3, 1).substr(0, 7), "Pas 1/9");
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

TEST(ReplayFromTheMainLoop, F9InAFolderWithNoRunShowsWhyOnTheErrorLineAndChangesNothing) {
    console::testing::TempDir dir;
    console::testing::InDirectory here(dir.path());
    testing::ScriptedShell d;
    testing::copyHelpTexts(dir.path());
    d.run([&] { startDesktop(d.shell); });
    const console::Screen before = d.screen;
    std::vector<std::string> bottom;  // row 25 as each key is read
    d.platform.beforeEachKey = [&] { bottom.push_back(d.row(25)); };
    d.press(testing::ext(keys::kF9));
    d.press(testing::ch('x'));  // the error line waits for Enter alone
    d.press(testing::kEnter);
    d.run([&] {
        for (;;) handleMainKey(d.shell, d.shell.readKey());
    });
    ASSERT_EQ(bottom.size(), 4u);
    for (const std::string& errorLine : {bottom[1], bottom[2]}) {
        EXPECT_EQ(errorLine.rfind(" Erreur : ", 0), 0u) << errorLine;
        EXPECT_NE(errorLine.find("Appuyer sur"), std::string::npos) << errorLine;
        EXPECT_NE(errorLine.substr(10, 4), "    ") << "a reason is given";
    }
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) ASSERT_EQ(d.screen.cell(c, r), before.cell(c, r)) << c << "," << r;
}

}  // namespace
}  // namespace shell
