// The whole value of one variable in a box over the replay view: one line
// per element or field, scrolled with the arrows and the page keys, closed
// with Esc. The caller paints the view again afterwards.
#pragma once

#include <string>
#include <vector>

#include "shell/shell.h"

namespace shell {

// `name` is internal text, `lines` UTF-8 as the record gives them.
void showFullValue(Shell& shell, const std::string& name, const std::vector<std::string>& lines);

// The first line shown after a key, for `count` lines in `rows` rows.
int scrolledTop(int top, int count, int rows, std::uint8_t scan);

}  // namespace shell
