// The values a replayed step shows: rebuilt right after assignments, in
// loops, across calls and recursion, for lists and arrays, up to the step
// that stopped a run.
#include <gtest/gtest.h>

#include "replay_support.h"

namespace replay::testing {
namespace {

// The last step of the first pass over source line `line`.
std::uint64_t endOfLine(Replay& r, int line) {
    const std::optional<std::uint64_t> first = r.onLine(0, line, Direction::Forward);
    EXPECT_TRUE(first.has_value()) << "no step on line " << line;
    // After a missing line, value_or lets the helper go on from step 1; the failure is already
    // noted.
    const std::uint64_t next = r.otherLine(first.value_or(1), Direction::Forward);
    // otherLine() gives back its own starting step when no other line follows, so the line then
    // lasts until the end of the run.
    return next == first ? r.steps() : next - 1;
}

TEST(ReplayValues, ScalarsAfterEachAssignment) {
    RunFolder folder;
    ASSERT_EQ(folder.run("SOIT n : ENTIER; b : BOOLEEN; c : CAR; s : CHAINE;\n"  // 1
                         "DEBUT\n"                                               // 2
                         "  n := 12;\n"                                          // 3
                         "  b := n > 3;\n"                                       // 4
                         "  c := 'é';\n"                                         // 5
                         "  s := 'bonjour';\n"                                   // 6
                         "  n := -5\n"                                           // 7
                         "FIN\n"),
              interp::RunOutcome::Success);
    std::unique_ptr<Replay> r = folder.open();
    ASSERT_TRUE(r) << folder.error;
    EXPECT_EQ(r->sourceName(), "prog.Alg");
    EXPECT_EQ(r->sourceLines().at(4), "  c := 'é';");

    Step s = r->at(endOfLine(*r, 3));
    EXPECT_EQ(valueOf(s, "N"), "12");
    EXPECT_TRUE(find(s, "N")->changed);
    EXPECT_EQ(valueOf(s, "B"), "NIL");
    EXPECT_FALSE(find(s, "B")->changed);
    EXPECT_EQ(s.module, "PRINCIPAL");
    EXPECT_EQ(s.callStack, std::vector<std::string>{"PRINCIPAL"});

    s = r->at(endOfLine(*r, 4));
    EXPECT_EQ(valueOf(s, "B"), "VRAI");
    s = r->at(endOfLine(*r, 5));
    EXPECT_EQ(valueOf(s, "C"), "'é'");
    s = r->at(endOfLine(*r, 6));
    EXPECT_EQ(valueOf(s, "S"), "'bonjour'");
    // A string is a plain value here, unlike the lists and arrays further down, which are
    // compound.
    EXPECT_FALSE(find(s, "S")->compound);
    s = r->at(r->steps());
    EXPECT_EQ(valueOf(s, "N"), "-5");
    EXPECT_EQ(s.line, 7);
    ASSERT_FALSE(s.traceLines.empty());
    EXPECT_EQ(s.header, s.traceLines.front());
    // The header is the step's first trace line; part of the word is enough to recognise it.
    EXPECT_NE(s.header.find("Quadrupl"), std::string::npos);
}

// A value assigned again as it is changes nothing: it is not marked, and
// the search for the next change of it goes past it.
TEST(ReplayValues, AValueAssignedAgainUnchangedIsNoChange) {
    RunFolder folder;
    ASSERT_EQ(folder.run("SOIT n : ENTIER; s : CHAINE;\n"  // 1
                         "DEBUT\n"                         // 2
                         "  n := 4; s := 'ab';\n"          // 3
                         "  n := 4; s := 'ab';\n"          // 4
                         "  n := 5; s := 'abc'\n"          // 5
                         "FIN\n"),
              interp::RunOutcome::Success);
    std::unique_ptr<Replay> r = folder.open();
    ASSERT_TRUE(r) << folder.error;
    const std::uint64_t line3 = endOfLine(*r, 3);
    for (std::uint64_t n = line3 + 1; n <= endOfLine(*r, 4); ++n) {
        const Step s = r->at(n);
        EXPECT_FALSE(find(s, "N")->changed) << "step " << n;
        EXPECT_FALSE(find(s, "S")->changed) << "step " << n;
    }
    for (const char* name : {"n", "s"}) {
        const std::optional<std::uint64_t> next = r->changing(line3, name, Direction::Forward);
        ASSERT_TRUE(next.has_value()) << name;
        EXPECT_EQ(r->at(*next).line, 5) << name;
    }
}

TEST(ReplayValues, LoopCounterAndOutputAtEveryPass) {
    RunFolder folder;
    ASSERT_EQ(folder.run("SOIT i, t : ENTIER;\n"
                         "DEBUT\n"
                         "  t := 0;\n"
                         "  POUR i := 1, 4\n"
                         "    t := t + i;\n"
                         "    ECRIRE(t)\n"
                         "  FPOUR\n"
                         "FIN\n"),
              interp::RunOutcome::Success);
    std::unique_ptr<Replay> r = folder.open();
    ASSERT_TRUE(r) << folder.error;
    std::vector<std::string> sums, outputs;
    for (std::uint64_t n = 1; n <= r->steps(); ++n) {
        const Step s = r->at(n);
        // Only the steps that write are kept, one for each pass of the loop.
        if (s.header.find("Ecrire") == std::string::npos) continue;
        sums.push_back(valueOf(s, "T") + "/" + valueOf(s, "I"));
        outputs.push_back(s.output);
    }
    EXPECT_EQ(sums, (std::vector<std::string>{"1/1", "3/2", "6/3", "10/4"}));
    // A step's output is everything written so far, not just its own part, so the last one holds
    // all four lines.
    EXPECT_EQ(outputs.back(), "1  \n3  \n6  \n10  \n");
    // Backwards, one step at a time: each rebuilt, none kept stale.
    std::vector<std::string> backwards;
    // The counter is unsigned, but the loop ends when it reaches 0, before it could wrap round.
    for (std::uint64_t n = r->steps(); n >= 1; --n) {
        const Step s = r->at(n);
        // Inserting at the front undoes the reversed walk, so the list can be compared directly
        // with the forward one.
        if (s.header.find("Ecrire") != std::string::npos) backwards.insert(backwards.begin(), valueOf(s, "T") + "/" + valueOf(s, "I"));
    }
    EXPECT_EQ(backwards, sums);
}

TEST(ReplayValues, ParametersAreCopiedBackAtTheReturn) {
    RunFolder folder;
    ASSERT_EQ(folder.run("SOIT incr : ACTION; n : ENTIER;\n"
                         "DEBUT\n"
                         "  n := 5;\n"
                         "  APPEL incr(n);\n"
                         "  ECRIRE(n)\n"
                         "FIN\n"
                         "ACTION incr(p); SOIT p : ENTIER;\n"
                         "DEBUT p := p + 1 FIN\n"),
              interp::RunOutcome::Success);
    std::unique_ptr<Replay> r = folder.open();
    ASSERT_TRUE(r) << folder.error;
    const std::optional<std::uint64_t> inside = r->onLine(0, 8, Direction::Forward);
    ASSERT_TRUE(inside);
    const Step callee = r->at(*inside);
    EXPECT_EQ(callee.module, "INCR");
    // The innermost module comes first and the main program last.
    EXPECT_EQ(callee.callStack, (std::vector<std::string>{"INCR", "PRINCIPAL"}));
    EXPECT_EQ(valueOf(callee, "P"), "5");
    // Inside the action, the caller's N is not among the variables shown, though P was given its
    // value.
    EXPECT_EQ(valueOf(callee, "N"), "<absent>");
    const Step after = r->at(r->steps());
    EXPECT_EQ(after.header.find("Ecrire") != std::string::npos, true) << after.header;
    // The action added 1 to its own P; N shows 6 only because the return copied P back into it.
    EXPECT_EQ(valueOf(after, "N"), "6");
    EXPECT_EQ(after.callStack, std::vector<std::string>{"PRINCIPAL"});
}

TEST(ReplayValues, RecursionShowsEachActivationItsOwnValues) {
    RunFolder folder;
    ASSERT_EQ(folder.run("SOIT fact : FONCTION(ENTIER); r : ENTIER;\n"
                         "DEBUT\n"
                         "  r := fact(3);\n"
                         "  ECRIRE(r)\n"
                         "FIN\n"
                         "FONCTION fact(n) : ENTIER; SOIT n : ENTIER;\n"
                         "DEBUT SI n <= 1 fact := 1 SINON fact := n * fact(n - 1) FSI FIN\n"),
              interp::RunOutcome::Success);
    std::unique_ptr<Replay> r = folder.open();
    ASSERT_TRUE(r) << folder.error;
    std::vector<std::string> depths;
    // The last step found so far. Each level searches on from it, so the walk goes down the
    // recursion and never returns to an earlier activation.
    std::uint64_t at = 0;
    // The first step of each activation on line 7, as the recursion goes down.
    for (int level = 0; level < 3; ++level) {
        std::optional<std::uint64_t> s = r->onLine(at, 7, Direction::Forward);
        ASSERT_TRUE(s);
        Step step = r->at(*s);
        while (step.callStack.size() != static_cast<std::size_t>(level + 2)) {
            s = r->onLine(*s, 7, Direction::Forward);
            ASSERT_TRUE(s);
            step = r->at(*s);
        }
        // The three activations hold 3, 2 and 1, each read from its own N although all share the
        // name.
        EXPECT_EQ(valueOf(step, "N"), std::to_string(3 - level));
        depths.push_back(std::to_string(step.callStack.size()));
        at = *s;
    }
    EXPECT_EQ(r->at(r->steps()).callStack, std::vector<std::string>{"PRINCIPAL"});
    // By the last step the calls have returned, leaving only the main program and 3 * 2 * 1 = 6.
    EXPECT_EQ(valueOf(r->at(r->steps()), "R"), "6");
    const std::vector<std::string> deepest = r->at(at).callStack;
    EXPECT_EQ(deepest, (std::vector<std::string>{"FACT", "FACT", "FACT", "PRINCIPAL"}));
}

TEST(ReplayValues, ListsAndArraysShortAndFull) {
    RunFolder folder;
    ASSERT_EQ(folder.run("SOIT l : LISTE DE ENTIER; v : VECTEUR(8) DE ENTIER; i : ENTIER;\n"
                         "DEBUT\n"
                         "  CREER_LISTE(l, [1, 2, 3]);\n"
                         "  INIT_VECTEUR(v, [1, 2, 3, 4, 5, 6, 7, 8]);\n"
                         "  AFF_ELEMENT(v[2], 20);\n"
                         "  i := 0\n"
                         "FIN\n"),
              interp::RunOutcome::Success);
    std::unique_ptr<Replay> r = folder.open();
    ASSERT_TRUE(r) << folder.error;
    Step s = r->at(endOfLine(*r, 3));
    EXPECT_EQ(valueOf(s, "L"), "(1 2 3)");
    EXPECT_TRUE(find(s, "L")->compound);
    EXPECT_TRUE(find(s, "L")->changed);
    s = r->at(endOfLine(*r, 4));
    // The short form shows six elements and then an ellipsis; the list of three above fits whole.
    EXPECT_EQ(valueOf(s, "V"), "[1, 2, 3, 4, 5, 6, ...]");
    s = r->at(endOfLine(*r, 5));
    EXPECT_EQ(valueOf(s, "V"), "[1, 20, 3, 4, 5, 6, ...]");
    EXPECT_TRUE(find(s, "V")->changed);
    // The step is on the line that changes V, so L keeps its value and must not be marked along
    // with it.
    EXPECT_FALSE(find(s, "L")->changed);
    const std::vector<std::string> all = r->fullValue(s.number, "v");
    ASSERT_EQ(all.size(), 8u);
    // Each text carries the element's index counted from 1, while the vector counts from 0: all[1]
    // is element 2, the one set to 20. The list's elements are numbered in round brackets instead.
    EXPECT_EQ(all[1], "[2] = 20");
    EXPECT_EQ(all[7], "[8] = 8");
    EXPECT_EQ(r->fullValue(s.number, "l"), (std::vector<std::string>{"(1) = 1", "(2) = 2", "(3) = 3"}));
    // An unknown name gives an empty result and no error.
    EXPECT_TRUE(r->fullValue(s.number, "absent").empty());
}

TEST(ReplayValues, RuntimeErrorIsTheLastStep) {
    RunFolder folder;
    ASSERT_EQ(folder.run("SOIT n, z : ENTIER;\n"
                         "DEBUT\n"
                         "  n := 7;\n"
                         "  z := 0;\n"
                         "  n := n / z;\n"
                         "  n := 1\n"
                         "FIN\n"),
              interp::RunOutcome::Failure);
    std::unique_ptr<Replay> r = folder.open();
    ASSERT_TRUE(r) << folder.error;
    const Step last = r->at(r->steps());
    EXPECT_EQ(last.line, 5);
    EXPECT_EQ(valueOf(last, "N"), "7");
    EXPECT_FALSE(r->onLine(0, 6, Direction::Forward));
}

}  // namespace
}  // namespace replay::testing
