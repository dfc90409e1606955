// The old screen's attributes in curses terms, for a terminal of 16, 8 or
// no colours.
#pragma once

#include <array>
#include <cstdint>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

namespace console::detail {

struct CellLook {
    attr_t attrs = A_NORMAL;
    short pair = 0;
};

class ColourMap {
public:
    // Starts colour and creates the pairs; run once curses is up.
    void init();
    const CellLook& look(std::uint8_t attribute) const { return looks_[attribute]; }

private:
    std::array<CellLook, 256> looks_{};
};

}  // namespace console::detail
