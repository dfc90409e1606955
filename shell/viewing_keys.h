// The viewing keys: moving the bar, the page and the columns of a window.
// Each returns 0, or the errno of a file that could not be reread (the
// view then stays as it was).
#pragma once

#include <cstdint>

#include "shell/key_bars.h"
#include "shell/shell.h"

namespace shell {

int lineDown(Shell& shell, int n);
int lineUp(Shell& shell, int n);
int pageDown(Shell& shell, int n);
int pageUp(Shell& shell, int n);
int goStart(Shell& shell, int n);
int goEnd(Shell& shell, int n);
int scrollRight(Shell& shell, int n);
int scrollLeft(Shell& shell, int n);
int firstColumn(Shell& shell, int n);

// The wheel: moves the view `lines` lines down (up when negative), the bar
// staying on its row; once the first or last line is in view, the bar
// moves instead, as Up and Down do.
int scrollView(Shell& shell, int n, int lines);

// Positions window n on an absolute line (a search's match) and redraws
// its rows.
int goToLine(Shell& shell, int n, std::int64_t line);

// Whether a scan code is one of the viewing keys (Home, Up, PgUp, Left,
// Right, End, Down, PgDn, Ctrl-Home).
bool isViewingKey(std::uint8_t scan);
// Runs the viewing key on window n. A file that cannot be reread is
// reported on the error line, after which `bar` is shown again.
void viewingKey(Shell& shell, int n, std::uint8_t scan, KeyBar bar);
// Reports on the error line the errno a viewing operation on window n
// returned, if any, then shows `bar` again.
void reportViewError(Shell& shell, int n, int err, KeyBar bar);

}  // namespace shell
