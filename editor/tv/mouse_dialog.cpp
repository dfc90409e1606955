// Laying out the mouse-options dialog.
#include "editor/tv/mouse_dialog.h"

#include "editor/tv/button.h"
#include "editor/tv/cluster.h"
#include "editor/tv/label.h"
#include "editor/tv/scroll_bar.h"
#include "editor/tv/static_text.h"
#include "editor/tv/texts.h"

namespace tv {

// Builds the controls from the given settings; settings() reads them back in their current state.
// It does not know how the dialog ended, so the caller must check for OK before using the result.
MouseDialog::MouseDialog(const MouseSettings& s) : Dialog(Rect(0, 0, 34, 12), texts::kMouseTitle) {
    options |= option::kCentred;
    delay_ = add(std::make_unique<ScrollBar>(Rect(3, 4, 31, 5)));
    // Lets the bar take the focus, which the select() at the end relies on.
    delay_->options |= option::kSelectable;
    delay_->setParams(s.doubleDelay, kFastest, kSlowest, 5, 1);
    // Added after the bar because the label needs its pointer.
    add(Label::at(2, 2, texts::kDoubleClickLabel, delay_));
    add(std::make_unique<StaticText>(Rect(3, 3, 31, 4), texts::kDoubleClickLegend));
    reverse_ = add(std::make_unique<CheckBoxes>(Rect(3, 6, 31, 7), std::vector<std::string>{texts::kReverseButtons}));
    reverse_->setChecked(0, s.reverse);
    add(std::make_unique<Button>(Rect(9, 9, 19, 11), texts::kOK, cm::kOK, true));
    add(std::make_unique<Button>(Rect(21, 9, 31, 11), texts::kCancel, cm::kCancel));
    delay_->select();
}

MouseSettings MouseDialog::settings() const { return MouseSettings{delay_->value(), reverse_->checked(0)}; }

}  // namespace tv
