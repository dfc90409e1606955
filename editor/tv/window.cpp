// Window behaviour: closing, zooming, the window-number hot keys, and
// moving or resizing with the keyboard and the mouse.
#include "editor/tv/window.h"

#include "editor/tv/frame.h"
#include "editor/tv/scroll_bar.h"

namespace tv {

// Builds a window as a group whose first child is its frame, and turns commands, keys and mouse
// drags into changes of bounds. Zooming and both kinds of drag work in the owner's coordinates and
// end in locate(), so the size limits hold for them all. The drags are nested loops that fetch
// their own events and keep kDragging set until they end. Being selected and being active are tied
// together in setState().
Window::Window(const Rect& bounds, std::string title, int number)
    : Group(bounds), title_(std::move(title)), number_(number), zoomRect_(bounds) {
    state_ |= state::kShadow;
    options |= option::kSelectable | option::kTopSelect | option::kTileable;
    // A window keeps its place when the desktop changes size; the desktop
    // keeps it on itself (desktop_resize.cpp).
    growMode = 0;
    frame_ = add(std::make_unique<Frame>(extent()));
}

// Judged by the bounds alone, so a window resized by hand to fill its owner counts as zoomed too.
bool Window::zoomed() const { return owner() != nullptr && bounds() == owner()->extent(); }

void Window::close() {
    if (!valid(cm::kClose)) return;
    if (owner() != nullptr) owner()->destroy(this);
}

void Window::zoom() {
    if (owner() == nullptr) return;
    const Rect full = owner()->extent();
    if (bounds() != full) {
        // Saved only on the way up, so that the next zoom finds the earlier place and not the full
        // one.
        zoomRect_ = bounds();
        locate(full);
    } else {
        locate(zoomRect_);
    }
}

void Window::sizeLimits(Point& min, Point& max) const {
    View::sizeLimits(min, max);
    min = kMinWindowSize;
}

void Window::setState(std::uint16_t flags, bool on) {
    // A window is active while it is its owner's selected one, whatever its owner says.
    if ((flags & state::kActive) && on && !getState(state::kSelected)) flags &= static_cast<std::uint16_t>(~state::kActive);
    // Nothing is left when the call only asked to activate an unselected window.
    if (flags == 0) return;
    Group::setState(flags, on);
    // Active follows selected both on and off. Calling Group's version skips the filter above.
    if (flags & state::kSelected) Group::setState(state::kActive, on);
}

ScrollBar* Window::standardScrollBar(bool vertical) {
    // The corners stay free for the frame: in a window of 80 by 25 the vertical bar covers rows 1
    // to 23 of column 79, the horizontal one columns 18 to 77 of row 24.
    const Rect r = vertical ? Rect(size().x - 1, 1, size().x, size().y - 1) : Rect(18, size().y - 1, size().x - 2, size().y);
    auto bar = std::make_unique<ScrollBar>(r);
    bar->growMode = vertical ? static_cast<std::uint8_t>(grow::kLoX | grow::kHiX | grow::kHiY)
                             : static_cast<std::uint8_t>(grow::kLoY | grow::kHiX | grow::kHiY);
    return add(std::move(bar));
}

void Window::handleEvent(Event& e) {
    // The children go first; an event they clear has type Nothing and matches no branch below.
    Group::handleEvent(e);
    const bool forMe = e.info == nullptr || e.info == this;
    if (e.type == EventType::Command && forMe) {
        if (e.command == cm::kResize && (flags & (window::kMove | window::kGrow))) {
            clearEvent(e);
            dragWithKeyboard();
        } else if (e.command == cm::kClose && (flags & window::kClose)) {
            clearEvent(e);
            // A modal window only ends its loop with kCancel; it is not handed to the owner's
            // destroy(). The event is cleared before either call, so nothing here touches the
            // window after close().
            if (getState(state::kModal)) endModal(cm::kCancel);
            else close();
        } else if (e.command == cm::kZoom && (flags & window::kZoom)) {
            clearEvent(e);
            zoom();
        }
    } else if (e.type == EventType::KeyDown && (e.key == kb::kTab || e.key == kb::kShiftTab)) {
        selectNext(e.key == kb::kShiftTab);
        clearEvent(e);
    } else if (e.type == EventType::Broadcast && e.command == cm::kSelectWindowNum &&
               reinterpret_cast<std::intptr_t>(e.info) == number_ && (options & option::kSelectable) &&
               getState(state::kVisible)) {
        select();
        clearEvent(e);
    }
}

Rect Window::dragLimits() const { return owner() != nullptr ? owner()->extent() : extent(); }

// One key of the keyboard move: true while the loop goes on.
bool Window::moveByKey(KeyCode key, const Rect& original) {
    const Rect limits = dragLimits();
    Rect r = bounds();
    // Shift on a window without kGrow falls back to a plain move, if kMove allows it.
    const bool grow = shifted(key) && (flags & window::kGrow);
    const KeyCode k = baseKey(key);
    if (k == kb::kEnter) return false;
    if (k == kb::kEsc) {
        locate(original);
        return false;
    }
    if (!grow && !(flags & window::kMove)) return true;
    const int w = r.width(), h = r.height();
    Point d{0, 0};
    switch (k) {
        case kb::kLeft: d.x = -1; break;
        case kb::kRight: d.x = 1; break;
        case kb::kUp: d.y = -1; break;
        case kb::kDown: d.y = 1; break;
        case kb::kCtrlLeft: d.x = -8; break;
        case kb::kCtrlRight: d.x = 8; break;
        case kb::kHome: if (!grow) d.x = limits.a.x - r.a.x; break;
        // The jump is a distance from the present place: a window 30 wide at column 10 of 80 gets
        // 80 - 30 - 10 = 40 and lands at 50.
        case kb::kEnd: if (!grow) d.x = limits.b.x - w - r.a.x; break;
        case kb::kPgUp: if (!grow) d.y = limits.a.y - r.a.y; break;
        case kb::kPgDn: if (!grow) d.y = limits.b.y - h - r.a.y; break;
        default: return true;
    }
    if (grow) {  // growing stops at the desktop's edge; shrinking always shrinks
        // The inner max keeps a window that already sticks out from being pulled in by a growing
        // key: with its edge at 85 of 80 it stays at 85, while from 79 a step of 8 stops at 80.
        // The minimum size is left to locate().
        r.b.x = d.x > 0 ? std::min(r.b.x + d.x, std::max(limits.b.x, r.b.x)) : r.b.x + d.x;
        r.b.y = d.y > 0 ? std::min(r.b.y + d.y, std::max(limits.b.y, r.b.y)) : r.b.y + d.y;
    } else {
        // At least two columns and the top row stay within the owner. A window 30 wide in 80
        // columns can go from -28 to 78.
        const int x = std::clamp(r.a.x + d.x, limits.a.x - w + 2, limits.b.x - 2);
        const int y = std::clamp(r.a.y + d.y, limits.a.y, limits.b.y - 1);
        r.move(x - r.a.x, y - r.a.y);
    }
    locate(r);
    return true;
}

void Window::dragWithKeyboard() {
    const Rect original = bounds();
    setState(state::kDragging, true);
    struct EndDrag {
        // The destructor clears the dragging state however the loop is left.
        Window& w;
        ~EndDrag() { w.setState(state::kDragging, false); }
    } end{*this};
    for (;;) {
        Event e;
        getEvent(e);
        if (e.type == EventType::KeyDown) {
            if (!moveByKey(e.key, original)) break;
        } else if (e.type == EventType::MouseDown) {
            break;
        }
    }
}

void Window::dragWithMouse(Event& e, bool growing) {
    if (owner() == nullptr) return;
    setState(state::kDragging, true);
    const Rect limits = dragLimits();
    // Both offsets are taken before the loop, while the window is still where it was pressed.
    // Grabbed at (14, 5) with its origin at (10, 5), it keeps the offset (4, 0), so a mouse at
    // (20, 8) puts the origin at (16, 8). cornerGap does the same for the bottom right corner.
    const Point grab = owner()->makeLocal(e.mouse.where) - origin();
    const Point cornerGap = origin() + size() - owner()->makeLocal(e.mouse.where);
    while (mouseEvent(e)) {
        const Point p = owner()->makeLocal(e.mouse.where);
        Rect r = bounds();
        if (growing) {
            r.b = Point{std::min(p.x + cornerGap.x, limits.b.x), std::min(p.y + cornerGap.y, limits.b.y)};
        } else {
            const int x = std::clamp(p.x - grab.x, limits.a.x - r.width() + 2, limits.b.x - 2);
            const int y = std::clamp(p.y - grab.y, limits.a.y, limits.b.y - 1);
            r.move(x - r.a.x, y - r.a.y);
        }
        locate(r);
    }
    setState(state::kDragging, false);
}

}  // namespace tv
