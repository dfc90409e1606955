// Drawing the border and reading presses on it.
#include "editor/tv/frame.h"

#include "editor/tv/text.h"
#include "editor/tv/window.h"

namespace tv {

namespace {

// The pieces of a border: corners, horizontal and vertical lines.
struct BorderSet {
    // Draws a window's border and turns mouse presses on it into commands or drags. draw paints
    // the lines and corners, then drawTop lays the number, title and boxes over the top row, where
    // later items cover earlier ones. Flags and state are read from the owning window at each
    // call, and handleEvent tests the same columns that the boxes are drawn in.
    char32_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};
constexpr BorderSet kDouble{U'╔', U'╗', U'╚', U'╝', U'═', U'║'};
constexpr BorderSet kSingle{U'┌', U'┐', U'└', U'┘', U'─', U'│'};

constexpr const char* kCloseBox = "[■]";
constexpr const char* kZoomBox = "[↑]";
constexpr const char* kUnzoomBox = "[↕]";
constexpr const char* kGrowCorner = "─┘";
constexpr int kNumberFromRight = 7;   // with a zoom box
constexpr int kNumberFromRightAlone = 3;

}  // namespace

Frame::Frame(const Rect& bounds) : View(bounds) { growMode = grow::kHiX | grow::kHiY; }

// Gives null when there is no owner or the owner is not a Window, so callers test the result.
Window* Frame::window() const { return dynamic_cast<Window*>(owner()); }

void Frame::draw(DrawContext& ctx) {
    const Window* w = window();
    const bool active = w != nullptr && w->getState(state::kActive);
    const bool dragging = w != nullptr && w->getState(state::kDragging);
    const std::uint8_t attr = colour(dragging ? Role::FrameIcon : active ? Role::FrameActive : Role::FramePassive);
    const std::uint8_t icon = colour(Role::FrameIcon);
    // A window being dragged gets the single border even while it is active.
    const BorderSet& b = active && !dragging ? kDouble : kSingle;
    const int width = size().x, height = size().y;
    ctx.fill(extent(), U' ', attr);
    for (int y = 1; y < height - 1; ++y) {
        ctx.put(0, y, b.vertical, attr);
        ctx.put(width - 1, y, b.vertical, attr);
    }
    for (int x = 1; x < width - 1; ++x) ctx.put(x, height - 1, b.horizontal, attr);
    ctx.put(0, height - 1, b.bottomLeft, attr);
    ctx.put(width - 1, height - 1, b.bottomRight, attr);
    // Covers the last two cells of the bottom row, so it has to come after the line and the corner
    // drawn there.
    if (active && w != nullptr && (w->flags & window::kGrow) && !dragging) ctx.text(width - 2, height - 1, kGrowCorner, icon);
    ctx.put(0, 0, b.topLeft, attr);
    ctx.put(width - 1, 0, b.topRight, attr);
    for (int x = 1; x < width - 1; ++x) ctx.put(x, 0, b.horizontal, attr);
    drawTop(ctx, active && !dragging, attr, icon);
}

void Frame::drawTop(DrawContext& ctx, bool active, std::uint8_t attr, std::uint8_t icon) {
    const Window* w = window();
    if (w == nullptr) return;
    const int width = size().x;
    const bool zoomBox = active && (w->flags & window::kZoom);
    if (w->number() > 0 && w->number() < 10) {
        // The place depends on the zoom flag, not on whether the box is showing, so the number
        // stays put when the window becomes active. In 40 cells it is at column 33, before a box
        // at 35 to 37, or at 37 without one.
        const int x = width - (w->flags & window::kZoom ? kNumberFromRight : kNumberFromRightAlone);
        if (x > 0) ctx.put(x, 0, static_cast<char32_t>(U'0' + w->number()), attr);
    }
    // In 40 cells a title gets at most 30 characters. At full length it fills columns 5 to 34,
    // covering the number, and its two spaces fall on 4 and 35. The boxes use those columns too,
    // so they are drawn after the title.
    const int room = width - 10;
    const std::string text = w->title();
    if (!text.empty() && room > 0) {
        const std::u32string title = decodeUtf8(text);
        const int len = std::min(static_cast<int>(title.size()), room);
        const int x = (width - len) / 2;
        ctx.put(x - 1, 0, U' ', attr);
        for (int i = 0; i < len; ++i) ctx.put(x + i, 0, title[static_cast<std::size_t>(i)], attr);
        ctx.put(x + len, 0, U' ', attr);
    }
    if (active && (w->flags & window::kClose)) ctx.text(kCloseBoxX, 0, kCloseBox, icon);
    if (zoomBox) ctx.text(zoomBoxX(), 0, w->zoomed() ? kUnzoomBox : kZoomBox, icon);
}

void Frame::handleEvent(Event& e) {
    View::handleEvent(e);
    Window* w = window();
    if (e.type != EventType::MouseDown || w == nullptr) return;
    const Point p = makeLocal(e.mouse.where);
    if (p.y == 0) {
        if ((w->flags & window::kClose) && p.x >= kCloseBoxX && p.x < kCloseBoxX + 3) {
            // The command is posted as an event, so this handler can finish before the window acts
            // on it.
            putEvent(Event::message(EventType::Command, cm::kClose, w));
        } else if ((w->flags & window::kZoom) && (e.mouse.doubleClick || (p.x >= zoomBoxX() && p.x < zoomBoxX() + 3))) {
            putEvent(Event::message(EventType::Command, cm::kZoom, w));
        } else if (w->flags & window::kMove) {
            w->dragWithMouse(e, false);
        }
        // A press on the top row is used up even if the window can neither close, zoom nor move.
        clearEvent(e);
    } else if (p.y == size().y - 1 && p.x >= size().x - 2 && (w->flags & window::kGrow)) {
        w->dragWithMouse(e, true);
        clearEvent(e);
    }
}

}  // namespace tv
