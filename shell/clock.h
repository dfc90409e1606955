// The clock box of F7.
#pragma once

#include <ctime>
#include <string>

#include "shell/shell.h"

namespace shell {

// "hh:mm:ss", each part on two digits.
std::string clockText(const std::tm& time);

// The time of day in a box at the top right of the window area, until a
// key is pressed (the time shown does not advance); then all windows are
// redrawn.
void showClock(Shell& shell);

}  // namespace shell
