// Groups of check boxes and of radio buttons.
//
// Items are laid out down the rows, then in further columns when there are
// more items than rows. The arrows move between items, Space marks the
// focused one, and an item's hot letter marks it from anywhere in the
// dialog. Check boxes keep one bit per item; radio buttons the index of the
// one marked item.
#pragma once

#include <string>
#include <vector>

#include "editor/tv/view.h"

namespace tv {

class Cluster : public View {
public:
    Cluster(const Rect& bounds, std::vector<std::string> items);

    std::uint32_t value = 0;
    int focusedItem() const { return focused_; }
    void setItemEnabled(int item, bool on);
    bool itemEnabled(int item) const;
    int itemCount() const { return static_cast<int>(items_.size()); }

    void draw(DrawContext& ctx) override;
    void handleEvent(Event& e) override;

protected:
    virtual bool marked(int item) const = 0;
    virtual void press(int item) = 0;
    virtual void movedTo(int) {}
    virtual const char* icon() const = 0;  // five cells, the mark goes in the third
    virtual char32_t mark() const = 0;

private:
    Point itemPosition(int item) const;
    int itemAt(Point local) const;
    int columnWidth(int column) const;
    void moveFocus(int delta);
    void pressItem(int item);

    std::vector<std::string> items_;
    std::vector<bool> enabled_;
    int focused_ = 0;
};

class CheckBoxes final : public Cluster {
public:
    using Cluster::Cluster;
    bool checked(int item) const { return marked(item); }
    void setChecked(int item, bool on);

protected:
    bool marked(int item) const override { return (value >> item) & 1u; }
    void press(int item) override { value ^= 1u << item; }
    const char* icon() const override { return " [ ] "; }
    char32_t mark() const override { return U'X'; }
};

class RadioButtons final : public Cluster {
public:
    using Cluster::Cluster;

protected:
    bool marked(int item) const override { return value == static_cast<std::uint32_t>(item); }
    void press(int item) override { value = static_cast<std::uint32_t>(item); }
    void movedTo(int item) override { value = static_cast<std::uint32_t>(item); }
    const char* icon() const override { return " ( ) "; }
    char32_t mark() const override { return U'•'; }
};

}  // namespace tv
