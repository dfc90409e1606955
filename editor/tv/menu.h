// The menus as data: the bar's entries, each with the items of its
// drop-down box.
//
// An item has its label ("~O~uvrir..."), the command it sends, the key that
// sends it from anywhere and the text that shows that key, and a help
// context of its own, which the status line follows while the item is
// highlighted. An item without a label is a separator line. An item whose
// command is disabled shows greyed and cannot be chosen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/tv/commands.h"
#include "editor/tv/key_codes.h"

namespace tv {

struct MenuItem {
    std::string label;       // UTF-8 with ~x~; empty: a separator
    Command command = 0;
    KeyCode key = 0;
    std::string keyText;     // UTF-8, shown at the right of the item
    std::uint16_t helpCtx = 0;
    std::vector<MenuItem> items;  // a bar entry's drop-down items

    bool separator() const { return label.empty(); }
};

inline MenuItem separatorItem() { return MenuItem{}; }

}  // namespace tv
