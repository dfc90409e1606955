// The shell's own help: the two pages of F1 and the usage screen.
#pragma once

#include "shell/shell.h"

namespace shell {

// Page 1 (keys and consultation), S for page 2 (shortcuts), P back, Esc
// leaves. The caller redraws the windows and its key bar.
void showHelpPages(Shell& shell);

// The demonstration text "demo-kq.txt" in window 7 over the whole window
// area, with the viewing keys and Alt-I to print it, until Esc. Window 7's
// buffer lives only while the screen is shown. The caller redraws.
void showUsage(Shell& shell);

}  // namespace shell
