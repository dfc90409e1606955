// Clipped drawing onto the virtual screen.
#include "editor/tv/draw_context.h"

#include "editor/tv/text.h"

namespace tv {

// Shifts a view's own coordinates by the origin and drops cells outside the clip. The fill and
// text methods go through put cell by cell, so a clipped character still counts in the width they
// return. A sub-context intersects its clip with the current one, so nesting can only narrow it.
DrawContext DrawContext::sub(const Rect& bounds) const {
    Rect global = bounds;
    global.move(origin_.x, origin_.y);
    return DrawContext(*screen_, global.a, global.intersect(clip_));
}

void DrawContext::put(int x, int y, char32_t ch, std::uint8_t attr) {
    const Point p{origin_.x + x, origin_.y + y};
    if (!clip_.contains(p)) return;
    // Screen cells count from 1 and points from 0, hence the added 1.
    screen_->setCell(p.x + 1, p.y + 1, console::Cell{ch, attr});
}

void DrawContext::fill(const Rect& r, char32_t ch, std::uint8_t attr) {
    for (int y = r.a.y; y < r.b.y; ++y)
        for (int x = r.a.x; x < r.b.x; ++x) put(x, y, ch, attr);
}

int DrawContext::text(int x, int y, std::string_view utf8, std::uint8_t attr, int maxWidth) {
    int n = 0;
    for (char32_t c : decodeUtf8(utf8)) {
        if (n >= maxWidth) break;
        put(x + n++, y, c, attr);
    }
    return n;
}

int DrawContext::latin1(int x, int y, std::string_view s, std::uint8_t attr, int maxWidth) {
    int n = 0;
    for (char c : s) {
        if (n >= maxWidth) break;
        put(x + n++, y, shownByte(static_cast<std::uint8_t>(c)), attr);
    }
    return n;
}

int DrawContext::label(int x, int y, std::string_view utf8, std::uint8_t normal, std::uint8_t hot, int maxWidth) {
    int n = 0;
    bool inHot = false;
    for (char32_t c : decodeUtf8(utf8)) {
        // Tildes take no cell: "~F~ile" uses 4. An unpaired one leaves the rest of the label hot.
        if (c == U'~') {
            inHot = !inHot;
            continue;
        }
        if (n >= maxWidth) break;
        put(x + n++, y, c, inHot ? hot : normal);
    }
    return n;
}

void DrawContext::shade(int x, int y, std::uint8_t attr) {
    const Point p{origin_.x + x, origin_.y + y};
    if (!clip_.contains(p)) return;
    // The cell is read back first so that its character survives.
    console::Cell c = screen_->cell(p.x + 1, p.y + 1);
    c.attr = attr;
    screen_->setCell(p.x + 1, p.y + 1, c);
}

}  // namespace tv
