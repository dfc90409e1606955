// The file dialog's layout, browsing and checks.
#include "editor/tv/file_dialog.h"

#include <sys/stat.h>

#include <climits>
#include <ctime>
#include <filesystem>

#include "console/files.h"
#include "editor/tv/application.h"
#include "editor/tv/button.h"
#include "editor/tv/history.h"
#include "editor/tv/input_line.h"
#include "editor/tv/label.h"
#include "editor/tv/list_viewer.h"
#include "editor/tv/message_box.h"
#include "editor/tv/scroll_bar.h"
#include "editor/tv/text.h"
#include "editor/tv/texts.h"

namespace tv {

namespace {

constexpr int kWidth = 49, kHeight = 19, kNameLength = 255;
// A button is 2 rows high, so a step of 3 leaves one empty row between buttons.
constexpr int kButtonX = 36, kButtonWidth = 11, kButtonStep = 3;

bool isDirectory(const std::string& path) {
    struct stat st {};
    // An empty path stands for the current directory. stat() follows symbolic links, so a link to
    // a directory counts as one, and a path that cannot be examined does not.
    return ::stat(path.empty() ? "." : path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A directory path in the dialog's form: "" for the current one, else ending with '/'.
std::string normalDirectory(const std::string& dir) {
    if (dir.empty()) return {};
    // Works on the text alone, without asking the file system: "a/../b" becomes "b/", and "src/.."
    // becomes "." and so the empty string.
    std::string d = std::filesystem::path(dir).lexically_normal().string();
    if (d.empty() || d == "." || d == "./") return {};
    if (d.back() != '/') d += '/';
    return d;
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// The list of the dialog: tells the dialog which entry has the focus.
class FileListView final : public ListViewer {
public:
    // The list keeps only a reference to the dialog's listing. readDirectory() refills that same
    // object, so the new entries show up here, but the listing has to outlive the list.
    FileListView(const Rect& bounds, ScrollBar* bar, const DirectoryListing& listing)
        : ListViewer(bounds, 2, bar), listing_(listing) {}
    int count() const override { return static_cast<int>(listing_.entries.size()); }
    std::string itemText(int i) const override { return listing_.entries[static_cast<std::size_t>(i)].name; }
    // The choice is only announced; FileDialog::handleEvent() turns it into the dialog's default
    // command.
    void selectItem(int) override { message(owner(), EventType::Broadcast, cm::kFileDoubleClicked, this); }
    void setState(std::uint16_t flags, bool on) override {
        // Read before the base class changes the state, so that only gaining the focus, not
        // setting it again, sends the entry.
        const bool had = getState(state::kFocused);
        ListViewer::setState(flags, on);
        if ((flags & state::kFocused) && on && !had) focusChanged();  // the line shows the entry the list arrives on
    }

protected:
    void focusChanged() override {
        // The payload points into the listing and is good only until the directory is read again,
        // so a receiver must use it at once. An empty list has no entry to send.
        if (count() > 0 && owner() != nullptr)
            message(owner(), EventType::Broadcast, cm::kFileFocused,
                    const_cast<FileEntry*>(&listing_.entries[static_cast<std::size_t>(focused())]));
    }

private:
    const DirectoryListing& listing_;
};

namespace {

// The two lines under the list: where the dialog looks, and the focused entry.
class InfoPane final : public View {
public:
    InfoPane(const Rect& bounds, const FileDialog& dialog) : View(bounds), dialog_(dialog) {}
    void draw(DrawContext& ctx) override {
        const std::uint8_t attr = colour(Role::InfoPane);
        ctx.fill(extent(), U' ', attr);
        ctx.text(1, 0, shownDirectory(dialog_.directory()) + dialog_.mask(), attr, size().x - 2);
        const FileEntry* e = dialog_.focusedEntry();
        if (e == nullptr) return;
        ctx.text(1, 1, e->name, attr, 20);
        if (!e->directory) {
            const std::string size = std::to_string(e->size);
            // Right-aligned to end just before column 30: "1234" starts at column 26. A directory
            // shows no size.
            ctx.text(30 - static_cast<int>(size.size()), 1, size, attr);
        }
        std::tm t {};
        // A time that cannot be converted leaves the date out; the name and size are already
        // drawn.
        if (::localtime_r(&e->modified, &t) == nullptr) return;
        const std::string date = std::to_string(t.tm_mday) + " " + texts::kMonths[t.tm_mon] + " " +
                                 std::to_string(t.tm_year + 1900) + "  " + twoDigits(t.tm_hour) + ":" +
                                 twoDigits(t.tm_min);
        ctx.text(size().x - 1 - textWidth(date), 1, date, attr);
    }

private:
    static std::string shownDirectory(const std::string& dir) { return dir.empty() ? "./" : dir; }
    const FileDialog& dialog_;
};

}  // namespace

FileDialog::FileDialog(std::string mask, std::string title, std::string inputLabel, std::uint8_t buttons, int historyId)
    : Dialog(Rect(0, 0, kWidth, kHeight), std::move(title)), mask_(std::move(mask)) {
    options |= option::kCentred;
    name_ = add(std::make_unique<InputLine>(Rect(3, 3, 31, 4), kNameLength));
    name_->setData(utf8ToLatin1(mask_));
    add(Label::at(2, 2, std::move(inputLabel), name_));
    add(std::make_unique<HistoryButton>(Rect(31, 3, 34, 4), name_, historyId));
    auto* bar = add(std::make_unique<ScrollBar>(Rect(34, 6, 35, 16)));
    // list_ is not set yet, so this call only fills listing_. The list is then built on a filled
    // listing, and itemsChanged() is called for it at the end of the constructor.
    readDirectory();
    list_ = add(std::make_unique<FileListView>(Rect(3, 6, 34, 16), bar, listing_));
    add(Label::at(2, 5, texts::kFilesLabel, list_));
    struct Choice {
        std::uint8_t flag;
        const char* label;
        Command command;
    };
    // The order here decides both the place and the default: the first choice whose flag is set
    // becomes the default button. With the OK and Clear flags, OK stands at row 3, Clear at row 6
    // and Cancel at row 9.
    static constexpr Choice kChoices[] = {
        {fd::kOpenButton, texts::kOpenButton, cm::kFileOpen},
        {fd::kOKButton, texts::kOK, cm::kOK},
        {fd::kReplaceButton, texts::kReplaceButton, cm::kFileReplace},
        {fd::kClearButton, texts::kClearButton, cm::kFileClear},
    };
    int y = 3;
    bool first = true;
    for (const Choice& c : kChoices) {
        if (!(buttons & c.flag)) continue;
        add(std::make_unique<Button>(Rect(kButtonX, y, kButtonX + kButtonWidth, y + 2), c.label, c.command, first));
        // Kept so that a double click in the list can send the same command as the default button.
        if (first) defaultCommand_ = c.command;
        first = false;
        y += kButtonStep;
    }
    add(std::make_unique<Button>(Rect(kButtonX, y, kButtonX + kButtonWidth, y + 2), texts::kCancel, cm::kCancel));
    add(std::make_unique<InfoPane>(Rect(1, 16, kWidth - 1, 18), *this));
    list_->itemsChanged();
    name_->select();
}

const FileEntry* FileDialog::focusedEntry() const {
    // Null while the dialog is still being built or when nothing matches the mask. Otherwise the
    // pointer is into listing_ and lasts until the next readDirectory().
    if (list_ == nullptr || listing_.entries.empty()) return nullptr;
    return &listing_.entries[static_cast<std::size_t>(list_->focused())];
}

void FileDialog::readDirectory() {
    listing_ = listDirectory(dir_, mask_);
    if (list_ != nullptr) {
        // The old focus may lie beyond the end of the new, shorter listing, so it goes back to the
        // first entry.
        list_->focusItem(0);
        list_->itemsChanged();
    }
}

void FileDialog::error(const char* text) {
    if (Application* app = application()) messageBox(*app, text, mb::kError | mb::kOKButton);
}

Command FileDialog::execute() {
    // The constructor has read the first directory without reporting a cut-off listing, so that is
    // made up for here.
    if (listing_.truncated) error(texts::kTooManyFiles);
    return Dialog::execute();
}

// Decides what the typed line means. A pattern or a directory moves the dialog there and returns
// false, so false does not always mean an error; a file name is checked and stored in result_, and
// only that returns true.
bool FileDialog::accept() {
    std::string typed = latin1ToUtf8(name_->data());
    while (!typed.empty() && typed.back() == ' ') typed.pop_back();
    while (!typed.empty() && typed.front() == ' ') typed.erase(typed.begin());
    if (typed.empty()) return false;
    std::string full = console::normalizeSeparators(typed);
    // A relative name counts from the directory being browsed, not from the program's own.
    if (full[0] != '/') full = dir_ + full;
    const std::string dirPart = console::directoryPart(full);
    const std::string last = full.substr(dirPart.size());
    if (hasWildcards(last) || last.empty() || isDirectory(full)) {
        const std::string newDir = last.empty() || hasWildcards(last) ? dirPart : full + "/";
        if (!isDirectory(newDir)) {
            error(texts::kInvalidDirectory);
            return false;
        }
        dir_ = normalDirectory(newDir);
        if (hasWildcards(last)) mask_ = last;
        readDirectory();
        if (listing_.truncated) error(texts::kTooManyFiles);
        // The line goes back to the mask, as it was when the dialog opened, ready for the next
        // name.
        name_->setData(utf8ToLatin1(mask_));
        return false;
    }
    // The file itself need not exist, so a new name can be given, but its directory must. An empty
    // part is the current directory.
    if (!dirPart.empty() && !isDirectory(dirPart)) {
        error(texts::kInvalidDirectory);
        return false;
    }
    // The cast keeps UTF-8 bytes above 127 from being negative where char is signed, which would
    // make them pass for control characters.
    const bool badChar = std::any_of(last.begin(), last.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
    if (last.size() > NAME_MAX || badChar || last == "." || last == "..") {
        error(texts::kInvalidFileName);
        return false;
    }
    result_ = full;
    return true;
}

bool FileDialog::valid(Command command) {
    // Cancelling and clearing need no file name, so the line is not checked. Any other command
    // goes through accept(), which may change the directory as well as refuse.
    if (command == cm::kCancel || command == cm::kFileClear) return true;
    return accept();
}

void FileDialog::handleEvent(Event& e) {
    Dialog::handleEvent(e);
    if (e.type == EventType::Command &&
        (e.command == cm::kFileOpen || e.command == cm::kFileReplace || e.command == cm::kFileClear)) {
        endModal(e.command);
        clearEvent(e);
    } else if (e.type == EventType::Broadcast && e.command == cm::kFileFocused && e.info != nullptr) {
        // Only a list that has the focus may write to the name line. Otherwise the refocusing in
        // readDirectory() could replace what the user is typing.
        if (list_ != nullptr && list_->getState(state::kFocused)) {
            const auto* entry = static_cast<const FileEntry*>(e.info);
            name_->setData(utf8ToLatin1(entry->directory ? entry->name + mask_ : entry->name));
        }
    } else if (e.type == EventType::Broadcast && e.command == cm::kFileDoubleClicked) {
        clearEvent(e);
        // Posted as a command of its own, so a double click takes the same way as the default
        // button, checks included.
        putEvent(Event::message(EventType::Command, defaultCommand_));
    }
}

}  // namespace tv
