// The text-window model of the virtual screen: the old CRT unit's Window,
// GotoXY, TextColor, TextBackground, ClrScr, ClrEol and Write.
//
// Everything is clipped to the current window; positions outside it and
// windows that do not fit the screen are ignored rather than corrected, as
// the old unit did, so a drawing routine with a bad coordinate leaves the
// screen as it was instead of scribbling elsewhere.
#include "console/screen.h"

#include <algorithm>

#include "console/encoding.h"

namespace console {

namespace {

// Keeps a grid of character cells and a cursor that moves inside a window of it. Text, glyphs and
// single characters all end in putDisplayable, which stores a cell with the current attribute,
// advances the cursor and scrolls when needed. The cursor is held relative to the window, while
// cells are reached by absolute position, so cursorCol and cursorRow convert between them. Changes
// to cells or cursor raise the generation through touch.
constexpr std::uint8_t kBackgroundBits = 0x70, kBlinkBit = 0x80, kColourBits = 0x0F;
constexpr char32_t kReplacement = U'?';

// What a byte of internal text shows on the screen.
char32_t shownCharacter(std::uint8_t byte) {
    if (byte < 0x20 || byte == 0x7F) return cp437ToUnicode(byte);
    if (byte >= 0x80 && byte <= 0x9F) return kReplacement;
    return byte;
}

}  // namespace

bool isDisplayable(char32_t ch) {
    if (ch < 0x20 || (ch >= 0x7F && ch <= 0x9F)) return false;
    if (ch >= 0xD800 && ch <= 0xDFFF) return false;
    return ch <= 0x10FFFF;
}

Screen::Screen() : cells_(static_cast<std::size_t>(kScreenWidth * kScreenHeight)) {}

bool Screen::validRect(int x1, int y1, int x2, int y2) const {
    return x1 >= 1 && y1 >= 1 && x2 <= columns_ && y2 <= rows_ && x1 <= x2 && y1 <= y2;
}

void Screen::resize(int columns, int rows) {
    columns = std::max(columns, kScreenWidth);
    rows = std::max(rows, kScreenHeight);
    if (columns == columns_ && rows == rows_) return;
    std::vector<Cell> next(static_cast<std::size_t>(columns * rows));
    // The copy must run before columns_ changes, because at() still indexes by the old width while
    // next uses the new one. Growing from 80 to 100 columns moves the cell at column 1, row 2 from
    // index 80 to 100.
    for (int row = 1; row <= std::min(rows, rows_); ++row)
        for (int col = 1; col <= std::min(columns, columns_); ++col)
            next[static_cast<std::size_t>((row - 1) * columns + (col - 1))] = at(col, row);
    cells_ = std::move(next);
    columns_ = columns;
    rows_ = rows;
    // A window that still fits keeps its bounds, cursor and waiting scroll, so growing the screen
    // does not widen it.
    if (!validRect(win_.x1, win_.y1, win_.x2, win_.y2)) {
        win_ = Rect{1, 1, columns_, rows_};
        curX_ = curY_ = 1;
        pendingWrap_ = false;
    }
    touch();
}

void Screen::window(int x1, int y1, int x2, int y2) {
    if (!validRect(x1, y1, x2, y2)) return;
    win_ = Rect{x1, y1, x2, y2};
    curX_ = curY_ = 1;
    pendingWrap_ = false;
    touch();
}

void Screen::gotoXY(int x, int y) {
    if (x < 1 || y < 1 || x > width() || y > height()) return;
    curX_ = x;
    curY_ = y;
    pendingWrap_ = false;
    touch();
}

void Screen::textColor(int colour) {
    const auto c = static_cast<std::uint8_t>(colour & 0xFF);  // a byte, as the old parameter was
    // With attribute 0x07, colour 20 (0x14) gives text colour 4 plus blink, 0x84. Colour 257 was
    // cut to 1 above, so it does not blink.
    attr_ = static_cast<std::uint8_t>((attr_ & kBackgroundBits) | (c & kColourBits) | (c > 15 ? kBlinkBit : 0));
}

void Screen::textBackground(int colour) {
    const auto c = static_cast<std::uint8_t>(colour & 0x07);
    // Text colour and blink are kept: from 0x07, background 9 is cut to 1 and gives 0x17.
    attr_ = static_cast<std::uint8_t>((attr_ & (kBlinkBit | kColourBits)) | (c << 4));
}

void Screen::write(std::string_view latin1) {
    for (char c : latin1) {
        const auto byte = static_cast<std::uint8_t>(c);
        switch (byte) {
            case '\r': carriageReturn(); break;
            case '\n': lineFeed(); break;
            case '\b': backspace(); break;
            case '\a': break;
            default: putDisplayable(shownCharacter(byte)); break;
        }
    }
}

void Screen::writeLine(std::string_view latin1) {
    write(latin1);
    write("\r\n");
}

// No code acts as a control here: 13 draws a character, where write would return the cursor.
void Screen::putGlyph(std::uint8_t cp437) { putDisplayable(cp437ToUnicode(cp437)); }

void Screen::putChar(char32_t ch) { putDisplayable(isDisplayable(ch) ? ch : kReplacement); }

void Screen::putDisplayable(char32_t ch) {
    // The scroll left over from the bottom-right cell happens now, so the new character lands at
    // the start of the emptied last row.
    if (pendingWrap_) {
        pendingWrap_ = false;
        curX_ = 1;
        scrollUp();
    }
    at(cursorCol(), cursorRow()) = Cell{ch, attr_};
    if (curX_ < width()) {
        ++curX_;
    } else if (curY_ < height()) {
        curX_ = 1;
        ++curY_;
    } else {
        pendingWrap_ = true;
    }
    touch();
}

void Screen::carriageReturn() {
    curX_ = 1;
    pendingWrap_ = false;
    touch();
}

// Clearing the flag first means one scroll, not two, when the last cell was just filled. The
// column is kept.
void Screen::lineFeed() {
    pendingWrap_ = false;
    if (curY_ < height()) ++curY_;
    else scrollUp();
    touch();
}

// Only the cursor moves: the character stays, and column 1 does not go back to the row above.
void Screen::backspace() {
    pendingWrap_ = false;
    if (curX_ > 1) --curX_;
    touch();
}

// Rows are copied from the top down, so each is read before it is overwritten. In a window of one
// row nothing is copied and the row is just blanked.
void Screen::scrollUp() {
    for (int row = win_.y1; row < win_.y2; ++row)
        for (int col = win_.x1; col <= win_.x2; ++col) at(col, row) = at(col, row + 1);
    fill(win_.x1, win_.y2, win_.x2, win_.y2);
}

// Takes absolute, inclusive bounds. The blanks carry the current attribute, so cleared areas take
// the current background.
void Screen::fill(int col1, int row1, int col2, int row2) {
    for (int row = row1; row <= row2; ++row)
        for (int col = col1; col <= col2; ++col) at(col, row) = Cell{U' ', attr_};
    touch();
}

void Screen::clrScr() {
    fill(win_.x1, win_.y1, win_.x2, win_.y2);
    curX_ = curY_ = 1;
    pendingWrap_ = false;
}

// The cursor's own cell is cleared too, and the cursor does not move.
void Screen::clrEol() { fill(cursorCol(), cursorRow(), win_.x2, cursorRow()); }

const Cell& Screen::cell(int col, int row) const {
    // Static, so the reference returned for an outside position stays valid. A reference to a real
    // cell points into cells_, which resize replaces.
    static const Cell kOutside{};
    if (col < 1 || row < 1 || col > columns_ || row > rows_) return kOutside;
    return at(col, row);
}

void Screen::setCell(int col, int row, Cell c) {
    if (col < 1 || row < 1 || col > columns_ || row > rows_) return;
    if (!isDisplayable(c.ch)) c.ch = kReplacement;
    at(col, row) = c;
    touch();
}

}  // namespace console
