// The virtual text screen every program draws on: 80 x 25 cells, or more
// for a program that takes the whole of a larger terminal (the editor).
//
// Programs never talk to the terminal: they write into this screen through a
// current text window (a rectangle to which positions are relative, with
// writing that wraps at its right edge and scrolls at its bottom), and a
// backend (interactive or headless, see terminal.h) shows the screen when it
// is worth it. Text handed to `write` is internal text: one byte per
// character, Latin-1, the byte being the Unicode code point. Graphic
// characters of the old screen's character set (frames, arrows) are put with
// `putGlyph`, which maps a code page 437 code to its Unicode character.
//
// Writing follows the old CRT unit: a character written in the window's
// last column moves the cursor to the start of the next row, and one written
// on the last row scrolls the window, with one exception: after the
// bottom-right cell of the window the cursor stays on that cell and the
// scroll waits for the next character (a line feed scrolls then too, a
// carriage return or a cursor move cancels it). So a frame or a status line
// may fill the last cell without the screen scrolling away under it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace console {

constexpr int kScreenWidth = 80;
constexpr int kScreenHeight = 25;

// attribute: bits 0-3 text colour, bits 4-6 background, bit 7 blink.
struct Cell {
    char32_t ch = U' ';
    std::uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

// Whether a character can stand in a cell: not a control character (C0,
// DEL, C1), not a surrogate, not beyond Unicode. Others become '?'.
bool isDisplayable(char32_t ch);

struct Rect {
    int x1 = 1, y1 = 1, x2 = kScreenWidth, y2 = kScreenHeight;  // absolute, inclusive, from 1
};

class Screen {
public:
    Screen();

    // Its size in cells: kScreenWidth x kScreenHeight unless resized.
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // A new size (at least 80 x 25): what was drawn stays where it fits, the
    // rest is blank; a text window that no longer fits becomes the whole
    // screen.
    void resize(int columns, int rows);

    // Text window, in absolute screen coordinates; a rectangle that does not
    // fit the screen is ignored, as the old system did. Moves the cursor to
    // the window's top-left.
    void window(int x1, int y1, int x2, int y2);
    Rect currentWindow() const { return win_; }

    // Cursor, relative to the current window, from 1. Positions outside the
    // window are ignored.
    void gotoXY(int x, int y);
    int whereX() const { return curX_; }
    int whereY() const { return curY_; }

    // 0..15 text colour; above 15 the low four bits and blinking.
    void textColor(int colour);
    // The low three bits of the number.
    void textBackground(int colour);
    std::uint8_t attribute() const { return attr_; }
    void setAttribute(std::uint8_t attr) { attr_ = attr; }

    // Writes internal (Latin-1) text at the cursor, wrapping and scrolling in
    // the window. CR and LF move the cursor as on the old screen (LF one row
    // down in the same column), BS one cell left within the row, BEL does
    // nothing; the other control bytes (0-31, 127) show their code page 437
    // glyph as the old screen did, bytes 128-159 (no Latin-1 character) show
    // '?', and the others their Latin-1 character.
    void write(std::string_view latin1);
    void writeLine(std::string_view latin1);  // write, then CR LF
    // One character of code page 437 (box drawing, arrows ...).
    void putGlyph(std::uint8_t cp437);
    // One Unicode character, as is ('?' for one that is not displayable).
    void putChar(char32_t ch);

    void clrScr();  // clears the window with the current attribute, cursor to (1, 1)
    void clrEol();  // clears from the cursor to the window's right edge

    const Cell& cell(int col, int row) const;  // absolute, from 1
    void setCell(int col, int row, Cell c);    // absolute, from 1; ignored outside

    // Cursor in absolute coordinates, for the backend.
    int cursorCol() const { return win_.x1 + curX_ - 1; }
    int cursorRow() const { return win_.y1 + curY_ - 1; }
    bool cursorVisible() const { return cursorVisible_; }
    void setCursorVisible(bool on) {
        if (on != cursorVisible_) touch();
        cursorVisible_ = on;
    }

    // Bumped on every change, so a backend can tell whether to redraw.
    std::uint64_t generation() const { return generation_; }

    // Its lines (25 of 80 characters unless resized), UTF-8, each ending
    // with LF: what the screen dump file holds.
    std::string textDump() const;

    // The whole image (cells, window, cursor, attribute) as bytes, to hand
    // the screen to a child program and take it back: a versioned fixed-size
    // record with a checksum, of the top-left 80 x 25 cells.
    std::string serialize() const;
    bool deserialize(std::string_view bytes);  // false, and no change, on a bad image

private:
    int width() const { return win_.x2 - win_.x1 + 1; }
    int height() const { return win_.y2 - win_.y1 + 1; }
    bool validRect(int x1, int y1, int x2, int y2) const;
    Cell& at(int col, int row) { return cells_[static_cast<std::size_t>((row - 1) * columns_ + (col - 1))]; }
    const Cell& at(int col, int row) const {
        return cells_[static_cast<std::size_t>((row - 1) * columns_ + (col - 1))];
    }
    void putDisplayable(char32_t ch);
    void carriageReturn();
    void lineFeed();
    void backspace();
    void scrollUp();
    void fill(int col1, int row1, int col2, int row2);
    void touch() { ++generation_; }

    int columns_ = kScreenWidth, rows_ = kScreenHeight;
    std::vector<Cell> cells_;  // row by row
    Rect win_;
    int curX_ = 1, curY_ = 1;
    std::uint8_t attr_ = 0x07;
    bool pendingWrap_ = false;  // cursor on the bottom-right cell, scroll deferred
    bool cursorVisible_ = true;
    std::uint64_t generation_ = 0;
};

}  // namespace console
