// rapport.html: the class's results as one self-contained page.
#pragma once

#include <string>

#include "grade/class_results.h"

namespace grade {

// The whole page (UTF-8).
std::string htmlReport(const ClassResults& results);

}  // namespace grade
