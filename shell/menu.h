// The vertical menu of F10.
#pragma once

#include "shell/shell.h"

namespace shell {

// Shows the options (Arranger only when the windows show a pass's work),
// runs the one chosen by its letter, then redraws the title line and all
// windows. The caller shows its key bar.
void runMenu(Shell& shell);

}  // namespace shell
