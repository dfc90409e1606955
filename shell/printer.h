// Printing a text file, line by line, on the printer device.
#pragma once

#include <string>

#include "shell/shell.h"

namespace shell {

// Prints the file: each line followed by a line end, nothing added. A
// printer that is not ready is reported once ("Imprimante non prête") and
// printing stops; a file that cannot be read is reported with its name.
void printFile(Shell& shell, const std::string& name);

// Prints currentFile, after asking for a window with the window-number
// dialog when `alwaysAsk` (menu I), or when there is no usable current file
// (Alt-I). Nothing is printed if the dialog is cancelled.
void printChosenWindow(Shell& shell, bool alwaysAsk);

}  // namespace shell
