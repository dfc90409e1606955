// The colour dialog: groups of palette entries, the entries of the chosen
// group, a foreground and a background selector, and a sample of the
// entry's colours.
//
// It works on a copy of the application's palette; the caller takes the
// copy when the dialog ends with OK. On a terminal without colours the two
// selectors give way to the four monochrome choices.
#pragma once

#include <string>
#include <vector>

#include "editor/tv/dialog.h"

namespace tv {

struct ColourItem {
    std::string name;  // UTF-8
    int index = 0;     // in the application palette
};

struct ColourGroup {
    std::string name;
    std::vector<ColourItem> items;
};

class ColourSelector;
class ColourList;
class RadioButtons;

class ColourDialog final : public Dialog {
public:
    ColourDialog(std::string palette, std::vector<ColourGroup> groups, int group, int item, bool monochrome = false);

    const std::string& palette() const { return palette_; }
    int group() const { return group_; }
    int item() const { return item_; }
    // The attribute of the current item.
    std::uint8_t attribute() const;

    void handleEvent(Event& e) override;

private:
    friend class ColourList;
    void groupFocused(int group);
    void itemFocused(int item);
    void setAttribute(std::uint8_t attr);
    int paletteIndex() const;

    std::string palette_;
    std::vector<ColourGroup> groups_;
    int group_ = 0, item_ = 0;
    ColourList* groupList_ = nullptr;
    ColourList* itemList_ = nullptr;
    ColourSelector* foreground_ = nullptr;
    ColourSelector* background_ = nullptr;
    RadioButtons* mono_ = nullptr;
};

}  // namespace tv
