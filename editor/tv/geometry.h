// Points and rectangles of the text screen, in cells.
//
// A rectangle is its top-left corner `a` (inside) and its bottom-right
// corner `b` (outside, one past the last column and row), so its width is
// b.x - a.x and two rectangles that touch do not overlap. Views keep their
// position in their owner's coordinates, counted from 0.
#pragma once

#include <algorithm>

namespace tv {

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
};

struct Rect {
    Point a, b;

    constexpr Rect() = default;
    constexpr Rect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
    constexpr Rect(Point pa, Point pb) : a(pa), b(pb) {}

    int width() const { return b.x - a.x; }
    int height() const { return b.y - a.y; }
    bool empty() const { return a.x >= b.x || a.y >= b.y; }
    bool contains(Point p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }
    bool operator==(const Rect&) const = default;

    Rect& move(int dx, int dy) {
        a.x += dx; a.y += dy; b.x += dx; b.y += dy;
        return *this;
    }
    Rect& grow(int dx, int dy) {
        a.x -= dx; a.y -= dy; b.x += dx; b.y += dy;
        return *this;
    }
    Rect intersect(const Rect& r) const {
        return Rect(std::max(a.x, r.a.x), std::max(a.y, r.a.y), std::min(b.x, r.b.x), std::min(b.y, r.b.y));
    }
};

}  // namespace tv
