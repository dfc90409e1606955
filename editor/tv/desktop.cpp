// Window arrangement on the desktop.
#include "editor/tv/desktop.h"

#include <cmath>

#include "editor/tv/window.h"

namespace tv {

namespace {
// Holds windows above a patterned background and arranges, cycles and numbers them. The child list
// runs from back to front, so windows() walks it in reverse and filters by type, which also leaves
// the background out. Tiling, cascading, numbering and the command state start from that list. The
// next and previous commands reach the desktop through handleEvent, once the group has had its
// turn with the event.
constexpr char32_t kPattern = U'\u2591';  // ░, code page 437 176
}

Background::Background(const Rect& bounds) : View(bounds) { growMode = grow::kHiX | grow::kHiY; }

void Background::draw(DrawContext& ctx) { ctx.fill(extent(), kPattern, colour(AppRole::Desktop)); }

Desktop::Desktop(const Rect& bounds) : Group(bounds) {
    growMode = grow::kHiX | grow::kHiY;
    options |= option::kSelectable;
    // Added before any window, so it starts at the back of the child list; the cycling methods
    // compare against this pointer to skip it.
    background_ = add(std::make_unique<Background>(extent()));
}

Window* Desktop::insertWindow(std::unique_ptr<Window> w) {
    Window* raw = add(std::move(w));
    raw->select();
    return raw;
}

std::vector<Window*> Desktop::windows() const {
    std::vector<Window*> out;
    for (auto it = children().rbegin(); it != children().rend(); ++it)
        if (auto* w = dynamic_cast<Window*>(*it)) out.push_back(w);
    return out;
}

std::vector<Window*> Desktop::tileableWindows() const {
    std::vector<Window*> out;
    for (Window* w : windows())
        if (w->getState(state::kVisible) && (w->options & option::kTileable)) out.push_back(w);
    return out;
}

void Desktop::tile(const Rect& area) {
    const std::vector<Window*> ws = tileableWindows();
    const int n = static_cast<int>(ws.size());
    if (n == 0) return;
    const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    // The first shortCols columns get n / cols rows and the others one more. For 5 windows, cols
    // is 3 and 5 % 3 is 2, so one column has 1 row and two have 2. For 4 windows the remainder is
    // 0 and both columns count as short, with 2 rows each.
    const int shortCols = cols - n % cols == cols ? cols : cols - n % cols;  // columns with the fewer rows
    int index = 0;
    for (int c = 0; c < cols && index < n; ++c) {
        const int rows = n / cols + (c >= shortCols ? 1 : 0);
        for (int r = 0; r < rows && index < n; ++r, ++index) {
            // Multiplying before dividing makes neighbours share an edge and the last one end
            // exactly at the area's edge: a width of 80 in 3 columns is cut at 0, 26, 53 and 80.
            const int x1 = area.a.x + area.width() * c / cols, x2 = area.a.x + area.width() * (c + 1) / cols;
            const int y1 = area.a.y + area.height() * r / rows, y2 = area.a.y + area.height() * (r + 1) / rows;
            ws[static_cast<std::size_t>(index)]->locate(Rect(x1, y1, x2, y2));
        }
    }
}

void Desktop::cascade(const Rect& area) {
    const std::vector<Window*> ws = tileableWindows();
    const int n = static_cast<int>(ws.size());
    for (int i = 0; i < n; ++i) {
        // With 3 windows the offsets are 2, 1 and 0 from front to back, so the top and left edges
        // of those behind stay in view.
        const int offset = n - 1 - i;  // the front window gets the largest offset
        ws[static_cast<std::size_t>(i)]->locate(Rect(area.a.x + offset, area.a.y + offset, area.b.x, area.b.y));
    }
}

void Desktop::nextWindow() {
    View* front = current();
    if (front == nullptr || front == background_) return;
    sendToBack(front, background_);
    for (auto it = children().rbegin(); it != children().rend(); ++it) {
        View* v = *it;
        // The old front window is excluded, so a lone window is not selected again.
        if (v != front && v->getState(state::kVisible) && (v->options & option::kSelectable)) {
            v->select();
            return;
        }
    }
}

void Desktop::previousWindow() {
    for (View* v : children()) {
        // The walk goes from back to front, so the first match is the rearmost window that can be
        // selected.
        if (v == background_ || v == current()) continue;
        if (v->getState(state::kVisible) && (v->options & option::kSelectable)) {
            v->select();
            return;
        }
    }
}

int Desktop::freeWindowNumber() const {
    for (int n = 1; n <= 9; ++n) {
        bool used = false;
        for (Window* w : windows()) used = used || w->number() == n;
        // With 1, 2 and 4 taken this returns 3.
        if (!used) return n;
    }
    return 0;
}

void Desktop::updateCommands() {
    int shown = 0;
    for (Window* w : windows())
        if (w->getState(state::kVisible) && (w->options & option::kSelectable)) ++shown;
    const auto* w = dynamic_cast<const Window*>(current());
    const bool active = w != nullptr && w->getState(state::kVisible);
    // A single shown window can still be cycled to when no visible window is current.
    enableCommand(cm::kNext, shown > 1 || (shown == 1 && !active));
    enableCommand(cm::kPrev, shown > 1 || (shown == 1 && !active));
    enableCommand(cm::kTile, !tileableWindows().empty());
    enableCommand(cm::kCascade, !tileableWindows().empty());
    // Testing active first keeps a null w from being dereferenced.
    enableCommand(cm::kClose, active && (w->flags & window::kClose));
    enableCommand(cm::kZoom, active && (w->flags & window::kZoom));
    enableCommand(cm::kResize, active && (w->flags & (window::kMove | window::kGrow)));
}

void Desktop::handleEvent(Event& e) {
    Group::handleEvent(e);
    if (e.type != EventType::Command) return;
    if (e.command == cm::kNext) nextWindow();
    else if (e.command == cm::kPrev) previousWindow();
    else return;
    // Reached for the two cycling commands alone; other commands return above with the event
    // intact.
    clearEvent(e);
}

}  // namespace tv
