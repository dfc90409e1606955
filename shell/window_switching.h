// Changing the current window: next and previous, zoom, and showing or
// hiding the presentation window (window 4).
#pragma once

#include "shell/shell.h"

namespace shell {

constexpr int kPresentationWindow = 4;

void nextWindow(Shell& shell);      // F6
void prevWindow(Shell& shell);      // Shift-F6
void zoom(Shell& shell);            // F5
void showPresentation(Shell& shell);  // F3
void hidePresentation(Shell& shell);  // Alt-F3

// Makes window n the active, current one (the old one loses its flag);
// nothing is drawn.
void activate(Shell& shell, int n);

}  // namespace shell
