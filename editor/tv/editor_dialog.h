// What the editor asks of its application: messages and dialogs.
//
// The editor views never show a message themselves: each time they need
// the user (an error, a question, a dialog for a file name or a search)
// they call the editor dialog function with the request and its arguments.
// The application installs its own; the default answers Cancel to
// everything, which leaves the text as it is.
#pragma once

#include <functional>
#include <string>

#include "editor/tv/commands.h"
#include "editor/tv/geometry.h"

namespace tv {

// The find and replace settings, shared by every editor as the last search.
struct SearchOptions {
    bool caseSensitive = false;
    bool wholeWords = false;
    bool promptOnReplace = false;
    bool replaceAll = false;
};

struct SearchState {
    std::string find;      // internal text
    std::string replace;   // internal text
    SearchOptions options;
    bool replacing = false;  // the last search was a replace
};

enum class EditorRequest {
    OutOfMemory,
    ReadError,          // fileName
    WriteError,         // fileName
    CreateError,        // fileName
    SaveModify,         // fileName: Yes, No or Cancel
    SaveUntitled,       // Yes, No or Cancel
    SaveAs,             // fileName in and out: OK or Cancel
    ConfirmOverwrite,   // fileName: Yes to go on
    Find,               // search in and out: OK or Cancel
    SearchFailed,
    Replace,            // search in and out: OK or Cancel
    ReplacePrompt,      // cursor (screen cell): Yes, No or Cancel
    EncodingNotice,     // fileName: the file was not UTF-8 and will be saved as UTF-8; OK to go on
    LossNotice,         // fileName: characters that cannot be kept will be lost; Yes to go on
    DiskChanged,        // fileName: the file changed on the disk since it was read; Yes to overwrite it
};

struct EditorDialogArgs {
    std::string fileName;  // as shown to the user (UTF-8)
    SearchState* search = nullptr;
    Point cursor;
};

using EditorDialogFunction = std::function<Command(EditorRequest, EditorDialogArgs&)>;

// The installed function (the default one until an application installs its own).
Command editorDialog(EditorRequest request, EditorDialogArgs& args);
void setEditorDialog(EditorDialogFunction f);

}  // namespace tv
