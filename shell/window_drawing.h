// Drawing the windows: whole, by rows, by single cells.
//
// One function says what a window shows at any cell of its rectangle
// (frame, number and title, text, bar, line number); every drawing routine
// is built on it, so a full draw, the two rows a bar move redraws and the
// strip that a moved window uncovers always agree cell for cell.
#pragma once

#include "shell/shell.h"

namespace shell {

// Draws window n completely and stores `active` in it.
void drawWindow(Shell& shell, int n, bool active);

// The inner rows of window n (not its verticals), with the bar on barRow
// when `showBar`; then the line number.
void drawRows(Shell& shell, int n, bool showBar);
// One inner row (1..h) of window n, with the bar if it is barRow.
void drawRow(Shell& shell, int n, int row);
// The line number in the bottom frame of an active window.
void drawLineNumber(Shell& shell, int n);

// The window area cleared to black, then the visible windows from the one
// after the current one round to the current one, which ends on top.
void redrawAll(Shell& shell);

// The cells of window n (drawn inactive) that lie in `strip`.
void repaintStrip(Shell& shell, int n, const AreaRect& strip);
// The cells of `strip` blanked to black.
void blankStrip(Shell& shell, const AreaRect& strip);

}  // namespace shell
