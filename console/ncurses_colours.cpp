// Colours on the real terminal. Where it has 16 colours the 16 text colours
// are its colours 0-15 (one pair per text and background colour); where it
// has 8, bright text is the dark colour in bold, as terminals of that kind
// show it; without colours a coloured background is reverse video. Blinking
// is A_BLINK in every case.
#include "console/ncurses_colours.h"

namespace console::detail {

namespace {

// The old screen's colour order (blue first) to curses' (red first).
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

enum class Depth { None, Eight, Sixteen };

Depth chooseDepth() {
    if (!has_colors() || start_color() == ERR) return Depth::None;
    if (COLORS >= 16 && COLOR_PAIRS >= 1 + 16 * 8) return Depth::Sixteen;
    if (COLOR_PAIRS >= 1 + 8 * 8) return Depth::Eight;
    return Depth::None;
}

}  // namespace

void ColourMap::init() {
    const Depth depth = chooseDepth();
    const int textColours = depth == Depth::Sixteen ? 16 : 8;
    if (depth != Depth::None) {
        for (int bg = 0; bg < 8; ++bg) {
            for (int fg = 0; fg < textColours; ++fg) {
                const short fore = static_cast<short>(kCursesColour[fg & 7] + (fg & 8));
                init_pair(static_cast<short>(1 + bg * textColours + fg), fore, kCursesColour[bg]);
            }
        }
    }
    for (int a = 0; a < 256; ++a) {
        const int fg = a & 0x0F, bg = (a >> 4) & 0x07;
        CellLook& look = looks_[a];
        look.attrs = (a & 0x80) ? A_BLINK : A_NORMAL;
        if (depth == Depth::Sixteen) {
            look.pair = static_cast<short>(1 + bg * 16 + fg);
        } else {
            if (fg & 8) look.attrs |= A_BOLD;
            if (depth == Depth::Eight) look.pair = static_cast<short>(1 + bg * 8 + (fg & 7));
            else if (bg != 0) look.attrs |= A_REVERSE;
        }
    }
}

}  // namespace console::detail
