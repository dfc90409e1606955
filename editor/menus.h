// kelpad's menus: every entry and item with its hint, shortcut and help
// context, and the hints looked up by help context for the status line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/tv/menu.h"

namespace kelpad {

std::vector<tv::MenuItem> menuBarEntries();
// The hint of a help context, "" when it has none.
std::string hintFor(std::uint16_t helpCtx);

}  // namespace kelpad
