// Colours on the real terminal. Where it has 16 colours the 16 text colours
// are its colours 0-15; where it has 8, bright text is the dark colour in
// bold, as terminals of that kind show it; without colours a coloured
// background is reverse video. Blinking is A_BLINK in every case.
//
// Colour pairs are created when a combination is first drawn, so a terminal
// with few pairs (64 on `screen`, of which pair 0 is fixed) still gets every
// combination a program actually uses; if it runs out, the remaining ones
// fall back to the monochrome look.
#include "console/ncurses_colours.h"

namespace console::detail {

namespace {

// The old screen's colour order (blue first) to curses' (red first).
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

}  // namespace

void ColourMap::init() {
    depth_ = Depth::None;
    if (has_colors() && start_color() != ERR && COLOR_PAIRS > 1)
        depth_ = COLORS >= 16 ? Depth::Sixteen : (COLORS >= 8 ? Depth::Eight : Depth::None);
}

const CellLook& ColourMap::look(std::uint8_t attribute) {
    if (!resolved_[attribute]) {
        looks_[attribute] = resolve(attribute);
        resolved_[attribute] = true;
    }
    return looks_[attribute];
}

CellLook ColourMap::resolve(std::uint8_t attribute) {
    const int fg = attribute & 0x0F, bg = (attribute >> 4) & 0x07;
    CellLook look;
    look.attrs = (attribute & 0x80) ? A_BLINK : A_NORMAL;
    const int fore = depth_ == Depth::Sixteen ? fg : fg & 7;
    if (depth_ != Depth::Sixteen && (fg & 8)) look.attrs |= A_BOLD;
    look.pair = depth_ == Depth::None ? 0 : pairFor(fore, bg);
    if (look.pair == 0 && bg != 0) look.attrs |= A_REVERSE;
    return look;
}

short ColourMap::pairFor(int fore, int back) {
    short& pair = pairs_[fore * 8 + back];
    if (pair == 0 && nextPair_ < COLOR_PAIRS && nextPair_ <= 0x7FFF) {
        const short colour = static_cast<short>(kCursesColour[fore & 7] + (fore & 8));
        if (init_pair(static_cast<short>(nextPair_), colour, kCursesColour[back]) != ERR)
            pair = static_cast<short>(nextPair_++);
    }
    return pair;
}

}  // namespace console::detail
