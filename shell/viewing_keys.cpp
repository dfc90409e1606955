// Each viewing key changes the view by the viewer's rules and redraws only
// what changed: the two rows a bar move touches, or all inner rows, then
// the line number. A buffer slide that cannot reread the file leaves the
// window as it was; the failure is reported once the key is done.
#include "shell/viewing_keys.h"

#include <algorithm>
#include <cstdlib>

#include "shell/shell_errors.h"
#include "shell/view_buffer.h"
#include "shell/window_drawing.h"

namespace shell {

namespace {

// Both rows are drawn after barRow has changed, because drawing a row compares it with barRow: the
// old row loses the bar and the new one gets it.
void moveBar(Shell& shell, int n, int row) {
    ShellWindow& w = shell.windows[n];
    const int old = w.barRow;
    w.barRow = row;
    w.updateLineNo();
    drawRow(shell, n, old);
    drawRow(shell, n, row);
    drawLineNumber(shell, n);
}

void redrawRows(Shell& shell, int n, bool showBar) {
    shell.windows[n].updateLineNo();
    drawRows(shell, n, showBar);
}

using ViewingOperation = int (*)(Shell&, int);

struct ViewingKey {
    std::uint8_t scan;
    ViewingOperation run;
};

// The one list behind both isViewingKey and viewingKey, so a key added here is recognised and run
// alike.
constexpr ViewingKey kViewingKeys[] = {
    {console::keys::kDown, lineDown},       {console::keys::kUp, lineUp},
    {console::keys::kPgDn, pageDown},       {console::keys::kPgUp, pageUp},
    {console::keys::kHome, goStart},        {console::keys::kEnd, goEnd},
    {console::keys::kRight, scrollRight},   {console::keys::kLeft, scrollLeft},
    {console::keys::kCtrlHome, firstColumn},
    // The help page names Ctrl-← for the first column.
    {console::keys::kCtrlLeft, firstColumn},
};

}  // namespace

int lineDown(Shell& shell, int n) {
    ShellWindow& w = shell.windows[n];
    const int h = w.innerHeight();
    // The line below the bar is slot top + barRow. With 100 slots filled, top 80 and bar row 21 it
    // would be slot 101, so the buffer slides first and it becomes slot 51.
    const int err = !w.atEof && w.count < w.top + w.barRow ? slideForward(w) : 0;
    // Reached at the end of the file, with err 0, and after a failed slide, which left count as it
    // was.
    if (w.top + w.barRow > w.count) return err;
    if (w.barRow < h) {
        moveBar(shell, n, w.barRow + 1);
    } else {
        // On the last row the bar stays put and the text moves up under it.
        w.top = std::min(w.top + 1, w.count);
        redrawRows(shell, n, true);
    }
    return err;
}

int lineUp(Shell& shell, int n) {
    ShellWindow& w = shell.windows[n];
    // Only the very first slot needs earlier lines. The slide turns top 1 into 51, so the test
    // below no longer holds and the view steps up to 50.
    const int err = w.top == 1 && w.barRow == 1 && w.lastRead > w.count ? slideBack(w) : 0;
    if (w.top == 1 && w.barRow == 1) return err;
    if (w.barRow >= 2) {
        moveBar(shell, n, w.barRow - 1);
    } else {
        w.top = std::max(w.top - 1, 1);
        redrawRows(shell, n, true);
    }
    return err;
}

int pageDown(Shell& shell, int n) {
    ShellWindow& w = shell.windows[n];
    const int h = w.innerHeight();
    // The next page takes slots top + h to top + 2h - 1, so the buffer slides before top moves.
    // With 100 slots, h = 21 and top 64, the slide gives 14 and the page step 35.
    const int err = !w.atEof && w.count < w.top + 2 * h ? slideForward(w) : 0;
    if (w.top + h <= w.count) w.top += h;
    // The bar goes to the last filled row of the page: with 30 lines and h = 21, top becomes 22
    // and the bar row 9. Without a further page only the bar moves.
    w.barRow = std::min(w.count - w.top + 1, h);
    redrawRows(shell, n, true);
    return err;
}

int pageUp(Shell& shell, int n) {
    ShellWindow& w = shell.windows[n];
    const int h = w.innerHeight();
    int err = 0;
    if (w.top > h) {
        w.top -= h;
    } else if (w.lastRead > w.count) {
        err = slideBack(w);
        // The slide has added 50 to top, so the page step counts from there: top 10 becomes 60,
        // then 39 with h = 21.
        if (err == 0) w.top = w.top - h >= 1 ? w.top - h : 1;
    } else {
        w.top = 1;
    }
    w.barRow = 1;
    redrawRows(shell, n, true);
    return err;
}

int goStart(Shell& shell, int n) {
    const int err = reloadStart(shell.windows[n]);
    redrawRows(shell, n, true);
    return err;
}

int goEnd(Shell& shell, int n) {
    const int err = reloadEnd(shell.windows[n]);
    redrawRows(shell, n, true);
    return err;
}

int scrollRight(Shell& shell, int n) {
    ShellWindow& w = shell.windows[n];
    if (w.leftCol > kFirstColumnMax - 1) return 0;
    ++w.leftCol;
    // An empty window is redrawn without the bar, which redrawRows would otherwise put on its row.
    redrawRows(shell, n, w.count > 0);
    return 0;
}

int scrollLeft(Shell& shell, int n) {
    ShellWindow& w = shell.windows[n];
    if (w.leftCol <= 1) return 0;
    --w.leftCol;
    redrawRows(shell, n, w.count > 0);
    return 0;
}

int firstColumn(Shell& shell, int n) {
    ShellWindow& w = shell.windows[n];
    if (w.leftCol == 1) return 0;
    w.leftCol = 1;
    redrawRows(shell, n, w.count > 0);
    return 0;
}

// Works line by line, since one turn of the wheel can both scroll and move the bar. With 25 lines
// in the file, h = 21 and top 1, six lines down scroll four times to top 5, then move the bar
// twice. The first error ends the loop.
int scrollView(Shell& shell, int n, int lines) {
    ShellWindow& w = shell.windows[n];
    const int h = w.innerHeight();
    int err = 0;
    bool scrolled = false;
    for (int i = 0; i < std::abs(lines) && err == 0; ++i) {
        if (lines > 0) {
            // The row about to appear is slot top + h, so it must be in the buffer before top
            // advances.
            if (!w.atEof && w.count < w.top + h) err = slideForward(w);
            if (err == 0 && w.top + h <= w.count) {
                ++w.top;
                scrolled = true;
            } else if (err == 0) {
                err = lineDown(shell, n);  // the last line is in view: the bar goes on
            }
        } else {
            if (w.top == 1 && w.lastRead > w.count) err = slideBack(w);
            if (err == 0 && w.top > 1) {
                --w.top;
                scrolled = true;
            } else if (err == 0) {
                err = lineUp(shell, n);
            }
        }
    }
    // Rows are redrawn once, after all steps. This also covers bar moves made by lineDown or
    // lineUp, which draw only their own rows while the others still show the old top.
    if (scrolled) redrawRows(shell, n, true);
    return err;
}

int goToLine(Shell& shell, int n, std::int64_t line) {
    // Line numbers start at 1, so zero or a negative number goes to the first line.
    const int err = moveToLine(shell.windows[n], std::max<std::int64_t>(line, 1));
    redrawRows(shell, n, true);
    return err;
}

bool isViewingKey(std::uint8_t scan) {
    return std::any_of(std::begin(kViewingKeys), std::end(kViewingKeys),
                       [scan](const ViewingKey& k) { return k.scan == scan; });
}

void viewingKey(Shell& shell, int n, std::uint8_t scan, KeyBar bar) {
    int err = 0;
    // A scan code that is not in the table runs nothing and leaves err at 0, so nothing is
    // reported either.
    for (const ViewingKey& k : kViewingKeys)
        if (k.scan == scan) err = k.run(shell, n);
    reportViewError(shell, n, err, bar);
}

void reportViewError(Shell& shell, int n, int err, KeyBar bar) {
    if (err == 0) return;
    showFileError(shell, shell.windows[n].fileName, err);
    showKeyBar(shell, bar);
}

}  // namespace shell
