// Recording histories and choosing from them.
#include "editor/tv/history.h"

#include "editor/tv/application.h"
#include "editor/tv/desktop.h"
#include "editor/tv/input_line.h"
#include "editor/tv/list_viewer.h"
#include "editor/tv/scroll_bar.h"
#include "editor/tv/text.h"
#include "editor/tv/window.h"

namespace tv {

namespace {

// Drops down a list of earlier entries under an input line and copies the chosen one back. The
// button reacts to a click, to Down while its line has the focus, and to the record broadcast,
// which stores the line's text. Opening reverses a copy of the stored list, hands it to a window
// on the stack and runs that window as a dialog. The list itself ends the dialog, and the focused
// entry is then read from the window, which must still be alive.
constexpr int kListHeight = 7;

// The list of one history, newest first; Enter or a double click chooses.
class HistoryList final : public ListViewer {
public:
    // itemsChanged() calls the virtual count(), so it has to run here, once entries_ is filled,
    // and not in the base constructor.
    HistoryList(const Rect& bounds, ScrollBar* bar, std::vector<std::string> entries)
        : ListViewer(bounds, 1, bar), entries_(std::move(entries)) {
        itemsChanged();
    }
    int count() const override { return static_cast<int>(entries_.size()); }
    std::string itemText(int i) const override { return latin1ToUtf8(entries_[static_cast<std::size_t>(i)]); }
    // Space and a double click arrive here from the base class with the focused item, so the index
    // can be ignored: openList() reads focused() afterwards.
    void selectItem(int) override { endModal(cm::kOK); }
    void handleEvent(Event& e) override {
        if (e.type == EventType::KeyDown && e.key == kb::kEnter) {
            clearEvent(e);
            endModal(cm::kOK);
            return;
        }
        if (e.type == EventType::KeyDown && e.key == kb::kEsc) {
            clearEvent(e);
            endModal(cm::kCancel);
            return;
        }
        ListViewer::handleEvent(e);
    }
    // The stored Latin-1 bytes, as the input line wants them; itemText() gives UTF-8 for drawing
    // only.
    const std::string& entry(int i) const { return entries_[static_cast<std::size_t>(i)]; }

private:
    std::vector<std::string> entries_;
};

class HistoryWindow final : public Window {
public:
    HistoryWindow(const Rect& bounds, std::vector<std::string> entries) : Window(bounds, "", 0) {
        kind = WindowKind::Dialog;
        flags = window::kClose;
        options &= static_cast<std::uint16_t>(~option::kTileable);
        // The bar is made first because the list takes its pointer.
        ScrollBar* bar = standardScrollBar(true);
        Rect r = extent();
        // Keeps the list inside the border: a window 7 rows high shows 5 entries.
        r.grow(-1, -1);
        list_ = add(std::make_unique<HistoryList>(r, bar, std::move(entries)));
        list_->select();
    }
    HistoryList* list() const { return list_; }

private:
    HistoryList* list_ = nullptr;
};

}  // namespace

HistoryButton::HistoryButton(const Rect& bounds, InputLine* link, int historyId)
    : View(bounds), link_(link), id_(historyId) {
    // Down reaches the button after the focused input line has left it unhandled.
    options |= option::kPostProcess;
}

void HistoryButton::draw(DrawContext& ctx) {
    const std::uint8_t sides = colour(Role::HistorySides), button = colour(Role::HistoryButton);
    ctx.put(0, 0, U'▐', sides);
    ctx.put(1, 0, U'↓', button);
    ctx.put(2, 0, U'▌', sides);
}

// Returns false, with the line's text unchanged, when there is nothing to show or the list is
// cancelled.
bool HistoryButton::openList() {
    Application* app = application();
    if (app == nullptr || link_ == nullptr || app->desktop() == nullptr) return false;
    std::vector<std::string> entries = app->histories().list(id_);
    std::reverse(entries.begin(), entries.end());
    if (entries.empty()) return false;
    // Starts one cell left of the line, so that the window's border falls outside it and the
    // entries line up with the field.
    const Point at = app->desktop()->makeLocal(link_->makeGlobal(Point{-1, 0}));
    // A line at column 10, row 5, 20 wide gives columns 9 to 30 and rows 6 to 12; the right and
    // bottom bounds are exclusive.
    Rect r(at.x, at.y + 1, at.x + link_->size().x + 2, at.y + 1 + kListHeight);
    const Rect desk = app->desktop()->extent();
    // A window that would pass the desktop's edge is shifted back whole, keeping its size, even if
    // it then covers the line.
    if (r.b.y > desk.b.y) r.move(0, desk.b.y - r.b.y);
    if (r.b.x > desk.b.x) r.move(desk.b.x - r.b.x, 0);
    HistoryWindow win(r, std::move(entries));
    link_->select();
    if (app->executeDialog(win) != cm::kOK || win.list()->count() == 0) return false;
    link_->setData(win.list()->entry(win.list()->focused()));
    return true;
}

void HistoryButton::handleEvent(Event& e) {
    View::handleEvent(e);
    if (e.type == EventType::MouseDown) {
        clearEvent(e);
        openList();
    } else if (e.type == EventType::KeyDown && link_ != nullptr && link_->getState(state::kFocused) &&
               baseKey(e.key) == kb::kDown) {
        clearEvent(e);
        openList();
    } else if (e.type == EventType::Broadcast && e.command == cm::kRecordHistory && link_ != nullptr) {
        // The broadcast is not cleared, so the other history buttons can record their lines too.
        if (Application* app = application()) app->histories().add(id_, link_->data());
    }
}

}  // namespace tv
