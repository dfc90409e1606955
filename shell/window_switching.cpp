// Window switching draws only the two windows concerned; zoom and the
// presentation window change the stacking, so they redraw everything.
#include "shell/window_switching.h"

#include <algorithm>
#include <utility>

#include "shell/window_drawing.h"

namespace shell {

namespace {

// Walks the window ring from the current one to the next visible window, redrawing only the window
// left and the one reached. The loop tries each window once at most, so when no other is visible
// it comes back to the start.
void stepWindow(Shell& shell, int direction) {
    ShellState& st = shell.state;
    st.cycleDirection = direction;
    drawWindow(shell, st.currentWindow, false);
    for (int i = 0; i < st.windowCount; ++i) {
        // Windows count from 1, so the modulo works on the number less one. With four windows,
        // stepping back from 1 gives (0 - 1 + 4) % 4 + 1 = 4.
        st.currentWindow = (st.currentWindow - 1 + direction + st.windowCount) % st.windowCount + 1;
        if (shell.windows[st.currentWindow].visible) break;
    }
    drawWindow(shell, st.currentWindow, true);
}

}  // namespace

void activate(Shell& shell, int n) {
    // Cleared before currentWindow changes, and set last, so activating the current window again
    // leaves it active.
    shell.current().active = false;
    shell.state.currentWindow = n;
    shell.windows[n].active = true;
}

void nextWindow(Shell& shell) { stepWindow(shell, +1); }

void prevWindow(Shell& shell) { stepWindow(shell, -1); }

void zoom(Shell& shell) {
    ShellWindow& w = shell.current();
    // The swap keeps the other rectangle, so a second zoom restores it.
    std::swap(w.rect, w.zoomRect);
    if (w.innerHeight() < w.barRow) w.barRow = w.innerHeight();
    w.updateLineNo();
    redrawAll(shell);
}

void showPresentation(Shell& shell) {
    ShellWindow& presentation = shell.windows[kPresentationWindow];
    if (presentation.visible) return;
    presentation.visible = true;
    activate(shell, kPresentationWindow);
    redrawAll(shell);
}

void hidePresentation(Shell& shell) {
    ShellWindow& presentation = shell.windows[kPresentationWindow];
    if (!presentation.visible) return;
    presentation.visible = false;
    activate(shell, 1);
    redrawAll(shell);
}

}  // namespace shell
