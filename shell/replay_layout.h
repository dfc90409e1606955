// Where the replay view puts things on the 80 x 25 screen.
//
// The view owns the whole screen: the status line on row 1, five framed
// panes over rows 2 to 24, its key bar on row 25. The source, the trace of
// the step and the output are stacked on the left, where lines are long;
// the variables and the call stack, short lines, on the right. Everything
// is cut at its pane's edge, nothing wraps.
#pragma once

namespace shell::replay_layout {

// A pane's frame, in screen coordinates, inclusive.
struct Pane {
    int x1, y1, x2, y2;
    constexpr int rows() const { return y2 - y1 - 1; }
    constexpr int width() const { return x2 - x1 - 1; }
    // The inner row (1..rows) at a screen cell, or 0 outside the inside.
    constexpr int innerRowAt(int col, int row) const {
        return (col > x1 && col < x2 && row > y1 && row < y2) ? row - y1 : 0;
    }
};

constexpr int kStatusRow = 1;
constexpr int kKeyBarRow = 25;

constexpr Pane kSource{1, 2, 52, 13};
constexpr Pane kTrace{1, 14, 52, 19};
constexpr Pane kOutput{1, 20, 52, 24};
constexpr Pane kVariables{53, 2, 80, 17};
constexpr Pane kStack{53, 18, 80, 24};

// The status line's message starts at least here, after the status.
constexpr int kMessageColumn = 42;

}  // namespace shell::replay_layout
