// A submission's result once its test cases ran: its verdict and its mark.
//
// The mark is the scale's best mark times the weighted share of the test
// cases passed, a partial match counting for the scale's `partiel`; a
// submission that does not compile gets 0. The first test case (in name
// order) whose run stopped gives the verdict, a run-time error or a limit,
// with its line and message; otherwise the program executed, and the
// message names the test cases it missed.
#pragma once

#include "grade/class_results.h"
#include "grade/exercise.h"

namespace grade {

void concludeSubmission(const Exercise& exercise, Submission& s);

}  // namespace grade
