// Finding the window that shows a file.
#include "editor/window_of_file.h"

#include "editor/tv/file_stamp.h"

namespace kelpad {

// Expands the name once, then looks through the desktop's windows for an edit window whose path
// sameFile() accepts; the first match is returned, and an empty name finds nothing.
tv::EditWindow* windowOfFile(const tv::Desktop& desk, const std::string& userName) {
    if (userName.empty()) return nullptr;
    const std::string path = tv::FileEditor::expandName(userName);
    for (tv::Window* w : desk.windows()) {
        auto* edit = dynamic_cast<tv::EditWindow*>(w);
        if (edit != nullptr && tv::sameFile(edit->editor()->path(), path)) return edit;
    }
    return nullptr;
}

void showInFront(tv::EditWindow& window) {
    window.show();
    window.select();
}

}  // namespace kelpad
