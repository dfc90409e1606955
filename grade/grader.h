// Grading one submission: compiling it once, running it on a test case.
//
// Every pass runs in a fresh folder under the work folder holding a copy of
// the source only (under a fixed name, so that no name a student chose can
// reach a command line), and that folder is removed when the pass is done:
// the student's files are never touched and no trace outlives its run.
// What the reports show is kept in the submission's own output folder: the
// listings of the compile, and per test case its Resultats.klq and the
// first part of its trace.
#pragma once

#include <string>

#include "grade/class_results.h"
#include "grade/exercise.h"
#include "grade/sandbox.h"
#include "grade/submissions.h"

namespace grade {

struct Grading {
    std::string checker;   // kelcheck's path
    std::string runner;    // kelrun's path
    const Exercise* exercise = nullptr;
    Limits limits;
    std::string workFolder;    // where the sandboxes' folders are made
    std::string outputFolder;  // where the reports and the submissions' folders go
};

// The submission's entry before grading: its name and output folder.
Submission newSubmission(const HandedIn& handed);

// Compiles the submission: its verdict, error and listing. True when it
// compiled (its test runs then follow; `tests` is sized for them).
bool compileSubmission(const Grading& g, const HandedIn& handed, Submission& s);

// Runs test case `test` of the exercise on a compiled submission.
TestRun runTestCase(const Grading& g, const HandedIn& handed, const Submission& s, std::size_t test);

// Runs the solution on the test cases without a .out, `threads` at once,
// giving their expected outputs. false with `error` set when it does not
// compile or a run does not end normally (the first such test named).
bool runSolution(const Grading& g, Exercise& exercise, int threads, std::string& error);

}  // namespace grade
