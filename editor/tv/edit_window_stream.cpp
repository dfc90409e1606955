// Writing an editor window to the desktop stream and reading it back.
#include "editor/tv/edit_window.h"

namespace tv {

namespace {

// Saves a window's place and editing position, and rebuilds the window from them. load must read
// the same fields in the same order and widths as store writes them. It reads all the fields
// before judging them, then builds the window and restores the position in it.
constexpr std::size_t kMaxPath = 4096;
constexpr int kMaxCoordinate = 1000;

void storeRect(ObjectWriter& w, const Rect& r) {
    w.i16(r.a.x);
    w.i16(r.a.y);
    w.i16(r.b.x);
    w.i16(r.b.y);
}

Rect loadRect(ObjectReader& r) {
    const int ax = r.i16(), ay = r.i16(), bx = r.i16(), by = r.i16();
    const Rect rect(ax, ay, bx, by);
    // An empty or inverted rectangle is refused; the four coordinates must lie between -999 and
    // 999.
    const bool sane = rect.width() > 0 && rect.height() > 0 && ax > -kMaxCoordinate && ay > -kMaxCoordinate &&
                      bx < kMaxCoordinate && by < kMaxCoordinate;
    if (!sane) r.fail();
    return rect;
}

}  // namespace

void EditWindow::store(ObjectWriter& w) const {
    storeRect(w, bounds());
    storeRect(w, zoomRect());
    w.u8(static_cast<std::uint8_t>(number()));
    w.u8(getState(state::kVisible) ? 1 : 0);
    w.string(editor_->displayName());
    w.u64(editor_->cursorOffset());
    w.u64(editor_->selectionStart());
    w.u64(editor_->selectionEnd());
    w.u64(editor_->topLine());
    w.u32(static_cast<std::uint32_t>(editor_->leftColumn()));
}

std::unique_ptr<EditWindow> EditWindow::load(ObjectReader& r, const FileEditorFactory& factory) {
    const Rect bounds = loadRect(r);
    const Rect zoom = loadRect(r);
    const int number = r.u8();
    const bool visible = r.u8() != 0;
    const std::string path = r.string(kMaxPath);
    const std::uint64_t cursor = r.u64(), selStart = r.u64(), selEnd = r.u64(), top = r.u64();
    const std::uint32_t left = r.u32();
    // The limit on left keeps its later cast to int in range.
    if (r.failed() || number > 9 || left > (1u << 30)) {
        r.fail();
        return nullptr;
    }
    auto w = std::make_unique<EditWindow>(bounds, path, number, factory);
    if (!w->editor()->valid(cm::kValid)) return nullptr;
    w->setZoomRect(zoom);
    FileEditor& e = *w->editor();
    // The saved cursor is used only when there was no selection.
    if (selStart < selEnd) e.setSelection(selStart, selEnd);
    else e.setCursor(cursor, false);
    // Done after placing the cursor, so the saved scroll position is applied last.
    e.scrollToLine(top, static_cast<int>(left));
    if (!visible) w->hide();
    return w;
}

}  // namespace tv
