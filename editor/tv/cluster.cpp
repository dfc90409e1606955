// Layout, drawing and keys of check boxes and radio buttons.
#include "editor/tv/cluster.h"

#include "editor/tv/group.h"
#include "editor/tv/text.h"

namespace tv {

namespace {
constexpr int kIconWidth = 5, kMarkX = 2, kColumnGap = 1;
}

// enabled_ takes its size from items_, not from the moved-from parameter, so items_ must stay
// declared before enabled_.
Cluster::Cluster(const Rect& bounds, std::vector<std::string> items)
    : View(bounds), items_(std::move(items)), enabled_(items_.size(), true) {
    options |= option::kSelectable | option::kFirstClick | option::kPreProcess | option::kPostProcess;
    showCursor();
}

void Cluster::setItemEnabled(int item, bool on) {
    if (item >= 0 && item < itemCount()) enabled_[static_cast<std::size_t>(item)] = on;
}

// An item out of range counts as disabled, which lets pressItem() refuse it without a check of its
// own.
bool Cluster::itemEnabled(int item) const {
    return item >= 0 && item < itemCount() && enabled_[static_cast<std::size_t>(item)];
}

// With 3 rows and 5 items, column 1 holds items 3 and 4. The width is that of the widest label
// plus icon and gap; a height of 0 is taken as one row, so that callers never divide by zero.
int Cluster::columnWidth(int column) const {
    const int rows = std::max(1, size().y);
    int w = 0;
    for (int i = column * rows; i < std::min(itemCount(), (column + 1) * rows); ++i)
        w = std::max(w, labelWidth(items_[static_cast<std::size_t>(i)]));
    return kIconWidth + w + kColumnGap;
}

// Items run down first: with 3 rows, item 4 is in column 1, row 1, and its x is the width of
// column 0.
Point Cluster::itemPosition(int item) const {
    const int rows = std::max(1, size().y);
    int x = 0;
    for (int c = 0; c < item / rows; ++c) x += columnWidth(c);
    return Point{x, item % rows};
}

// The whole column width answers to the mouse, including the blanks after a short label; -1 means
// no item was hit.
int Cluster::itemAt(Point p) const {
    for (int i = 0; i < itemCount(); ++i) {
        const Point at = itemPosition(i);
        if (p.y == at.y && p.x >= at.x && p.x < at.x + columnWidth(i / std::max(1, size().y))) return i;
    }
    return -1;
}

void Cluster::draw(DrawContext& ctx) {
    const std::uint8_t normal = colour(Role::ClusterNormal), selected = colour(Role::ClusterSelected);
    const std::uint8_t hot = colour(Role::ClusterShortcut), disabled = colour(Role::ClusterDisabled);
    ctx.fill(extent(), U' ', normal);
    for (int i = 0; i < itemCount(); ++i) {
        const Point at = itemPosition(i);
        const bool on = itemEnabled(i);
        const std::uint8_t attr = !on ? disabled : (i == focused_ && getState(state::kFocused)) ? selected : normal;
        ctx.fill(Rect(at.x, at.y, at.x + columnWidth(i / std::max(1, size().y)) - kColumnGap, at.y + 1), U' ', attr);
        ctx.text(at.x, at.y, icon(), attr);
        if (marked(i)) ctx.put(at.x + kMarkX, at.y, mark(), attr);
        ctx.label(at.x + kIconWidth, at.y, items_[static_cast<std::size_t>(i)], attr, on ? hot : attr);
    }
    const Point cur = itemPosition(focused_);
    setCursor(cur.x + kMarkX, cur.y);
}

// Wraps at both ends: from item 0 of 3, a delta of -1 gives (-1 + 3) % 3 = 2. Disabled items are
// stepped over, and the step limit ends the search when none is enabled. movedTo() is what makes
// radio buttons mark the item reached, while check boxes only move.
void Cluster::moveFocus(int delta) {
    for (int step = 0; step < itemCount(); ++step) {
        focused_ = ((focused_ + delta) % itemCount() + itemCount()) % itemCount();
        if (itemEnabled(focused_)) break;
    }
    movedTo(focused_);
}

void Cluster::pressItem(int item) {
    if (!itemEnabled(item)) return;
    focused_ = item;
    press(item);
}

void Cluster::handleEvent(Event& e) {
    if (e.type == EventType::MouseDown) {
        View::handleEvent(e);
        const int item = itemAt(makeLocal(e.mouse.where));
        // Acts on the press of the mouse button, without waiting for its release.
        if (item >= 0) pressItem(item);
        clearEvent(e);
        return;
    }
    View::handleEvent(e);
    // The test for an empty cluster also protects moveFocus(), which takes remainders by the item
    // count.
    if (e.type != EventType::KeyDown || itemCount() == 0) return;
    if (getState(state::kFocused)) {
        // Left and Right move by one item in list order, just as Up and Down do; they do not jump
        // to the neighbouring column.
        switch (baseKey(e.key)) {
            case kb::kUp:
            case kb::kLeft: moveFocus(-1); clearEvent(e); return;
            case kb::kDown:
            case kb::kRight: moveFocus(1); clearEvent(e); return;
            case U' ': pressItem(focused_); clearEvent(e); return;
            default: break;
        }
    }
    const Group* g = owner();
    // Unlike a button, a focused cluster takes plain letters in any pass; otherwise they count
    // only in the post-process pass.
    const bool letters = getState(state::kFocused) || (g != nullptr && g->phase() == Phase::PostProcess);
    for (int i = 0; i < itemCount(); ++i) {
        const char32_t hot = hotLetter(items_[static_cast<std::size_t>(i)]);
        if (hot == 0) continue;
        const bool typed = letters && typedChar(e.key) != 0 && upperLatin1(typedChar(e.key)) == hot;
        if (e.key == altCode(hot) || typed) {
            // The first item with the letter takes the key, so a later one with the same letter is
            // not reached by it.
            select();
            pressItem(i);
            clearEvent(e);
            return;
        }
    }
}

// The item must be 0 to 31, one bit of value each: item 2 is bit value 4. Works on disabled items
// too, since only pressItem() looks at that.
void CheckBoxes::setChecked(int item, bool on) {
    if (on) value |= 1u << item;
    else value &= ~(1u << item);
}

}  // namespace tv
