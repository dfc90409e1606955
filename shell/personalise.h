// Personalising the colours of the windows (F8).
#pragma once

#include "shell/shell.h"

namespace shell {

// Key bar 3; C, F, T, B choose the colour to change (contour, fond, texte,
// barre) of the current window, Up and Down step it with wrap-around, F6
// and Shift-F6 go to another window, until Esc. The caller shows key bar 1.
void personalise(Shell& shell);

}  // namespace shell
