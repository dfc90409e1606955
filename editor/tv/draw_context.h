// Where a view draws: its own rectangle of the virtual screen, clipped to
// what its owners leave visible.
//
// Positions are the view's own (0, 0 is its top-left cell). Everything
// outside the clip is silently dropped, so a view may draw its whole extent
// even when a window is half off the desktop.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/screen.h"
#include "editor/tv/geometry.h"

namespace tv {

class DrawContext {
public:
    // `origin` and `clip` in screen cells from (0, 0).
    DrawContext(console::Screen& screen, Point origin, Rect clip) : screen_(&screen), origin_(origin), clip_(clip) {}

    // The context of a part of this view (`bounds` in this view's cells).
    DrawContext sub(const Rect& bounds) const;

    void put(int x, int y, char32_t ch, std::uint8_t attr);
    void fill(const Rect& r, char32_t ch, std::uint8_t attr);
    // Interface text (UTF-8); returns the cells used.
    int text(int x, int y, std::string_view utf8, std::uint8_t attr, int maxWidth = 1 << 20);
    // Internal text (Latin-1, control bytes as glyphs).
    int latin1(int x, int y, std::string_view text, std::uint8_t attr, int maxWidth = 1 << 20);
    // A label: what lies between tildes in `hot`, the rest in `normal`.
    int label(int x, int y, std::string_view utf8, std::uint8_t normal, std::uint8_t hot, int maxWidth = 1 << 20);
    // Changes the attribute of a cell and keeps its character (shadows).
    void shade(int x, int y, std::uint8_t attr);

    Point origin() const { return origin_; }
    const Rect& clip() const { return clip_; }
    console::Screen& screen() const { return *screen_; }

private:
    console::Screen* screen_;
    Point origin_;
    Rect clip_;
};

}  // namespace tv
