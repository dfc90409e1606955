// The word search of the current window (Alt-R) and its continuation
// (Ctrl-L).
#pragma once

#include "shell/shell.h"

namespace shell {

// Asks for a word and looks for it, between spaces, from the start of the
// current window's file; the view goes to the match, or to the last line
// after "Recherche sans succès". Redraws all windows and key bar 1.
void search(Shell& shell);
// Looks for the same word after the last match, in the window searched.
void searchAgain(Shell& shell);

}  // namespace shell
