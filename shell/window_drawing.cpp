// What a window shows at each cell, and the routines that paint it.
//
// An active window has a double frame, its bar and its line number; an
// inactive one a single frame. The frame characters are in `texte` on
// `contour`; text rows in `texte` on `fond`, the bar row on `barre`. A row
// whose slot holds no line is blank in `fond` when the window is drawn
// whole; the viewing keys, which redraw rows without the frame, put the bar
// on its row even there (only the horizontal scrolls leave it off an empty
// window), as the old viewer did.
#include "shell/window_drawing.h"

#include <algorithm>
#include <string>

#include "shell/paint.h"

namespace shell {

namespace {

struct FrameGlyphs {
    std::uint8_t topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};
constexpr FrameGlyphs kActiveFrame{201, 205, 187, 186, 200, 188};
constexpr FrameGlyphs kInactiveFrame{218, 196, 191, 179, 192, 217};
constexpr int kLineNumberField = 6;
constexpr int kWhite = 15, kBlack = 0;

enum class BarRule { OnFilledRow, OnAnyRow, Never };

// What one cell shows: a code page 437 glyph or a byte of internal text.
struct Look {
    std::uint8_t code = ' ';
    bool glyph = false;
    std::uint8_t attr = 0;
};

class CellPainter {
public:
    CellPainter(Shell& shell, int n, bool active, BarRule bar)
        : s_(shell.screen), w_(shell.windows[n]), number_(n), active_(active), bar_(bar),
          frameAttr_(colours(s_, w_.texte, w_.contour)) {}

    void paint(int x, int y) {
        const Look look = lookAt(x, y);
        const int row = areaRow(y);
        if (look.glyph) putGlyph(s_, x, row, look.code, look.attr);
        else putText(s_, x, row, std::string(1, static_cast<char>(look.code)), look.attr);
    }

private:
    Look lookAt(int x, int y) const {
        const FrameGlyphs& g = active_ ? kActiveFrame : kInactiveFrame;
        const AreaRect& r = w_.rect;
        if (y == r.y1) return topRow(x, g);
        if (y == r.y2) return bottomRow(x, g);
        if (x == r.x1 || x == r.x2) return Look{g.vertical, true, frameAttr_};
        return textCell(x - r.x1, y - r.y1);
    }

    Look topRow(int x, const FrameGlyphs& g) const {
        const AreaRect& r = w_.rect;
        const int shown = std::clamp(r.x2 - r.x1 - 3, 0, static_cast<int>(w_.title.size()));
        if (x == r.x1 + 1) return Look{static_cast<std::uint8_t>('0' + number_), false, frameAttr_};
        if (x == r.x1 + 2) return Look{' ', false, frameAttr_};
        if (x >= r.x1 + 3 && x <= r.x1 + 2 + shown)
            return Look{static_cast<std::uint8_t>(w_.title[static_cast<std::size_t>(x - r.x1 - 3)]), false, frameAttr_};
        if (x == r.x1) return Look{g.topLeft, true, frameAttr_};
        if (x == r.x2) return Look{g.topRight, true, frameAttr_};
        return Look{g.horizontal, true, frameAttr_};
    }

    Look bottomRow(int x, const FrameGlyphs& g) const {
        const AreaRect& r = w_.rect;
        if (x == r.x1) return Look{g.bottomLeft, true, frameAttr_};
        if (x == r.x2) return Look{g.bottomRight, true, frameAttr_};
        if (active_) {
            const std::string digits = std::to_string(w_.lineNo);
            const int width = std::max(kLineNumberField, static_cast<int>(digits.size()));
            const int start = r.x1 + 2 + width - static_cast<int>(digits.size());
            if (x >= start && x < start + static_cast<int>(digits.size()))
                return Look{static_cast<std::uint8_t>(digits[static_cast<std::size_t>(x - start)]), false, frameAttr_};
        }
        return Look{g.horizontal, true, frameAttr_};
    }

    // Column j (1..w) of inner row i (1..h).
    Look textCell(int j, int i) const {
        const int slot = w_.top + i - 1;
        const bool filled = slot >= 1 && slot <= w_.count;
        const bool onBar = active_ && i == w_.barRow &&
                           (bar_ == BarRule::OnAnyRow || (bar_ == BarRule::OnFilledRow && filled));
        Look look{' ', false, colours(s_, w_.texte, onBar ? w_.barre : w_.fond)};
        if (filled) {
            const std::string& line = w_.slot(slot);
            const std::size_t column = static_cast<std::size_t>(w_.leftCol - 1 + j - 1);
            if (column < line.size()) look.code = static_cast<std::uint8_t>(line[column]);
        }
        return look;
    }

    console::Screen& s_;
    const ShellWindow& w_;
    int number_;
    bool active_;
    BarRule bar_;
    std::uint8_t frameAttr_;
};

void paintRect(CellPainter& painter, const AreaRect& r) {
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x) painter.paint(x, y);
}

}  // namespace

void drawWindow(Shell& shell, int n, bool active) {
    ShellWindow& w = shell.windows[n];
    w.active = active;
    w.drawnAt = ++shell.state.windowsDrawn;
    CellPainter painter(shell, n, active, BarRule::OnFilledRow);
    paintRect(painter, w.rect);
}

void drawRows(Shell& shell, int n, bool showBar) {
    const ShellWindow& w = shell.windows[n];
    CellPainter painter(shell, n, w.active, showBar ? BarRule::OnAnyRow : BarRule::Never);
    paintRect(painter, AreaRect{w.rect.x1 + 1, w.rect.y1 + 1, w.rect.x2 - 1, w.rect.y2 - 1});
    drawLineNumber(shell, n);
}

void drawRow(Shell& shell, int n, int row) {
    const ShellWindow& w = shell.windows[n];
    if (row < 1 || row > w.innerHeight()) return;
    CellPainter painter(shell, n, w.active, BarRule::OnAnyRow);
    const int y = w.rect.y1 + row;
    paintRect(painter, AreaRect{w.rect.x1 + 1, y, w.rect.x2 - 1, y});
}

void drawLineNumber(Shell& shell, int n) {
    const ShellWindow& w = shell.windows[n];
    if (!w.active) return;
    CellPainter painter(shell, n, true, BarRule::Never);
    paintRect(painter, AreaRect{w.rect.x1 + 1, w.rect.y2, w.rect.x2 - 1, w.rect.y2});
}

void redrawAll(Shell& shell) {
    ShellState& st = shell.state;
    fillRect(shell.screen, 1, areaRow(1), console::kScreenWidth, areaRow(23), colours(shell.screen, kWhite, kBlack));
    int n = st.currentWindow;
    for (int i = 0; i < st.windowCount; ++i) {
        n = n % st.windowCount + 1;
        if (shell.windows[n].visible) drawWindow(shell, n, shell.windows[n].active);
    }
}

void repaintStrip(Shell& shell, int n, const AreaRect& strip) {
    const AreaRect& r = shell.windows[n].rect;
    const AreaRect overlap{std::max(r.x1, strip.x1), std::max(r.y1, strip.y1), std::min(r.x2, strip.x2),
                           std::min(r.y2, strip.y2)};
    if (overlap.x1 > overlap.x2 || overlap.y1 > overlap.y2) return;
    CellPainter painter(shell, n, false, BarRule::Never);
    paintRect(painter, overlap);
}

void blankStrip(Shell& shell, const AreaRect& strip) {
    fillRect(shell.screen, strip.x1, areaRow(strip.y1), strip.x2, areaRow(strip.y2),
             colours(shell.screen, kWhite, kBlack));
}

}  // namespace shell
