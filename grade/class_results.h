// What grading a class found, as the reports show it: the exercise's test
// cases, then each submission with how it compiled, how each test case ran
// and its mark. Texts are UTF-8 (a submission's name is made valid UTF-8 for
// display: a byte that is not is read as code page 850, as the passes do).
//
// The reports (notes.csv, rapport.html, the terminal's summary) are written
// from this alone; nothing in it depends on how the runs were made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grade {

// How a submission ended, one of the words of notes.csv's `resultat`.
enum class Verdict { LexicalError, SyntaxError, SemanticError, RuntimeError, LimitExceeded, Executed };

// "erreur lexicale", "erreur syntaxique", "erreur sémantique", "erreur à
// l'exécution", "limite dépassée", "exécuté".
std::string_view verdictWord(Verdict v);

// How one test case went.
enum class TestVerdict {
    Passed,   // the output is the expected one (as the comparison of the scale says)
    Partial,  // the same but for blanks at the ends of lines (exact comparison only)
    Failed,   // the run ended normally with another output
    Stopped,  // the run stopped: a run-time error or a limit (see TestRun::stop)
};

struct TestCase {
    std::string name;    // the file name without .in / .out
    double weight = 1;   // from the scale (1 unless it says otherwise)
};

struct TestRun {
    std::string name;             // of its test case
    TestVerdict verdict = TestVerdict::Failed;
    Verdict stop = Verdict::Executed;  // RuntimeError or LimitExceeded when Stopped
    int stopLine = 0;             // the source line where it stopped (0: none known)
    std::string stopMessage;      // "Division par zéro", "temps de calcul dépassé (10 s)" ...
    std::string expected;         // the expected output (the first part of it)
    std::string obtained;         // what the run wrote in Resultats.klq (the first part of it)
    bool expectedCut = false;     // true when only the first part is held above
    bool obtainedCut = false;
    double cpuSeconds = 0;        // the run's processor time
};

struct Submission {
    std::string name;             // as shown: the file's name without .Alg, or the folder's name
    std::string folder;           // its folder in the output, relative to the output folder
    Verdict verdict = Verdict::Executed;
    int line = 0, column = 0;     // of the compile error, or of the run's stop (column 0: unknown)
    std::string message;          // of the error; for an executed program, the tests it missed
    std::string listing;          // the numbered source with the error block (Fcompil.klq), first part
    bool listingCut = false;
    std::vector<TestRun> tests;   // one per test case, in the order of the test cases; none if it did not compile
    int passed = 0;               // test cases passed (Partial does not count)
    int total = 0;                // test cases
    double mark = 0;              // out of ClassResults::markScale
};

struct ClassResults {
    std::string exercise;               // the exercise folder's name
    double markScale = 20;              // the best mark
    std::vector<TestCase> tests;        // sorted by name
    std::vector<Submission> submissions;  // sorted by name
    std::vector<std::string> setAside;  // what was found in the submissions folder and not graded, and why
};

// A mark as the reports write it: a comma before at most two decimals
// ("12,5", "20", "13,33"), as French spreadsheets read numbers.
std::string markText(double mark);

}  // namespace grade
