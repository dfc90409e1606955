// Clicks and the wheel over the windows and the key bar.
#include "shell/mouse.h"

#include "shell/key_bars.h"
#include "shell/paint.h"
#include "shell/viewing_keys.h"
#include "shell/window_drawing.h"
#include "shell/window_switching.h"

namespace shell {

namespace {

constexpr int kWheelLines = 3;
constexpr int kKeyBarRow = console::kScreenHeight;

bool contains(const AreaRect& r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }

void bringToFront(Shell& shell, int n) {
    if (n == shell.state.currentWindow) return;
    drawWindow(shell, shell.state.currentWindow, false);
    activate(shell, n);
    drawWindow(shell, n, true);
}

}  // namespace

int windowAt(const Shell& shell, int x, int y) {
    const ShellState& st = shell.state;
    // The current window is in front; below it, the one drawn last.
    const auto under = [&](int n) { return shell.windows[n].visible && contains(shell.windows[n].rect, x, y); };
    if (under(st.currentWindow)) return st.currentWindow;
    int found = 0;
    for (int n = 1; n <= st.windowCount; ++n)
        if (under(n) && (found == 0 || shell.windows[n].drawnAt > shell.windows[found].drawnAt)) found = n;
    return found;
}

std::optional<console::Key> handleMouse(Shell& shell, const console::MouseReport& report) {
    if (report.row == kKeyBarRow) {
        if (report.pressed && !report.motion && report.buttons == console::mouse::kLeft)
            return keyBarKeyAt(KeyBar::Main, report.col);
        return std::nullopt;
    }
    const int n = windowAt(shell, report.col, report.row - 1);  // the window area starts on row 2
    if (n == 0) return std::nullopt;
    if (report.wheel != 0) {
        // A window behind another would scroll over it: it comes in front first.
        bringToFront(shell, n);
        reportViewError(shell, n, scrollView(shell, n, report.wheel * kWheelLines), KeyBar::Main);
    } else if (report.pressed && !report.motion && report.buttons == console::mouse::kLeft) {
        bringToFront(shell, n);
    }
    return std::nullopt;
}

}  // namespace shell
