// The shell's three input dialogs and the quit confirmation.
#pragma once

#include "shell/shell.h"

namespace shell {

// The file-name dialog for an action of kind A, C, L, M or S. The name
// typed becomes currentFile (".ALG" added when it has no '.'); true when it
// was accepted and the file exists in the current directory or on PATH.
// Esc or a missing file set promptCancelled.
bool askFileName(Shell& shell, char kind);

// The window-number dialog of printing: keys 1 to 4 copy that window's file
// name into currentFile. True on Enter, false on Esc (promptCancelled).
bool askWindowNumber(Shell& shell);

// The search dialog: edits searchWord. True on Enter.
bool askSearchWord(Shell& shell);

// "Voulez-vous réellement quitter ?" until O or N: O sets quitRequested, N
// redraws the windows and the main key bar.
void confirmQuit(Shell& shell);

// Whether a file of this name exists in the current directory or in a
// directory of PATH (names matched without regard to case).
bool existsHereOrOnPath(const std::string& name);

}  // namespace shell
