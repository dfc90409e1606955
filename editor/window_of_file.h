// One window per file: opening a file that a window already shows brings
// that window to the front instead of opening a second one, whether the
// name comes from the command line, the Ouvrir dialog or the desktop file.
//
// Names are compared as the file system sees them (tv/file_stamp.h): the
// same file whatever the spelling, directory, case or link that reaches
// it. Two windows on one file would each save over the other's work.
#pragma once

#include <string>

#include "editor/tv/desktop.h"
#include "editor/tv/edit_window.h"

namespace kelpad {

// The window of the desktop whose editor has the file a user's name
// reaches, or nullptr; untitled windows and the clipboard have none.
tv::EditWindow* windowOfFile(const tv::Desktop& desk, const std::string& userName);

// Shows the window and makes it the front, current one.
void showInFront(tv::EditWindow& window);

}  // namespace kelpad
