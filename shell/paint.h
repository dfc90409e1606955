// Positioned, coloured output on the virtual screen: the shell's only way
// of drawing.
//
// Every routine takes absolute screen coordinates (column 1..80, row 1..25)
// and clips at the right edge; the window area's own coordinates (y 1..23)
// are turned into screen rows with areaRow. Text is internal (Latin-1) and
// goes through Screen::write, so a byte shows exactly as it does for every
// other program; the few bytes write would take as cursor moves (CR, LF,
// BS, BEL) show their code page 437 glyph, as the old direct screen writes
// did.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/screen.h"

namespace shell {

constexpr int areaRow(int y) { return y + 1; }

// The attribute of a text colour on a background, by the screen's rule
// (background: low three bits; text above 15: low four bits, blinking).
std::uint8_t colours(console::Screen& s, int text, int background);

void putText(console::Screen& s, int col, int row, std::string_view internal, std::uint8_t attr);
void putGlyph(console::Screen& s, int col, int row, std::uint8_t cp437, std::uint8_t attr);
void putGlyphRun(console::Screen& s, int col, int row, std::uint8_t cp437, int count, std::uint8_t attr);
// A UTF-8 literal with characters beyond Latin-1 (box drawing, arrows),
// each shown as the character it is.
void putUtf8(console::Screen& s, int col, int row, std::string_view utf8, std::uint8_t attr);
// Spaces in `attr` over the rectangle.
void fillRect(console::Screen& s, int col1, int row1, int col2, int row2, std::uint8_t attr);

// A double-line frame ╔═╗ ║ ║ ╚═╝ with the inside cleared.
void drawDoubleFrame(console::Screen& s, int col1, int row1, int col2, int row2, std::uint8_t frameAttr,
                     std::uint8_t insideAttr);

// A UTF-8 literal as internal text.
std::string internal(std::string_view utf8);

// Places the visible cursor at a cell (the dialogs), or hides it.
void showCursorAt(console::Screen& s, int col, int row);
void hideCursor(console::Screen& s);

}  // namespace shell
