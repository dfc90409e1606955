// Is the output the expected one?
//
// Exact comparison looks at every byte. When it fails, the same outputs
// but for the blanks at the ends of lines (and empty lines at the end) are
// a partial match, shown as such: the program computed the right thing and
// wrote it a little differently. A scale that ignores blanks or case makes
// that kind of difference a full pass instead.
#pragma once

#include <string_view>

#include "grade/class_results.h"
#include "grade/scale.h"

namespace grade {

// Passed, Partial or Failed.
TestVerdict compareOutputs(std::string_view expected, std::string_view obtained, const Comparison& how);

}  // namespace grade
