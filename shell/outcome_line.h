// The outcome of the last pass, kept on the title line once the pass
// window is gone, until the next action: which pass, S U C C E S or
// E C H E C, and for a failure the line and the message, whether the error
// was met compiling or running (console/outcome_report.h), or what stopped
// a pass that gave no outcome.
#pragma once

#include <string>

#include "shell/shell.h"

namespace shell {

// Internal text. `kind` is the action's letter (L, S, M, C, A); `outcome`
// whether the child reached one (shell/child_report.h).
std::string outcomeLine(char kind, const ChildRun& run, bool outcome, const std::string& program);

}  // namespace shell
