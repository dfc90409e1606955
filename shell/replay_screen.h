// The replay view as a screen of the shell: F9 in the main loop opens it
// on the last run recorded in the current folder, Esc gives the windows
// back exactly as they were.
#pragma once

#include "replay/replay.h"
#include "shell/shell.h"

namespace shell {

// F9: the record of the current folder in the view, or, when there is
// none to show, the reason on the error line (the main key bar is then
// shown again and nothing else changes).
void openReplay(Shell& shell);

// The view on `record` until Esc; the screen is then as it was before.
void runReplay(Shell& shell, replay::Replay& record);

}  // namespace shell
