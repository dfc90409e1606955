// A drop-down box: the items of one bar entry in a framed list, shown
// below the bar while the menu is open. It only draws and tells which item
// lies under a point; the menu bar drives it.
#pragma once

#include "editor/tv/menu.h"
#include "editor/tv/view.h"

namespace tv {

class MenuBox final : public View {
public:
    // `items` outlives the box; `left` is the screen column under the
    // entry; the box stays left of the screen column `right`.
    MenuBox(const std::vector<MenuItem>& items, int left, int top, int right);

    void setHighlighted(int index) { highlighted_ = index; }
    int highlighted() const { return highlighted_; }
    // The item at a screen point, or -1.
    int itemAt(Point screen) const;
    void draw(DrawContext& ctx) override;

    static Rect boundsFor(const std::vector<MenuItem>& items, int left, int top, int right);

private:
    const std::vector<MenuItem>& items_;
    int highlighted_ = 0;
};

}  // namespace tv
