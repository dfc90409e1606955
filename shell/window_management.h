// Window management (Ctrl-F5): moving and resizing the current window.
#pragma once

#include "shell/shell.h"

namespace shell {

// Key bar 2 and the moving and sizing keys until Esc; the caller shows key
// bar 1 afterwards.
void manageWindows(Shell& shell);

}  // namespace shell
