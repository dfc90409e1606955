// The help page of the replay view (F1 there): every key of the view, on
// the look of the shell's own help pages. Esc leaves; the caller paints.
#pragma once

#include "shell/shell.h"

namespace shell {

void showReplayHelp(Shell& shell);

}  // namespace shell
