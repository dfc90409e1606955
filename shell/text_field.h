// The one-line input field of the file-name and search dialogs.
#pragma once

#include <cstdint>
#include <string>

#include "shell/shell.h"

namespace shell {

constexpr int kFieldLength = 25;

struct FieldRules {
    bool (*accepts)(std::uint8_t ch);  // which characters may be typed
    const std::string* recall;         // what Up and Down bring back, or nullptr
};

// Edits `field` (internal text, shown from window-area column `x` on row
// `y`, white on blue) until Enter (true) or Esc (false). Typing overwrites
// the character after the cursor or appends; at 25 characters typing is
// ignored; Backspace and Del delete; Home, End, Left and Right move.
bool editField(Shell& shell, std::string& field, int x, int y, const FieldRules& rules);

}  // namespace shell
