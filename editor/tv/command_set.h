// Which commands are enabled now. A disabled command greys its menu items
// and buttons and is not sent by its shortcut keys.
#pragma once

#include <bitset>
#include <initializer_list>

#include "editor/tv/commands.h"

namespace tv {

class CommandSet {
public:
    CommandSet() { disabled_.reset(); }
    bool has(Command c) const { return c >= kSize || !disabled_[c]; }
    void enable(Command c) { set(c, true); }
    void disable(Command c) { set(c, false); }
    void set(Command c, bool enabled) {
        if (c < kSize) disabled_[c] = !enabled;
    }
    void set(std::initializer_list<Command> commands, bool enabled) {
        for (Command c : commands) set(c, enabled);
    }
    bool operator==(const CommandSet&) const = default;

private:
    static constexpr std::size_t kSize = 1024;
    std::bitset<kSize> disabled_;
};

}  // namespace tv
