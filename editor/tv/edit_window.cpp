// Putting an editor, its scroll bars and its indicator in a window.
#include "editor/tv/edit_window.h"

#include "editor/tv/indicator.h"
#include "editor/tv/scroll_bar.h"
#include "editor/tv/texts.h"

namespace tv {

namespace {
// Builds a window around a file editor and the parts that show its position. The scroll bars and
// indicator are made first because the editor's constructor takes pointers to them. The title and
// closing both ask the editor, so editor_ must be set before either is used.
constexpr int kIndicatorX = 2, kIndicatorWidth = 14;
}

EditWindow::EditWindow(const Rect& bounds, const std::string& fileName, int number, const FileEditorFactory& factory)
    : Window(bounds, "", number) {
    ScrollBar* h = standardScrollBar(false);
    ScrollBar* v = standardScrollBar(true);
    auto indicator = std::make_unique<Indicator>(
        Rect(kIndicatorX, size().y - 1, kIndicatorX + kIndicatorWidth, size().y));
    Indicator* ind = add(std::move(indicator));
    Rect r = extent();
    // Leaves a border of one cell on each side for the frame.
    r.grow(-1, -1);
    std::unique_ptr<FileEditor> e = factory ? factory(r, h, v, ind, fileName)
                                            : std::make_unique<FileEditor>(r, h, v, ind, fileName);
    editor_ = add(std::move(e));
    editor_->select();
    // Hidden at first; EditorView::setState shows them when the editor becomes active.
    for (View* part : {static_cast<View*>(h), static_cast<View*>(v), static_cast<View*>(ind)}) part->hide();
}

std::string EditWindow::title() const {
    if (editor_->isClipboard()) return texts::kClipboardTitle;
    const std::string name = editor_->displayName();
    return name.empty() ? texts::kUntitled : name;
}

void EditWindow::close() {
    if (editor_->isClipboard()) hide();
    else Window::close();
}

}  // namespace tv
