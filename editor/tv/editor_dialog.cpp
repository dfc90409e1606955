// The installed editor dialog function.
#include "editor/tv/editor_dialog.h"

namespace tv {

namespace {
// Keeps one shared dialog function, created on first use; setEditorDialog replaces it, and while
// it is empty editorDialog answers Cancel.
EditorDialogFunction& installed() {
    static EditorDialogFunction f;
    return f;
}
}  // namespace

Command editorDialog(EditorRequest request, EditorDialogArgs& args) {
    const EditorDialogFunction& f = installed();
    return f ? f(request, args) : cm::kCancel;
}

void setEditorDialog(EditorDialogFunction f) { installed() = std::move(f); }

}  // namespace tv
