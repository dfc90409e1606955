// The colour dialog's views: the two lists, the selectors, the sample.
#include "editor/tv/color_dialog.h"

#include <algorithm>

#include "editor/tv/button.h"
#include "editor/tv/cluster.h"
#include "editor/tv/label.h"
#include "editor/tv/list_viewer.h"
#include "editor/tv/scroll_bar.h"
#include "editor/tv/text.h"
#include "editor/tv/texts.h"

namespace tv {

namespace {

constexpr int kWidth = 63, kHeight = 18;
// Four swatches of 3 cells make the 12 columns of the selectors' bounds; 16 colours then need 4
// rows and 8 need 2.
constexpr int kSwatchWidth = 3, kColumns = 4;
constexpr char32_t kSwatch = U'█', kMark = U'◘';
// What the monochrome choices stand for.
constexpr std::uint8_t kMonoAttributes[4] = {0x07, 0x0F, 0x01, 0x70};

}  // namespace

// A list of group or item names that tells the dialog which one has the focus.
class ColourList final : public ListViewer {
public:
    // Keeps a reference and no names of its own: both lists read the dialog's groups at each call,
    // so a new group_ changes what the item list shows at once.
    ColourList(const Rect& bounds, ScrollBar* bar, ColourDialog& dialog, bool groups)
        : ListViewer(bounds, 1, bar), dialog_(dialog), groups_(groups) {}
    int count() const override {
        if (groups_) return static_cast<int>(dialog_.groups_.size());
        // Without groups, group_ is still 0 and must not be used as an index.
        if (dialog_.groups_.empty()) return 0;
        return static_cast<int>(dialog_.groups_[static_cast<std::size_t>(dialog_.group_)].items.size());
    }
    std::string itemText(int i) const override {
        if (groups_) return dialog_.groups_[static_cast<std::size_t>(i)].name;
        return dialog_.groups_[static_cast<std::size_t>(dialog_.group_)].items[static_cast<std::size_t>(i)].name;
    }

protected:
    // Keeps the dialog's group_ and item_ in step with the lists' focus.
    void focusChanged() override {
        if (groups_) dialog_.groupFocused(focused());
        else dialog_.itemFocused(focused());
    }

private:
    ColourDialog& dialog_;
    bool groups_;
};

// A grid of colours to choose from: sixteen text colours or eight backgrounds.
class ColourSelector final : public View {
public:
    ColourSelector(const Rect& bounds, int colours) : View(bounds), colours_(colours) {
        options |= option::kSelectable | option::kFirstClick | option::kPostProcess;
        showCursor();
    }
    int value = 0;
    void draw(DrawContext& ctx) override {
        const std::uint8_t frame = colour(Role::FramePassive);
        ctx.fill(extent(), U' ', frame);
        for (int c = 0; c < colours_; ++c) {
            const int x = (c % kColumns) * kSwatchWidth, y = c / kColumns;
            // The swatch is a full block, so the colour goes in the foreground bits.
            const auto attr = static_cast<std::uint8_t>((frame & 0x70) | c);
            for (int i = 0; i < kSwatchWidth; ++i) ctx.put(x + i, y, kSwatch, attr);
            // The mark has a black foreground on the colour itself, so colour 1 gives 0x10; colour
            // 0 would be black on black and takes 0x70 instead.
            if (c == value) ctx.put(x + 1, y, kMark, static_cast<std::uint8_t>(c == 0 ? 0x70 : c << 4));
        }
        // Value 6 is column 2, row 1, so the cursor goes to x = 2 * 3 + 1 = 7, the cell of the
        // mark.
        setCursor((value % kColumns) * kSwatchWidth + 1, value / kColumns);
    }
    void handleEvent(Event& e) override {
        View::handleEvent(e);
        if (e.type == EventType::MouseDown) {
            const Point p = makeLocal(e.mouse.where);
            // The reverse of the layout in draw(): a click at x = 7, y = 1 gives 1 * 4 + 7 / 3 =
            // 6.
            const int c = (p.y * kColumns) + p.x / kSwatchWidth;
            if (c >= 0 && c < colours_) choose(c);
            clearEvent(e);
        } else if (e.type == EventType::KeyDown && getState(state::kFocused)) {
            int c = value;
            switch (baseKey(e.key)) {
                case kb::kLeft: c = value - 1; break;
                case kb::kRight: c = value + 1; break;
                case kb::kUp: c = value - kColumns; break;
                case kb::kDown: c = value + kColumns; break;
                // Other keys return before clearEvent(), so they stay available to other views.
                default: return;
            }
            // Wraps in both directions: with 16 colours, Up from 2 gives -2 and then 14; with 8,
            // Down from 6 gives 10 and then 2.
            choose((c % colours_ + colours_) % colours_);
            clearEvent(e);
        }
    }

private:
    // The value must be set before the broadcast, because the dialog's handler reads it back from
    // the selector.
    void choose(int c) {
        value = c;
        message(owner(), EventType::Broadcast, cm::kColourChanged, this);
    }
    int colours_;
};

namespace {

// A sample of the current item's colours.
class ColourSample final : public View {
public:
    ColourSample(const Rect& bounds, const ColourDialog& dialog) : View(bounds), dialog_(dialog) {}
    // Asks the dialog for the attribute at each drawing, so it follows every change without being
    // told.
    void draw(DrawContext& ctx) override {
        const std::uint8_t attr = dialog_.attribute();
        // Decoded so that one index is one character; the text repeats across the width and must
        // not be empty, as its length is the divisor.
        const std::u32string sample = decodeUtf8(texts::kColourSample);
        for (int y = 0; y < size().y; ++y)
            for (int x = 0; x < size().x; ++x) ctx.put(x, y, sample[static_cast<std::size_t>(x) % sample.size()], attr);
    }

private:
    const ColourDialog& dialog_;
};

}  // namespace

ColourDialog::ColourDialog(std::string palette, std::vector<ColourGroup> groups, int group, int item, bool monochrome)
    : Dialog(Rect(0, 0, kWidth, kHeight), texts::kColourTitle), palette_(std::move(palette)), groups_(std::move(groups)) {
    options |= option::kCentred;
    // The empty case is tested first because std::clamp needs an upper bound that is not below the
    // lower one.
    group_ = groups_.empty() ? 0 : std::clamp(group, 0, static_cast<int>(groups_.size()) - 1);
    auto* groupBar = add(std::make_unique<ScrollBar>(Rect(17, 3, 18, 14)));
    // The scroll bar has to exist before its list, whose constructor takes it. itemList_ is still
    // null at this point, which groupFocused() allows for.
    groupList_ = add(std::make_unique<ColourList>(Rect(3, 3, 17, 14), groupBar, *this, true));
    add(Label::at(2, 2, texts::kGroupLabel, groupList_));
    auto* itemBar = add(std::make_unique<ScrollBar>(Rect(44, 3, 45, 14)));
    itemList_ = add(std::make_unique<ColourList>(Rect(20, 3, 44, 14), itemBar, *this, false));
    add(Label::at(19, 2, texts::kItemLabel, itemList_));
    if (monochrome) {
        // Here foreground_ and background_ stay null; with colours it is mono_ that does. The
        // handlers test these pointers to tell the two layouts apart.
        mono_ = add(std::make_unique<RadioButtons>(
            Rect(47, 3, 61, 7), std::vector<std::string>(std::begin(texts::kMonoChoices), std::end(texts::kMonoChoices))));
    } else {
        foreground_ = add(std::make_unique<ColourSelector>(Rect(47, 3, 59, 7), 16));
        add(Label::at(46, 2, texts::kForegroundLabel, foreground_));
        background_ = add(std::make_unique<ColourSelector>(Rect(47, 9, 59, 11), 8));
        add(Label::at(46, 8, texts::kBackgroundLabel, background_));
    }
    add(std::make_unique<ColourSample>(Rect(47, 12, 59, 14), *this));
    add(std::make_unique<Button>(Rect(37, 15, 47, 17), texts::kOK, cm::kOK, true));
    add(std::make_unique<Button>(Rect(49, 15, 59, 17), texts::kCancel, cm::kCancel));
    // The group is focused before the item, since a change of group puts the item back to 0 and
    // would lose the one asked for.
    groupList_->focusItem(group_);
    groupList_->itemsChanged();
    itemList_->focusItem(item);
    itemList_->itemsChanged();
    groupList_->select();
}

// Gives -1 when there are no groups, when item_ is outside the group, or when the entry lies
// beyond the palette's end. Both attribute() and setAttribute() go through it, so neither indexes
// the palette unchecked.
int ColourDialog::paletteIndex() const {
    if (groups_.empty()) return -1;
    const auto& items = groups_[static_cast<std::size_t>(group_)].items;
    if (item_ < 0 || item_ >= static_cast<int>(items.size())) return -1;
    const int index = items[static_cast<std::size_t>(item_)].index;
    return index >= 0 && index < static_cast<int>(palette_.size()) ? index : -1;
}

// Without a valid entry the result is 0x07, light grey on black.
std::uint8_t ColourDialog::attribute() const {
    const int i = paletteIndex();
    return i < 0 ? 0x07 : static_cast<std::uint8_t>(palette_[static_cast<std::size_t>(i)]);
}

void ColourDialog::setAttribute(std::uint8_t attr) {
    const int i = paletteIndex();
    if (i >= 0) palette_[static_cast<std::size_t>(i)] = static_cast<char>(attr);
}

void ColourDialog::groupFocused(int group) {
    // Focusing the same group again keeps the current item; a group with an empty item list still
    // goes through the reset.
    if (group == group_ && itemList_ != nullptr && itemList_->count() > 0) return;
    group_ = group;
    item_ = 0;
    if (itemList_ != nullptr) {
        itemList_->focusItem(0);
        itemList_->itemsChanged();
    }
}

void ColourDialog::itemFocused(int item) {
    item_ = item;
    const std::uint8_t attr = attribute();
    // Splits the attribute: 0x1E gives foreground 14 and background 1. The values are set directly
    // rather than through choose(), so no broadcast comes back as if the user had picked a colour.
    if (foreground_ != nullptr) foreground_->value = attr & 0x0F;
    if (background_ != nullptr) background_->value = (attr >> 4) & 0x07;
    if (mono_ != nullptr) {
        const auto* it = std::find(std::begin(kMonoAttributes), std::end(kMonoAttributes), attr);
        mono_->value = it == std::end(kMonoAttributes) ? 0 : static_cast<std::uint32_t>(it - std::begin(kMonoAttributes));
    }
}

void ColourDialog::handleEvent(Event& e) {
    // Radio buttons change their value without a broadcast, so a choice shows only by comparing
    // the value before and after the views had the event.
    const std::uint32_t monoBefore = mono_ != nullptr ? mono_->value : 0;
    // A selector's choose() sends its broadcast to this dialog from within this call, so
    // handleEvent() is entered a second time and the part below runs there.
    Dialog::handleEvent(e);
    if (e.type == EventType::Broadcast && e.command == cm::kColourChanged) {
        const std::uint8_t attr = attribute();
        const int fore = foreground_ != nullptr ? foreground_->value : attr & 0x0F;
        const int back = background_ != nullptr ? background_->value : (attr >> 4) & 0x07;
        // Bit 7 has no selector and is carried over: 0x9E with background 4 chosen becomes 0x80 |
        // 0x40 | 0x0E = 0xCE.
        setAttribute(static_cast<std::uint8_t>((attr & 0x80) | (back << 4) | fore));
        clearEvent(e);
    }
    if (mono_ != nullptr && mono_->value != monoBefore) setAttribute(kMonoAttributes[mono_->value & 3]);
}

}  // namespace tv
