// Moving and resizing repaint only what changed. The current window is on
// top of the others, so drawing it whole at its new rectangle gives the
// same cells as drawing only its changed edge; the row or column it leaves
// is blanked and then repainted by every other visible window, taken in
// cycle order from the current one in the direction of the last switch,
// each drawn as it is (inactive) in those cells only.
#include "shell/window_management.h"

#include "shell/clock.h"
#include "shell/help_pages.h"
#include "shell/key_bars.h"
#include "shell/menu.h"
#include "shell/shell_keys.h"
#include "shell/window_drawing.h"
#include "shell/window_switching.h"

namespace shell {

namespace {

constexpr int kMinInnerSpan = 3;  // y2 - y1 at which Up moves instead of shrinking
constexpr int kMinWidthSpan = 8;  // x2 - x1 at which Left moves instead of shrinking
constexpr int kLastColumn = 79, kLastRow = 23;

bool moveBy(AreaRect& r, int dx, int dy) {
    const AreaRect moved{r.x1 + dx, r.y1 + dy, r.x2 + dx, r.y2 + dy};
    if (moved.x1 < 1 || moved.y1 < 1 || moved.x2 > kLastColumn || moved.y2 > kLastRow) return false;
    r = moved;
    return true;
}

// Applies one sizing or moving key; false when nothing changes.
bool applyKey(ShellWindow& w, std::uint8_t scan) {
    namespace k = console::keys;
    AreaRect& r = w.rect;
    switch (scan) {
        case k::kUp:
            if (r.y2 - r.y1 <= kMinInnerSpan) return moveBy(r, 0, -1);
            if (w.barRow == w.innerHeight()) --w.barRow;
            --r.y2;
            return true;
        case k::kDown:
            if (r.y2 >= kLastRow) return false;
            ++r.y2;
            return true;
        case k::kRight:
            if (r.x2 >= kLastColumn) return false;
            ++r.x2;
            return true;
        case k::kLeft:
            if (r.x2 - r.x1 <= kMinWidthSpan) return moveBy(r, -1, 0);
            --r.x2;
            return true;
        case k::kCtrlRight: return moveBy(r, 1, 0);
        case k::kCtrlLeft: return moveBy(r, -1, 0);
        // Ctrl-↑ and Ctrl-↓, as the key bar says, beside the old keys.
        case k::kCtrlPgUp:
        case k::kCtrlUp: return moveBy(r, 0, -1);
        case k::kCtrlPgDn:
        case k::kCtrlDown: return moveBy(r, 0, 1);
        default: return false;
    }
}

// The cells of `before` that `after` no longer covers: one row or column.
AreaRect vacated(const AreaRect& before, const AreaRect& after) {
    AreaRect strip = before;
    if (after.x1 > before.x1) strip.x2 = after.x1 - 1;
    else if (after.x2 < before.x2) strip.x1 = after.x2 + 1;
    else if (after.y1 > before.y1) strip.y2 = after.y1 - 1;
    else if (after.y2 < before.y2) strip.y1 = after.y2 + 1;
    else strip = AreaRect{0, 0, -1, -1};
    return strip;
}

void repaintAfterChange(Shell& shell, const AreaRect& before) {
    ShellState& st = shell.state;
    ShellWindow& w = shell.current();
    w.updateLineNo();
    const AreaRect strip = vacated(before, w.rect);
    const bool uncovered = strip.x1 <= strip.x2 && strip.y1 <= strip.y2;
    if (uncovered) blankStrip(shell, strip);
    drawWindow(shell, st.currentWindow, true);
    if (!uncovered) return;
    int n = st.currentWindow;
    for (int i = 1; i < st.windowCount; ++i) {
        n = (n - 1 + st.cycleDirection + st.windowCount) % st.windowCount + 1;
        if (shell.windows[n].visible) repaintStrip(shell, n, strip);
    }
}

// The keys of the main loop that also work here; false for any other.
bool sharedKey(Shell& shell, std::uint8_t scan) {
    namespace k = shell::keys;
    switch (scan) {
        case k::kF1:
            showHelpPages(shell);
            showKeyBar(shell, KeyBar::Windows);
            redrawAll(shell);
            return true;
        case k::kF3: showPresentation(shell); return true;
        case k::kAltF3: hidePresentation(shell); return true;
        case k::kF5: zoom(shell); return true;
        case k::kF6: nextWindow(shell); return true;
        case k::kShiftF6: prevWindow(shell); return true;
        case k::kF7: showClock(shell); return true;
        case k::kF10:
            runMenu(shell);
            showKeyBar(shell, KeyBar::Windows);
            return true;
        default: return false;
    }
}

}  // namespace

void manageWindows(Shell& shell) {
    showKeyBar(shell, KeyBar::Windows);
    for (;;) {
        const console::Key key = shell.readKey();
        if (!key.extended()) {
            if (key.ch == console::keys::kEsc) return;
            continue;
        }
        if (sharedKey(shell, key.scan)) continue;
        const AreaRect before = shell.current().rect;
        if (applyKey(shell.current(), key.scan)) repaintAfterChange(shell, before);
    }
}

}  // namespace shell
