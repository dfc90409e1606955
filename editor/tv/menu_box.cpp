// Laying out and drawing a drop-down box.
#include "editor/tv/menu_box.h"

#include "editor/tv/text.h"

namespace tv {

namespace {
// Sizes a framed list to its widest label and key text, draws it, and maps screen points back to
// items. The constructor takes its bounds from boundsFor, which is static because it runs before
// the view exists. Item i sits on row i + 1, below the top border; draw and itemAt must agree on
// that.
constexpr int kGap = 2;       // between an item's label and its key text
constexpr int kPadding = 4;   // the two borders and a space inside each
}  // namespace

Rect MenuBox::boundsFor(const std::vector<MenuItem>& items, int left, int top, int right) {
    int labels = 0, keys = 0;
    for (const MenuItem& item : items) {
        labels = std::max(labels, labelWidth(item.label));
        keys = std::max(keys, textWidth(item.keyText));
    }
    // With labels up to 12 wide and key texts up to 3, the width is 12 + 2 + 3 + 4 = 21. At left
    // 70 on an 80-column screen the box then moves back to column 59. A box wider than the screen
    // starts at column 0.
    const int width = labels + (keys > 0 ? kGap + keys : 0) + kPadding;
    const int x = std::max(0, std::min(left, right - width));
    return Rect(x, top, x + width, top + static_cast<int>(items.size()) + 2);
}

MenuBox::MenuBox(const std::vector<MenuItem>& items, int left, int top, int right)
    : View(boundsFor(items, left, top, right)), items_(items) {
    state_ |= state::kShadow;
}

int MenuBox::itemAt(Point screen) const {
    const Point p = makeLocal(screen);
    // The borders belong to no item, but separator rows do count, so callers must test for them.
    if (p.x < 1 || p.x >= size().x - 1 || p.y < 1 || p.y > static_cast<int>(items_.size())) return -1;
    return p.y - 1;
}

void MenuBox::draw(DrawContext& ctx) {
    const std::uint8_t normal = colour(AppRole::MenuNormal);
    const int w = size().x, h = size().y;
    ctx.fill(extent(), U' ', normal);
    ctx.put(0, 0, U'┌', normal);
    ctx.put(w - 1, 0, U'┐', normal);
    ctx.put(0, h - 1, U'└', normal);
    ctx.put(w - 1, h - 1, U'┘', normal);
    for (int x = 1; x < w - 1; ++x) {
        ctx.put(x, 0, U'─', normal);
        ctx.put(x, h - 1, U'─', normal);
    }
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        const MenuItem& item = items_[static_cast<std::size_t>(i)];
        const int y = i + 1;
        if (item.separator()) {
            ctx.put(0, y, U'├', normal);
            for (int x = 1; x < w - 1; ++x) ctx.put(x, y, U'─', normal);
            ctx.put(w - 1, y, U'┤', normal);
            continue;
        }
        const bool enabled = commandEnabled(item.command);
        const bool lit = i == highlighted_;
        const std::uint8_t attr = colour(lit ? (enabled ? AppRole::MenuSelected : AppRole::MenuSelectedDisabled)
                                             : (enabled ? AppRole::MenuNormal : AppRole::MenuDisabled));
        const std::uint8_t hot = !enabled ? attr : colour(lit ? AppRole::MenuSelectedShortcut : AppRole::MenuShortcut);
        ctx.put(0, y, U'│', normal);
        ctx.put(w - 1, y, U'│', normal);
        // Fills only between the borders, so the highlight does not colour the frame.
        ctx.fill(Rect(1, y, w - 1, y + 1), U' ', attr);
        ctx.label(2, y, item.label, attr, hot);
        // Right-aligned, leaving a space before the border: in a box 21 wide, a 3-cell key text
        // takes columns 16 to 18.
        if (!item.keyText.empty()) ctx.text(w - 2 - textWidth(item.keyText), y, item.keyText, attr);
    }
}

}  // namespace tv
