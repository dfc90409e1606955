// The box is drawn in the dialogs' white on blue, wide enough for the
// elements of a vector or the fields of a structure; lines longer than
// the box are cut.
#include "shell/replay_value_box.h"

#include <algorithm>

#include "shell/key_bars.h"
#include "shell/paint.h"
#include "shell/replay_paint.h"
#include "shell/shell_keys.h"

namespace shell {

namespace {

constexpr int kX1 = 8, kY1 = 4, kX2 = 73, kY2 = 22;  // screen coordinates
// The frame takes one row and one column on each side, which leaves 17 rows of 64 columns for the
// text.
constexpr int kRows = kY2 - kY1 - 1, kWidth = kX2 - kX1 - 1;
constexpr int kWhite = 15, kBlue = 1;

void drawBox(Shell& shell, const std::string& name, const std::vector<std::string>& lines, int top) {
    console::Screen& s = shell.screen;
    const std::uint8_t attr = colours(s, kWhite, kBlue);
    drawReplayFrame(shell, kX1, kY1, kX2, kY2, name, true, attr, attr);
    for (int i = 0; i < kRows && top + i < static_cast<int>(lines.size()); ++i) {
        // The cut comes after the conversion, so it cannot split a UTF-8 sequence of the record.
        std::string text = screenText(lines[static_cast<std::size_t>(top + i)]);
        if (static_cast<int>(text.size()) > kWidth) text.resize(kWidth);
        putText(s, kX1 + 1, kY1 + 1 + i, text, attr);
    }
    // Line numbers are shown from 1 and held to the line count: 40 lines with `top` at 17 give "
    // 18-34/40 ", and an empty value gives " 0-0/0 ".
    const std::string where = ' ' + std::to_string(std::min<std::size_t>(lines.size(), static_cast<std::size_t>(top) + 1)) +
                              "-" + std::to_string(std::min<std::size_t>(lines.size(), static_cast<std::size_t>(top + kRows))) +
                              "/" + std::to_string(lines.size()) + ' ';
    // Written over the bottom border, so it must follow the frame; the last border cell and the
    // corner stay visible on its right.
    putText(s, kX2 - 1 - static_cast<int>(where.size()), kY2, where, attr);
}

}  // namespace

// The key moves `top` freely and the final clamp brings it back: for 40 lines in 17 rows the last
// top is 23, so PgDn from 17 gives 34, then 23. When everything fits, the result is 0 for whatever
// key.
int scrolledTop(int top, int count, int rows, std::uint8_t scan) {
    const int last = std::max(0, count - rows);
    switch (scan) {
        case keys::kDown: top += 1; break;
        case keys::kUp: top -= 1; break;
        case keys::kPgDn: top += rows; break;
        case keys::kPgUp: top -= rows; break;
        case keys::kHome: top = 0; break;
        case keys::kEnd: top = last; break;
        default: break;
    }
    return std::clamp(top, 0, last);
}

void showFullValue(Shell& shell, const std::string& name, const std::vector<std::string>& lines) {
    int top = 0;
    showKeyBar(shell, KeyBar::ReplayValue);
    for (;;) {
        drawBox(shell, name, lines, top);
        const console::Key key = shell.readKey();
        // This is the only way out of the loop, apart from readKey ending the program when the
        // input ends.
        if (key == console::charKey(keys::kEsc)) return;
        if (key.extended()) top = scrolledTop(top, static_cast<int>(lines.size()), kRows, key.scan);
    }
}

}  // namespace shell
