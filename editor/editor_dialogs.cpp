// Each request of the editor, answered with its message box or dialog.
#include "editor/editor_dialogs.h"

#include "editor/messages.h"
#include "editor/search_dialogs.h"
#include "editor/tv/desktop.h"
#include "editor/tv/file_dialog.h"
#include "editor/tv/mask_extension.h"
#include "editor/tv/message_box.h"

namespace kelpad {

namespace {

// Answers the editor's requests with modal boxes and passes the user's choice back as a command.
// editorDialog() picks the box by request; names and search settings travel through its args,
// which some dialogs also fill in. Message texts with a file name go through withName() first.
constexpr int kPromptWidth = 40, kPromptHeight = 7;

tv::Command error(tv::Application& app, const std::string& text) {
    return tv::messageBox(app, text, tv::mb::kError | tv::mb::kOKButton);
}

tv::Command question(tv::Application& app, const std::string& text, std::uint16_t kind = tv::mb::kInformation) {
    return tv::messageBox(app, text, kind | tv::mb::kYesNoCancel);
}

// A name typed without an extension takes the dialog's type: "prog" is
// saved as "prog.Alg", and the question before overwriting is about that.
tv::Command runSaveAsDialog(tv::Application& app, std::string& name) {
    tv::FileDialog d(text::kDefaultMask, text::kSaveAsTitle, text::kNameLabel, tv::fd::kOKButton, text::kSaveAsHistory);
    const tv::Command r = app.executeDialog(d);
    // A cancelled dialog leaves the caller's name as it was.
    if (r == tv::cm::kCancel) return r;
    name = tv::withMaskExtension(d.fileName(), d.mask());
    return tv::cm::kOK;
}

// At the top of the desktop, unless the cursor would be under the box.
tv::Command replacePrompt(tv::Application& app, tv::Point cursor) {
    const tv::Rect desk = app.desktop()->extent();
    tv::Rect r(0, 1, kPromptWidth, 1 + kPromptHeight);
    // On a desktop 80 wide and 23 high the box moves right by (80 - 40) / 2 = 20 and covers rows 1
    // to 7.
    r.move((desk.width() - kPromptWidth) / 2, 0);
    // The cursor is compared in screen coordinates, so the box's last row is converted from
    // desktop coordinates first.
    const int lowerEdge = app.desktop()->makeGlobal(tv::Point{0, r.b.y - 1}).y;
    // In that example the box moves down by 23 - 1 - 8 = 14, to rows 15 to 21, leaving one free
    // row below as there was above.
    if (cursor.y <= lowerEdge) r.move(0, desk.height() - 1 - r.b.y);
    return tv::messageBoxRect(app, r, text::kReplacePrompt, tv::mb::kInformation | tv::mb::kYesNoCancel);
}

}  // namespace

// Only the first "%s" is replaced, and the inserted name is not searched again, so percent signs
// in a file name stay as typed. A message without the marker comes back unchanged.
std::string withName(const char* message, const std::string& name) {
    std::string s = message;
    const std::size_t at = s.find("%s");
    if (at != std::string::npos) s.replace(at, 2, name);
    return s;
}

tv::Command runOpenDialog(tv::Application& app, std::string& name) {
    tv::FileDialog d(text::kDefaultMask, text::kOpenTitle, text::kNameLabel, tv::fd::kOpenButton, text::kOpenHistory);
    const tv::Command r = app.executeDialog(d);
    if (r == tv::cm::kCancel) return r;
    // Taken as the dialog gives it; the mask's extension is added by the save dialog alone.
    name = d.fileName();
    return tv::cm::kOK;
}

tv::Command editorDialog(tv::Application& app, tv::EditorRequest request, tv::EditorDialogArgs& args) {
    using R = tv::EditorRequest;
    switch (request) {
        case R::OutOfMemory: return error(app, text::kOutOfMemory);
        case R::ReadError: return error(app, withName(text::kReadError, args.fileName));
        case R::WriteError: return error(app, withName(text::kWriteError, args.fileName));
        case R::CreateError: return error(app, withName(text::kCreateError, args.fileName));
        case R::SaveModify: return question(app, withName(text::kModified, args.fileName));
        case R::SaveUntitled: return question(app, text::kSaveUntitled);
        // The chosen name is written into args.fileName, where the caller finds it after kOK.
        case R::SaveAs: return runSaveAsDialog(app, args.fileName);
        case R::ConfirmOverwrite:
            return tv::messageBox(app, text::kOverwrite, tv::mb::kConfirmation | tv::mb::kYesNoCancel | tv::mb::kCentred);
        // Find and Replace dereference args.search, so the caller must set it for these two
        // requests.
        case R::Find: return runFindDialog(app, *args.search);
        case R::SearchFailed: return error(app, text::kSearchFailed);
        case R::Replace: return runReplaceDialog(app, *args.search);
        case R::ReplacePrompt: return replacePrompt(app, args.cursor);
        case R::DiskChanged:
            return tv::messageBox(app, withName(text::kDiskChanged, args.fileName),
                                  tv::mb::kConfirmation | tv::mb::kYesNoCancel);
        case R::EncodingNotice:
            return tv::messageBox(app, withName(text::kEncodingNotice, args.fileName),
                                  tv::mb::kInformation | tv::mb::kOKCancel);
        case R::LossNotice:
            return tv::messageBox(app, withName(text::kLossNotice, args.fileName),
                                  tv::mb::kWarning | tv::mb::kYesButton | tv::mb::kNoButton);
    }
    // A request with no case above is answered as if the user had cancelled.
    return tv::cm::kCancel;
}

}  // namespace kelpad
