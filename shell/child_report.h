// How a child program ended, as the shell tells the student.
//
// A pass shows its own outcome, success or failure, in its window before
// it ends (exit status 0 or 1); then the shell loads its listings as
// always. A child that gave no outcome — not found, not started, stopped
// by an input or output failure (status 2, its message on standard error),
// or killed by a signal — would leave only old listings to look at: the
// shell says what happened on its error line, with the child's own words.
#pragma once

#include <string>

#include "shell/shell.h"

namespace shell {

// True when the child reached an outcome of its own (status 0 or 1);
// otherwise the error line has said why not.
bool reportChildEnd(Shell& shell, const ChildRun& run, const std::string& program);

// The error line's text for a child that started and gave no outcome
// (internal text): the last line it wrote on standard error, or what ended
// it.
std::string childFailureText(const ChildRun& run, const std::string& program);

}  // namespace shell
