// Saving over a file that changed on the disk: another program, or another
// editor, wrote it after this editor loaded or saved it. The save asks
// before it overwrites that work; only Oui goes on.
#include "editor/tv/file_editor.h"

namespace tv {

void FileEditor::rememberDiskState() { diskState_ = FileStamp::of(path_); }

bool FileEditor::confirmDiskChange() {
    if (!diskState_.changedOnDisk(FileStamp::of(path_))) return true;
    EditorDialogArgs args;
    args.fileName = displayName();
    return editorDialog(EditorRequest::DiskChanged, args) == cm::kYes;
}

}  // namespace tv
