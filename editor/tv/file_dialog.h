// The file dialog: a name typed or chosen in the list of the files that
// match the mask and of the directories, with the input line's history and
// an information pane on the focused entry.
//
// Typing a mask ("*.txt") lists what it matches; typing or choosing a
// directory goes into it; a file name ends the dialog, once its directory
// is known to exist. The dialog never changes the current directory of the
// program: it browses with a directory of its own.
#pragma once

#include <string>

#include "editor/tv/dialog.h"
#include "editor/tv/file_list.h"

namespace tv {

class InputLine;
class FileListView;

namespace fd {
constexpr std::uint8_t kOpenButton = 1, kOKButton = 2, kReplaceButton = 4, kClearButton = 8;
}

class FileDialog : public Dialog {
public:
    // `mask` as "*.Alg"; `inputLabel` as "~N~om"; `buttons` a set of fd:: flags.
    FileDialog(std::string mask, std::string title, std::string inputLabel, std::uint8_t buttons, int historyId);

    // The chosen file (UTF-8), relative to the current directory unless typed absolute.
    const std::string& fileName() const { return result_; }
    // What the dialog browses: its directory ("" or ending with '/') and mask.
    const std::string& directory() const { return dir_; }
    const std::string& mask() const { return mask_; }
    const DirectoryListing& listing() const { return listing_; }
    const FileEntry* focusedEntry() const;
    InputLine* nameLine() const { return name_; }

    Command execute() override;
    bool valid(Command command) override;
    void handleEvent(Event& e) override;

private:
    void readDirectory();
    bool accept();
    void error(const char* text);

    std::string dir_, mask_, result_;
    DirectoryListing listing_;
    InputLine* name_ = nullptr;
    FileListView* list_ = nullptr;
    Command defaultCommand_ = cm::kOK;
};

}  // namespace tv
