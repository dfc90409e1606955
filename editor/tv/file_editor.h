// An editor of a file: loads it, saves it with a backup copy, saves it
// under another name, asks before a modified text is closed, and asks
// before a save overwrites a file that changed on the disk since it was
// loaded or saved here (file_editor_disk.cpp).
//
// The file name is kept as an absolute path; users see it relative to the
// current directory (which the programs never change). A name that does not exist as typed
// opens the file of that name in any case, as on the old file system; a
// name that does not exist at all opens an empty text that the first save
// creates.
#pragma once

#include <string>

#include "editor/tv/editor_view.h"
#include "editor/tv/file_stamp.h"
#include "editor/tv/file_text.h"

namespace tv {

class FileEditor : public EditorView {
public:
    // `fileName` as the user gave it (UTF-8), empty for an untitled text.
    FileEditor(const Rect& bounds, ScrollBar* hBar, ScrollBar* vBar, Indicator* indicator, const std::string& fileName);

    const std::string& path() const { return path_; }
    // The name as shown to the user, "" for an untitled text.
    std::string displayName() const;
    void setPath(const std::string& userName);
    bool loaded() const { return loaded_; }
    FileEncoding encoding() const { return encoding_; }
    bool makeBackups = true;

    bool save();
    bool saveAs();
    bool saveFile();

    void handleEvent(Event& e) override;
    bool valid(Command command) override;
    void updateCommands() override;

    // A user's file name as an absolute path (case-insensitive match of an existing file).
    static std::string expandName(const std::string& userName);
    // `path` relative to the current directory when it lies inside it.
    static std::string shownName(const std::string& path);

protected:
    void disableCommands() override;

private:
    bool load();
    bool confirmEncoding();
    // The file at the editor's name as it is now, known to hold the text.
    void rememberDiskState();
    // Whether the save may go on: true unless another program changed the
    // file and the user does not want it overwritten.
    bool confirmDiskChange();
    void tellNameChanged();

    std::string path_;
    bool loaded_ = false;
    bool crlf_ = false;
    FileEncoding encoding_ = FileEncoding::Utf8;
    bool encodingAccepted_ = false;
    FileStamp diskState_;  // the file as the text last matched it
};

}  // namespace tv
