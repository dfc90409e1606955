// The processing steps of the environment: each starts a program (the
// editor, the indenter or a pass) and loads what it leaves into windows.
#pragma once

#include <string>
#include <vector>

#include "shell/shell.h"

namespace shell {

// How an action was asked for: its shortcut key uses the current file when
// there is one; the menu always asks for the file name.
enum class Invocation { ShortcutKey, Menu };

// Alt-E, menu E: the editor on the current file.
void editer(Shell& shell);
// Alt-A, menu A (not offered in state P): the indenter, then window 1 shows
// the rearranged source, or the listing with the indenter's error.
void arranger(Shell& shell, Invocation how);
// Lexique (L), Syntaxe (S), Sémantique (M), Code (C): the pass, then its
// listings and their explanations in the windows.
void runPassAction(Shell& shell, char kind, Invocation how);
// Alt-P, menu P (not in state P): the four presentation texts again.
void principal(Shell& shell, Invocation how);

// Starts a program by name and waits for it; true when it reached an
// outcome of its own. Otherwise the error line says why: "Fichier non
// trouvé" when it does not exist, the system's error when it cannot start,
// the child's own message when it stopped on an input or output failure or
// was killed.
bool runProgram(Shell& shell, const std::string& program, const std::vector<std::string>& args);
// The same for the indenter and the passes (kind L, S, M, C, A), whose
// outcome then stays on the title line.
bool runPassProgram(Shell& shell, char kind, const std::string& program, const std::vector<std::string>& args);

// Loads a file into window n (its existing buffer unless `newBuffer`); a
// file that cannot be read is reported with its name and the window shows
// nothing.
void loadFile(Shell& shell, int n, const std::string& file, const std::string& title, bool newBuffer);

}  // namespace shell
