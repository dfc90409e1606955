// The mouse in the shell's main loop, beside the keys it stands for.
//
// A click in a window makes it the current window, drawn in front, as F6
// would; the wheel scrolls the window under the pointer by three lines,
// bringing it in front first (scrolled behind another, it would draw over
// it); a
// click on the key bar acts as the key it names. Other mouse reports (a
// release, a move, another button) do nothing. Mouse reporting is off while
// a child runs, as the terminal turns it off for every child.
#pragma once

#include "console/keys.h"
#include "shell/shell.h"

namespace shell {

// The key a report stands for when it is a click on the key bar; otherwise
// the report's own action is done here.
std::optional<console::Key> handleMouse(Shell& shell, const console::MouseReport& report);

// The visible window at a cell of the window area (y 1..23): the current
// one, else the one drawn last there; 0 for none.
int windowAt(const Shell& shell, int x, int y);

}  // namespace shell
