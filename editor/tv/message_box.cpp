// Building and running a message box.
#include "editor/tv/message_box.h"

#include "editor/tv/application.h"
#include "editor/tv/button.h"
#include "editor/tv/desktop.h"
#include "editor/tv/dialog.h"
#include "editor/tv/static_text.h"
#include "editor/tv/texts.h"

namespace tv {

namespace {

// Turns a set of flags into a dialog and runs it. messageBox centres a box of fixed size and
// passes it to messageBoxRect, which adds the text and the requested buttons and returns the
// command that ended the dialog.
constexpr int kWidth = 40, kHeight = 9;
constexpr int kButtonWidth = 10, kButtonGap = 2;

const char* titleFor(std::uint16_t flags) {
    static constexpr const char* kTitles[] = {texts::kWarningTitle, texts::kErrorTitle, texts::kInformationTitle,
                                              texts::kConfirmationTitle};
    // The two low bits index the table, so its order must follow the mb kinds: kConfirmation |
    // kYesNoCancel is 0xB03, and 0xB03 & 3 is 3.
    return kTitles[flags & 3];
}

struct ButtonKind {
    std::uint16_t flag;
    const char* label;
    Command command;
};
// The order here is the order on screen, and the first button requested becomes the default.
constexpr ButtonKind kButtons[] = {
    {mb::kYesButton, texts::kYes, cm::kYes},
    {mb::kNoButton, texts::kNo, cm::kNo},
    {mb::kOKButton, texts::kOK, cm::kOK},
    {mb::kCancelButton, texts::kCancel, cm::kCancel},
};

}  // namespace

Command messageBoxRect(Application& app, const Rect& bounds, const std::string& text, std::uint16_t flags) {
    Dialog d(bounds, titleFor(flags));
    const int w = bounds.width(), h = bounds.height();
    d.add(std::make_unique<StaticText>(Rect(3, 2, w - 2, h - 3), text, (flags & mb::kCentred) != 0));
    int count = 0;
    for (const ButtonKind& b : kButtons)
        if (flags & b.flag) ++count;
    // Centres the row: three buttons in a width of 40 take 3 * 10 + 2 * 2 = 34 cells, so they
    // start at 3, 15 and 27.
    int x = (w - (count * kButtonWidth + (count - 1) * kButtonGap)) / 2;
    bool first = true;
    for (const ButtonKind& b : kButtons) {
        if (!(flags & b.flag)) continue;
        auto* button = d.add(std::make_unique<Button>(Rect(x, h - 3, x + kButtonWidth, h - 1), b.label, b.command, first));
        if (first) button->select();
        first = false;
        x += kButtonWidth + kButtonGap;
    }
    return app.executeDialog(d);
}

Command messageBox(Application& app, const std::string& text, std::uint16_t flags) {
    const Rect desk = app.desktop()->extent();
    Rect r(0, 0, kWidth, kHeight);
    r.move((desk.width() - kWidth) / 2, (desk.height() - kHeight) / 2);
    return messageBoxRect(app, r, text, flags);
}

}  // namespace tv
