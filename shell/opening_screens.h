// The screens that open and close the shell: the opening banner, the title line, the
// closing screen.
#pragma once

#include "shell/shell.h"

namespace shell {

// Five frames growing from the centre, the name of the product, and a wait
// for any key.
void showOpeningBanner(Shell& shell);
// Row 1: the product's name in white on blue.
void drawTitleLine(Shell& shell);
// Frames shrinking to the centre, the name, then a blank screen.
void showClosingScreen(Shell& shell);

}  // namespace shell
