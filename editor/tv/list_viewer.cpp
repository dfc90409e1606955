// Drawing the columns, moving the focus, following the scroll bar.
#include "editor/tv/list_viewer.h"

#include <algorithm>

#include "editor/tv/group.h"
#include "editor/tv/scroll_bar.h"

namespace tv {

namespace {
// Shows items in columns filled from top to bottom and keeps the focused one on the visible page.
// Keys, clicks, the wheel and the scroll bar all move the focus through focusItem(), which clamps
// the index, shifts top_ as little as needed, updates the bar and calls focusChanged(). The bar's
// value is the focused index, not the top one; both directions compare values before setting them,
// so an update does not bounce back and forth.
constexpr char32_t kDivider = U'│';
}

// count() is pure virtual and cannot be called yet, so a subclass calls itemsChanged() once it has
// its items.
ListViewer::ListViewer(const Rect& bounds, int columns, ScrollBar* bar)
    : View(bounds), columns_(std::max(columns, 1)), bar_(bar) {
    options |= option::kSelectable | option::kFirstClick;
}

void ListViewer::itemsChanged() {
    focused_ = std::clamp(focused_, 0, std::max(0, count() - 1));
    top_ = std::clamp(top_, 0, std::max(0, count() - 1));
    if (bar_ != nullptr) bar_->setParams(focused_, 0, std::max(0, count() - 1), size().y, 1);
    focusItem(focused_);
}

void ListViewer::focusItem(int i) {
    const int n = count();
    i = n == 0 ? 0 : std::clamp(i, 0, n - 1);
    const bool changed = i != focused_;
    focused_ = i;
    // With 5 items to a page and top_ at 0, focusing item 7 gives top_ = 7 - 5 + 1 = 3, which
    // shows items 3 to 7.
    if (focused_ < top_) top_ = focused_;
    else if (focused_ >= top_ + perPage()) top_ = focused_ - perPage() + 1;
    if (bar_ != nullptr && bar_->value() != focused_) bar_->setValue(focused_);
    // Also called when the index is the same but the list is not empty, as after itemsChanged()
    // another item may stand there.
    if (changed || n > 0) focusChanged();
}

// The wheel scrolls the items shown; the focus follows only as far as it
// must to stay on one of them.
void ListViewer::scrollByWheel(int turn) {
    const int n = count();
    if (n == 0) return;
    // The top stops where the last page is full: 20 items, 5 to a page, give at most 15.
    top_ = std::clamp(top_ + turn * kWheelLines, 0, std::max(0, n - perPage()));
    focusItem(std::clamp(focused_, top_, std::min(n, top_ + perPage()) - 1));
}

// Sends the list itself as info, so that a receiver can tell which list it was.
void ListViewer::selectItem(int) {
    if (owner() != nullptr) message(owner(), EventType::Broadcast, cm::kListItemSelected, this);
}

void ListViewer::draw(DrawContext& ctx) {
    const std::uint8_t normal = colour(Role::ListNormal), divider = colour(Role::ListDivider);
    const std::uint8_t focusedAttr = colour(getState(state::kFocused) ? Role::ListFocused : Role::ListSelected);
    ctx.fill(extent(), U' ', normal);
    const int rows = std::max(1, size().y);
    const int colWidth = size().x / columns_;
    for (int c = 0; c < columns_; ++c) {
        const int x = c * colWidth;
        // One cell goes to the lead space and, except in the last column, one to the divider: 21
        // cells in 2 columns give a column width of 10 and texts of 8 and 9.
        const int textWidth = colWidth - (c + 1 < columns_ ? 1 : 0) - 1;
        for (int r = 0; r < rows; ++r) {
            // Counts down each column first: with 5 rows and top_ at 0, row 2 of the second column
            // is item 7.
            const int i = top_ + c * rows + r;
            if (i < count()) {
                const std::uint8_t attr = i == focused_ ? focusedAttr : normal;
                ctx.fill(Rect(x, r, x + textWidth + 1, r + 1), U' ', attr);
                ctx.text(x + 1, r, itemText(i), attr, textWidth);
                if (i == focused_) setCursor(x + 1, r);
            }
            if (c + 1 < columns_) ctx.put(x + colWidth - 1, r, kDivider, divider);
        }
    }
}

// The reverse of the layout in draw(). A point outside is pulled to the nearest cell, but the
// result can lie past the last item, so callers compare it with count().
int ListViewer::itemAt(Point p) const {
    const int rows = std::max(1, size().y);
    const int colWidth = std::max(1, size().x / columns_);
    const int c = std::clamp(p.x / colWidth, 0, columns_ - 1);
    return top_ + c * rows + std::clamp(p.y, 0, rows - 1);
}

bool ListViewer::onKey(KeyCode key) {
    const int rows = std::max(1, size().y);
    switch (baseKey(key)) {
        case kb::kUp: focusItem(focused_ - 1); return true;
        case kb::kDown: focusItem(focused_ + 1); return true;
        // A single column leaves Left and Right to other views.
        case kb::kLeft: if (columns_ == 1) return false; focusItem(focused_ - rows); return true;
        case kb::kRight: if (columns_ == 1) return false; focusItem(focused_ + rows); return true;
        case kb::kPgUp: focusItem(focused_ - perPage()); return true;
        case kb::kPgDn: focusItem(focused_ + perPage()); return true;
        case kb::kHome: focusItem(0); return true;
        // For an empty list this passes -1, which focusItem() turns into 0.
        case kb::kEnd: focusItem(count() - 1); return true;
        case U' ': if (count() > 0) selectItem(focused_); return true;
        default: return false;
    }
}

void ListViewer::handleEvent(Event& e) {
    View::handleEvent(e);
    if (e.type == EventType::MouseDown) {
        // Saved now because mouseEvent() reuses e for the events that follow.
        const bool twice = e.mouse.doubleClick;
        int i = itemAt(makeLocal(e.mouse.where));
        if (i < count()) focusItem(i);
        while (mouseEvent(e)) {
            i = itemAt(makeLocal(e.mouse.where));
            if (i < count()) focusItem(i);
        }
        if (twice && i < count()) selectItem(focused_);
        clearEvent(e);
    } else if (e.type == EventType::MouseWheel) {
        scrollByWheel(e.mouse.wheel);
        clearEvent(e);
    } else if (e.type == EventType::KeyDown && getState(state::kFocused)) {
        // The null test keeps a list without a bar from matching a broadcast whose info is null.
        if (onKey(e.key)) clearEvent(e);
    } else if (e.type == EventType::Broadcast && e.command == cm::kScrollBarChanged && e.info == bar_ && bar_ != nullptr) {
        if (bar_->value() != focused_) focusItem(bar_->value());
    }
}

}  // namespace tv
