// One line typed at the keyboard, as the old readln read it.
//
// Characters are echoed at the cursor, Backspace takes the last one back,
// Enter ends the line; other control and extended keys are ignored. The
// line holds at most 255 characters. At the end of the input (a headless
// run whose keys have run out) there is no line: LIRE fails then, as on a
// wrong answer.
#pragma once

#include <optional>
#include <string>

#include "interp/run_console.h"

namespace interp {

std::optional<std::string> readKeyboardLine(RunConsole& console);

}  // namespace interp
