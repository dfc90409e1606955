// Lists of items in one or more columns, with a focused item that follows
// the arrows, the pages and the mouse, and a vertical scroll bar that
// follows the focused item; the wheel scrolls the list. Choosing an item
// (double click, Space) tells the owner with cm::kListItemSelected; the
// subclasses say what the items are and may react to the focus moving.
#pragma once

#include <string>
#include <vector>

#include "editor/tv/view.h"

namespace tv {

class ScrollBar;

class ListViewer : public View {
public:
    ListViewer(const Rect& bounds, int columns, ScrollBar* bar);

    virtual int count() const = 0;
    // The text of item `i` (UTF-8), at most `width` cells are shown.
    virtual std::string itemText(int i) const = 0;

    int focused() const { return focused_; }
    int top() const { return top_; }
    void focusItem(int i);
    virtual void selectItem(int i);
    // Call when the number of items changed.
    void itemsChanged();

    void draw(DrawContext& ctx) override;
    void handleEvent(Event& e) override;

protected:
    virtual void focusChanged() {}

private:
    int perPage() const { return std::max(1, size().y) * columns_; }
    int itemAt(Point local) const;
    bool onKey(KeyCode key);
    void scrollByWheel(int turn);

    int columns_;
    ScrollBar* bar_;
    int focused_ = 0, top_ = 0;
};

// A list of fixed strings.
class ListBox : public ListViewer {
public:
    ListBox(const Rect& bounds, int columns, ScrollBar* bar) : ListViewer(bounds, columns, bar) {}
    void setItems(std::vector<std::string> items) {
        items_ = std::move(items);
        itemsChanged();
    }
    const std::vector<std::string>& items() const { return items_; }
    int count() const override { return static_cast<int>(items_.size()); }
    std::string itemText(int i) const override { return items_[static_cast<std::size_t>(i)]; }

private:
    std::vector<std::string> items_;
};

}  // namespace tv
