// The exercise folder: its test cases and how they are marked.
//
// A test case is NAME.in (the answers to LIRE, one a line) with NAME.out
// (the Resultats.klq expected), or NAME.out alone for a program that reads
// nothing. Or a reference solution, solution.Alg, stands beside .in files:
// its own outputs are the expected ones where no .out is given (grading
// runs it first). An optional bareme.txt sets the marking (grade/scale.h).
#pragma once

#include <string>
#include <vector>

#include "grade/class_results.h"
#include "grade/scale.h"

namespace grade {

struct Exercise {
    std::string name;                  // the folder's name
    std::vector<TestCase> tests;       // sorted by name, weighted by the scale
    std::vector<std::string> inputs;   // per test case: its .in file, or "" for none
    std::vector<std::string> expected; // per test case: its .out's content (UTF-8), once known
    std::vector<bool> fromSolution;    // per test case: no .out, the solution's output is expected
    std::string solution;              // solution.Alg's path, if there is one
    Scale scale;
};

// The most of an expected output read: an output this large would be
// compared in memory by every grading thread at once.
constexpr std::size_t kMaxExpectedOutput = std::size_t{16} << 20;

// Reads the exercise in `folder`. false with `error` set (French, naming
// the file) when it cannot be used: not a folder, no test case, a .in
// without its .out and no solution, a bareme.txt it cannot read.
bool readExercise(const std::string& folder, Exercise& exercise, std::string& error);

}  // namespace grade
