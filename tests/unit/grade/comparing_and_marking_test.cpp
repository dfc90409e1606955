// Deciding whether an output is right, and turning test cases into marks.
#include <gtest/gtest.h>

#include "grade/compare.h"
#include "grade/marks.h"

namespace grade {
namespace {

// Checks the steps from a program's output to a written mark: compareOutputs gives one test case
// its verdict, concludeSubmission weighs the verdicts of a submission by the exercise's tests and
// fills in its overall verdict, counts, message and mark, and markText writes the mark. The
// marking tests build their runs by hand, so they depend neither on a program being run nor on the
// comparison.
TEST(Comparison, ExactThenPartialButForTheBlanksThatEndLines) {
    // The first flag forgives differences in blanks, the second in capitals. With blanks forgiven,
    // a run of them may shrink, or vanish at either end of a line, but not vanish between words:
    // "a b" is not "ab".
    const Comparison exact{}, blanks{true, false}, letters{false, true}, both{true, true};
    const struct {
        const char *expected, *obtained;
        Comparison how;
        TestVerdict verdict;
    } cases[] = {
        {"somme  6  \n", "somme  6  \n", exact, TestVerdict::Passed},
        {"somme  6  \n", "somme  6\n", exact, TestVerdict::Partial},
        {"somme  6\n", "somme  6\n\n\n", exact, TestVerdict::Partial},  // empty lines at the end
        {"somme  6\n", "somme  6", exact, TestVerdict::Partial},        // no last line end
        {"somme  6\n", "somme 6\n", exact, TestVerdict::Failed},        // blanks inside count
        {"somme  6\n", "Somme  6\n", exact, TestVerdict::Failed},
        {"", "", exact, TestVerdict::Passed},
        {"", "\n", exact, TestVerdict::Partial},
        {"a\nb\n", "b\na\n", exact, TestVerdict::Failed},
        {"somme  6  \n", " somme 6\n", blanks, TestVerdict::Passed},
        {"a b\n", "ab\n", blanks, TestVerdict::Failed},
        {"Élève ÉTÉ\n", "élève été\n", letters, TestVerdict::Passed},
        {"Élève ÉTÉ\n", "élève été  \n", letters, TestVerdict::Partial},
        {"Élève  ÉTÉ \n", "élève été\n", both, TestVerdict::Passed},
        {"×\n", "÷\n", letters, TestVerdict::Failed},  // × is no capital of ÷
    };
    for (const auto& c : cases)
        EXPECT_EQ(compareOutputs(c.expected, c.obtained, c.how), c.verdict) << c.expected << "|" << c.obtained;
}

Exercise threeTests() {
    Exercise ex;
    ex.tests = {{"a", 1}, {"b", 2}, {"c", 1}};
    ex.scale.markScale = 20;
    return ex;
}

TestRun run(const char* name, TestVerdict v) {
    TestRun t;
    t.name = name;
    t.verdict = v;
    return t;
}

TEST(Marks, WeightedTestsAPartialMatchAndTheFirstStopGiveTheVerdict) {
    const Exercise ex = threeTests();
    Submission s;
    s.tests = {run("a", TestVerdict::Passed), run("b", TestVerdict::Partial), run("c", TestVerdict::Failed)};
    concludeSubmission(ex, s);
    EXPECT_EQ(s.verdict, Verdict::Executed);
    EXPECT_EQ(s.passed, 1);
    EXPECT_EQ(s.total, 3);
    // This is 10: a earns its weight of 1, b half of its 2 and c nothing, so 2 points of 4 on a
    // scale of 20. Only full matches count in passed, hence 1 there.
    EXPECT_DOUBLE_EQ(s.mark, 20.0 * (1 + 2 * 0.5) / 4);
    EXPECT_EQ(s.message, "échoués : c ; partiels : b");

    s.tests[2].verdict = TestVerdict::Stopped;
    s.tests[2].stop = Verdict::LimitExceeded;
    s.tests[2].stopLine = 7;
    s.tests[2].stopMessage = "temps de calcul dépassé (10 s)";
    s.tests[1].verdict = TestVerdict::Stopped;
    s.tests[1].stop = Verdict::RuntimeError;
    s.tests[1].stopLine = 4;
    s.tests[1].stopMessage = "Division par zéro";
    // Concluding again replaces the earlier verdict, message and mark. The stop of b is reported,
    // although c's was filled in first, because b comes first among the tests. Only a still earns
    // points: 20 * 1 / 4 is 5.
    concludeSubmission(ex, s);
    EXPECT_EQ(s.verdict, Verdict::RuntimeError);
    EXPECT_EQ(s.line, 4);
    EXPECT_EQ(s.message, "test b : Division par zéro");
    EXPECT_DOUBLE_EQ(s.mark, 5);
}

TEST(Marks, ASubmissionThatDidNotCompileKeepsItsVerdictAndGetsNothing) {
    Submission s;
    s.verdict = Verdict::SyntaxError;
    s.line = 3;
    s.message = "')' attendu";
    // No run was recorded, so the total of 3 has to come from the exercise.
    concludeSubmission(threeTests(), s);
    EXPECT_EQ(s.verdict, Verdict::SyntaxError);
    EXPECT_EQ(s.message, "')' attendu");
    EXPECT_EQ(s.passed, 0);
    EXPECT_EQ(s.total, 3);
    EXPECT_EQ(s.mark, 0);
}

TEST(Marks, WrittenWithADecimalCommaAndAtMostTwoDecimals) {
    const struct {
        double mark;
        const char* text;
    } cases[] = {{20, "20"}, {12.5, "12,5"}, {40.0 / 3, "13,33"}, {0, "0"}, {6.666666, "6,67"}, {0.05, "0,05"}, {19.999, "20"}};
    // Rounding to two decimals comes before the closing zeros are dropped: 19.999 rounds to 20,00
    // and is written 20.
    for (const auto& c : cases) EXPECT_EQ(markText(c.mark), c.text);
}

}  // namespace
}  // namespace grade
