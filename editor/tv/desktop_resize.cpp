// The desktop when it changes size. A zoomed window stays zoomed: it takes
// the new desktop. Any other window keeps its place, unless it sticks out
// past the desktop's right or bottom edge: then it comes back in, moved
// first and shrunk only when it is larger than the desktop (a window the
// user pushed partly off the left edge stays so). Its zoom place is
// brought in the same way, so that unzooming lands on the desktop too.
#include <algorithm>

#include "editor/tv/desktop.h"
#include "editor/tv/window.h"

namespace tv {

namespace {

// One axis of a rectangle [low, high) kept within [first, last).
void keepWithin(int& low, int& high, int first, int last) {
    if (high <= last) return;
    const int length = std::min(high - low, last - first);
    high = last;
    low = last - length;
}

}  // namespace

Rect Desktop::broughtInside(Rect r) const {
    const Rect area = extent();
    keepWithin(r.a.x, r.b.x, area.a.x, area.b.x);
    keepWithin(r.a.y, r.b.y, area.a.y, area.b.y);
    return r;
}

void Desktop::keepInside(Window& w) {
    w.locate(broughtInside(w.bounds()));
    w.setZoomRect(broughtInside(w.zoomRect()));
}

void Desktop::changeBounds(const Rect& r) {
    const Rect before = extent();
    std::vector<Window*> zoomed;
    for (Window* w : windows())
        if (w->bounds() == before) zoomed.push_back(w);
    Group::changeBounds(r);
    for (Window* w : windows()) {
        if (std::find(zoomed.begin(), zoomed.end(), w) != zoomed.end()) w->locate(extent());
        keepInside(*w);
    }
}

}  // namespace tv
