// The 100-line buffer of a window and how it moves over the file.
//
// Pure state changes on a ShellWindow: loading, the slides by 50 lines,
// the reloads of Home, End and goToLine. Nothing here draws; the viewing
// keys draw afterwards. Each operation returns 0 or the errno of a file that
// could not be read; a failed read leaves the window as it was (a load
// leaves it empty), so the caller reports the file and the shell goes on.
#pragma once

#include <cstdint>
#include <string>

#include "shell/shell_window.h"

namespace shell {

// Loads `fileName` (opened at `path`) under `title`. With `newBuffer` the
// zoom rectangle is reset to the whole window area, as for a window loaded
// for the first time.
int loadWindow(ShellWindow& w, const std::string& fileName, const std::string& path,
               const std::string& title, bool newBuffer);

// Slots 51..100 become 1..50 and up to 50 following lines are read after
// them (needs !atEof).
int slideForward(ShellWindow& w);
// Slots 1..50 become 51..100 and the 50 lines before them are read (needs
// lastRead > count).
int slideBack(ShellWindow& w);

// The first 100 lines, view at the top (leftCol kept).
int reloadStart(ShellWindow& w);
// The last stretch of the file, view on its last line.
int reloadEnd(ShellWindow& w);
// The view on absolute line `line`, on the page of slots that holds it.
int moveToLine(ShellWindow& w, std::int64_t line);

}  // namespace shell
