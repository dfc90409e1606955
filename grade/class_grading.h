// Grading the whole class on N threads.
//
// The work is cut into compiles and runs, so that a slow submission (an
// endless loop on every test case) never holds up the rest: a compile that
// succeeds puts its submission's runs at the front of the queue, so that
// submissions finish one after the other and the reports' memory stays
// small. Each thread waits on its own sandboxed child; the threads do no
// work of their own but reading the results.
#pragma once

#include "grade/class_results.h"
#include "grade/grader.h"
#include "grade/progress.h"

namespace grade {

// The results, submissions in the order found (sorted by name).
ClassResults gradeClass(const Grading& g, const SubmissionsFound& found, int threads, Progress& progress);

}  // namespace grade
