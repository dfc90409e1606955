// Drawing through one-row text windows: a piece of text is written into a
// window exactly as wide as what fits, so nothing wraps or scrolls.
#include "shell/paint.h"

#include <algorithm>

#include "console/encoding.h"
#include "console/utf8.h"

namespace shell {

namespace {

// Code page 437 codes, to be drawn with putGlyph. Sent through write as Latin-1 they would be
// letters: 201 is É.
constexpr std::uint8_t kTopLeft = 201, kHorizontal = 205, kTopRight = 187;
constexpr std::uint8_t kVertical = 186, kBottomLeft = 200, kBottomRight = 188;

bool takenAsCursorMove(std::uint8_t byte) { return byte == '\r' || byte == '\n' || byte == '\b' || byte == '\a'; }

// Opens a one-row window from (col, row) to the right edge; false off screen.
bool openRow(console::Screen& s, int col, int row, std::uint8_t attr) {
    // Refusing a start off the screen also assures the callers that at least one column is left
    // from `col` to the edge.
    if (col < 1 || col > console::kScreenWidth || row < 1 || row > console::kScreenHeight) return false;
    // The window and the attribute stay set after the drawing; code that needs the whole screen
    // must set its window again, as showCursorAt does.
    s.window(col, row, console::kScreenWidth, row);
    s.setAttribute(attr);
    return true;
}

}  // namespace

// Lets the screen work out the attribute through its own colour setters, then puts the previous
// one back, so that asking for a colour changes nothing.
std::uint8_t colours(console::Screen& s, int text, int background) {
    const std::uint8_t saved = s.attribute();
    s.textColor(text);
    s.textBackground(background);
    const std::uint8_t attr = s.attribute();
    s.setAttribute(saved);
    return attr;
}

void putText(console::Screen& s, int col, int row, std::string_view text, std::uint8_t attr) {
    if (!openRow(s, col, row, attr)) return;
    // Cuts the text to the columns left: from column 75, six characters fit. Anything longer would
    // wrap or scroll inside the one-row window.
    text = text.substr(0, static_cast<std::size_t>(console::kScreenWidth - col + 1));
    for (char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (takenAsCursorMove(byte)) s.putGlyph(byte);
        else s.write(std::string_view(&c, 1));
    }
}

void putGlyph(console::Screen& s, int col, int row, std::uint8_t cp437, std::uint8_t attr) {
    if (openRow(s, col, row, attr)) s.putGlyph(cp437);
}

void putGlyphRun(console::Screen& s, int col, int row, std::uint8_t cp437, int count, std::uint8_t attr) {
    if (!openRow(s, col, row, attr)) return;
    // A zero or negative count draws nothing, which drawDoubleFrame relies on for a frame with no
    // inner columns.
    count = std::min(count, console::kScreenWidth - col + 1);
    for (int i = 0; i < count; ++i) s.putGlyph(cp437);
}

void putUtf8(console::Screen& s, int col, int row, std::string_view utf8, std::uint8_t attr) {
    if (!openRow(s, col, row, attr)) return;
    // Room is counted in characters, not bytes, since each sequence fills one cell.
    int room = console::kScreenWidth - col + 1;
    for (std::size_t pos = 0; pos < utf8.size() && room > 0; --room) {
        const auto lead = static_cast<std::uint8_t>(utf8[pos]);
        // At least 1, so that `pos` moves on whatever the lead byte is.
        const int length = std::max(console::utf8::sequenceLength(lead), 1);
        char32_t cp = console::utf8::leadBits(lead, length);
        // Each following byte adds its low six bits: E2 95 90 goes from 2 to 0x95 to 0x2550, the ═
        // character. The test on the size stops a sequence cut short at the end of the text from
        // being read past it.
        for (int i = 1; i < length && pos + static_cast<std::size_t>(i) < utf8.size(); ++i)
            cp = (cp << 6) | (static_cast<std::uint8_t>(utf8[pos + static_cast<std::size_t>(i)]) & 0x3F);
        s.putChar(cp);
        pos += static_cast<std::size_t>(length);
    }
}

void fillRect(console::Screen& s, int col1, int row1, int col2, int row2, std::uint8_t attr) {
    col1 = std::max(col1, 1);
    col2 = std::min(col2, console::kScreenWidth);
    // Must come before the width is computed: a negative width cast to `std::size_t` would ask for
    // a gigantic string.
    if (col1 > col2) return;
    for (int row = std::max(row1, 1); row <= std::min(row2, console::kScreenHeight); ++row)
        putText(s, col1, row, std::string(static_cast<std::size_t>(col2 - col1 + 1), ' '), attr);
}

void drawDoubleFrame(console::Screen& s, int col1, int row1, int col2, int row2, std::uint8_t frameAttr,
                     std::uint8_t insideAttr) {
    // The columns strictly between the two sides: 77 for a frame from column 1 to 79.
    const int inner = col2 - col1 - 1;
    putGlyph(s, col1, row1, kTopLeft, frameAttr);
    putGlyphRun(s, col1 + 1, row1, kHorizontal, inner, frameAttr);
    putGlyph(s, col2, row1, kTopRight, frameAttr);
    for (int row = row1 + 1; row < row2; ++row) {
        putGlyph(s, col1, row, kVertical, frameAttr);
        fillRect(s, col1 + 1, row, col2 - 1, row, insideAttr);
        putGlyph(s, col2, row, kVertical, frameAttr);
    }
    putGlyph(s, col1, row2, kBottomLeft, frameAttr);
    putGlyphRun(s, col1 + 1, row2, kHorizontal, inner, frameAttr);
    putGlyph(s, col2, row2, kBottomRight, frameAttr);
}

std::string internal(std::string_view utf8) { return console::toInternal(utf8); }

void showCursorAt(console::Screen& s, int col, int row) {
    // Drawing leaves a one-row window behind, so the full screen is restored first for `col` and
    // `row` to be screen coordinates.
    s.window(1, 1, console::kScreenWidth, console::kScreenHeight);
    s.gotoXY(col, row);
    s.setCursorVisible(true);
}

void hideCursor(console::Screen& s) { s.setCursorVisible(false); }

}  // namespace shell
