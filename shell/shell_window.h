// The shell's text windows: one record per window, a table of seven.
//
// A window views one text file through a buffer of at most 100 lines that
// slides over the file by halves, so what the student sees (the lines, their
// numbers, the moments the buffer slides) does not depend on the file's
// length. Windows 1 to 6 are the desktop; window 7 serves only the usage
// screen. Every operation on a window keeps the invariant
//     lineNo = lastRead - count + top + barRow - 1
// (the absolute number of the line under the bar). Line numbers are kept
// wide: a trace of millions of lines is numbered truly, not modulo 65536.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/line_source.h"

namespace shell {

constexpr int kBufferSlots = 100;
constexpr int kSlideStep = 50;         // the buffer slides by halves
constexpr int kNameWidth = 30;         // titles are cut to this
constexpr int kFirstColumnMax = 255;   // leftCol stays within 1..255
constexpr int kDesktopWindows = 6;
constexpr int kUsageWindow = 7;

// A rectangle in window-area coordinates: x 1..80, y 1..23 (y 1 is screen
// row 2).
struct AreaRect {
    int x1 = 1, y1 = 1, x2 = 79, y2 = 23;
    bool operator==(const AreaRect&) const = default;
};

constexpr AreaRect kFullArea{1, 1, 79, 23};

struct ShellWindow {
    std::string fileName;           // file shown, as named (kept whole: it is reopened by it)
    std::int64_t lineNo = 1;        // absolute number of the line under the bar
    bool visible = false;           // takes part in drawing and cycling
    AreaRect rect;                  // frame rectangle
    AreaRect zoomRect = kFullArea;  // the other rectangle F5 swaps in
    bool active = false;            // double frame, bar and line number
    std::string title;              // text of the top frame (internal), at most 30 characters
    std::vector<std::string> lines; // the buffer: slots 1..count are lines[0..count-1]
    int count = 0;                  // valid slots, 0..100
    std::int64_t lastRead = 0;      // absolute number of the last line in the buffer
    int top = 1;                    // slot shown on the first inner row
    bool atEof = true;              // the file has no line after lastRead
    int leftCol = 1;                // first character column shown, 1..255
    int barRow = 1;                 // inner row of the bar, 1..h
    std::uint8_t contour = 0;       // background of the frame
    std::uint8_t fond = 0;          // background of the text rows
    std::uint8_t texte = 15;        // colour of the text and of the frame characters
    std::uint8_t barre = 0;         // background of the bar row
    LineSource source;              // where the lines come from, with its line index
    std::uint64_t drawnAt = 0;      // when last drawn whole (ShellState::windowsDrawn)

    int innerHeight() const { return rect.y2 - rect.y1 - 1; }
    int innerWidth() const { return rect.x2 - rect.x1 - 1; }
    // The line in slot `slot` (1..count), or an empty one.
    const std::string& slot(int slot) const;
    std::int64_t firstLineInBuffer() const { return lastRead - count + 1; }
    // The invariant, recomputed after every change of the view.
    void updateLineNo() { lineNo = lastRead - count + top + barRow - 1; }
};

// Windows 1..7, indexed from 1.
class WindowTable {
public:
    ShellWindow& operator[](int n) { return windows_[static_cast<std::size_t>(n)]; }
    const ShellWindow& operator[](int n) const { return windows_[static_cast<std::size_t>(n)]; }

private:
    std::array<ShellWindow, kUsageWindow + 1> windows_;  // slot 0 unused
};

}  // namespace shell
