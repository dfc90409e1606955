// The table printed on the terminal when grading is done: each submission,
// its result and the test cases it passed, then where the reports are.
#pragma once

#include <string>

#include "grade/class_results.h"

namespace grade {

std::string summaryTable(const ClassResults& results, const std::string& outputFolder);

}  // namespace grade
