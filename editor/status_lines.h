// kelpad's three status-line definitions: editing, moving a window with
// the keyboard, and the menus (help contexts 1 to 80).
#pragma once

#include <vector>

#include "editor/tv/status_line.h"

namespace kelpad {

std::vector<tv::StatusDef> statusDefinitions();

}  // namespace kelpad
