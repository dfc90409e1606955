// The menu bar on the top row, and the loop of the open menu.
//
// Closed, the bar watches the keys before the focused view: Alt with an
// entry's hot letter opens that entry, F10 (the menu command) opens the
// bar, and an item's shortcut key becomes the item's command. Open, the bar
// runs a modal loop: the arrows move between entries and items, Enter or an
// item's letter chooses, Esc closes the box then the bar; the mouse opens
// and chooses as well. A chosen item's command is posted once the menu is
// closed, so it reaches the view that had the focus.
#pragma once

#include <vector>

#include "editor/tv/menu.h"
#include "editor/tv/view.h"

namespace tv {

class MenuBox;

class MenuBar final : public View {
public:
    MenuBar(const Rect& bounds, std::vector<MenuItem> entries);
    ~MenuBar() override;

    const std::vector<MenuItem>& entries() const { return entries_; }
    void draw(DrawContext& ctx) override;
    void handleEvent(Event& e) override;
    std::uint16_t getHelpCtx() const override;

    // The screen column where entry `i` starts.
    int entryX(int i) const;
    // The entry at a screen point, or -1.
    int entryAt(Point screen) const;
    // The menu's state, for tests: the highlighted entry (-1 when closed),
    // whether its box is open and the highlighted item.
    int selectedEntry() const { return selected_; }
    bool boxOpen() const { return box_ != nullptr; }
    int selectedItem() const;

    // Runs the open menu, starting on `entry` with its box open or not.
    void runMenu(int entry, bool openBox);

private:
    enum class Step { Continue, Close };
    Step onKey(KeyCode key);
    Step onMouse(Event& e);
    Step choose(const MenuItem& item);
    void openBox(int item);
    void closeBox();
    void moveEntry(int delta);
    void moveItem(int delta);
    int firstItem(int entry) const;
    int findEntry(char32_t letter) const;
    int findItem(char32_t letter) const;
    const MenuItem* findShortcut(KeyCode key) const;

    std::vector<MenuItem> entries_;
    int selected_ = -1;
    MenuBox* box_ = nullptr;
    Command chosen_ = 0;
};

}  // namespace tv
