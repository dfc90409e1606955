// The shell's three input dialogs and the quit confirmation.
#pragma once

#include <cstdint>
#include <string>

#include "shell/key_bars.h"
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

// A dialog of the same look for a line of text of another screen: `title`
// (UTF-8, 46 characters) and the middle line of the box (UTF-8, its frame
// characters included), the field edited from window-area column `fieldX`
// with the characters `accepts` takes, Up and Down bringing back `recall`
// when it is given. `bar` is shown meanwhile. True on Enter.
struct LinePrompt {
    const char* title;
    const char* boxLine;
    int fieldX;
    KeyBar bar;
    bool (*accepts)(std::uint8_t ch);
    const std::string* recall = nullptr;
};
bool askLine(Shell& shell, const LinePrompt& prompt, std::string& field);

// "Voulez-vous réellement quitter ?" until O or N: O sets quitRequested, N
// redraws the windows and the main key bar.
void confirmQuit(Shell& shell);

// Whether a file of this name exists in the current directory or in a
// directory of PATH (names matched without regard to case).
bool existsHereOrOnPath(const std::string& name);

}  // namespace shell
