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
    // Starts colour; run once curses is up.
    void init();
    // How an attribute is drawn; creates its colour pair on first use.
    const CellLook& look(std::uint8_t attribute);

private:
    enum class Depth { None, Eight, Sixteen };
    CellLook resolve(std::uint8_t attribute);
    short pairFor(int fore, int back);

    Depth depth_ = Depth::None;
    std::array<CellLook, 256> looks_{};
    std::array<bool, 256> resolved_{};
    std::array<short, 16 * 8> pairs_{};  // curses pair of (text colour, background), 0: none yet
    int nextPair_ = 1;
};

}  // namespace console::detail
