// The shell from start-up to shut-down.
#pragma once

#include "shell/shell.h"

namespace shell {

// The opening banner, the desktop of six windows with the help texts, the
// key loop until the user quits, the closing screen. Returns the exit
// status (0).
int runShell(Shell& shell);

// Start-up without the banner: the title line, key bar 1 and the six
// windows loaded and drawn (window 4 active).
void startDesktop(Shell& shell);

// One key of the main loop.
void handleMainKey(Shell& shell, const console::Key& key);

}  // namespace shell
