// The editor's model: the one place the text changes, the cursor and its
// line number, line and column arithmetic, scrolling, undo.
#include "editor/tv/editor_view.h"

#include <algorithm>
#include <new>

#include "editor/tv/indicator.h"
#include "editor/tv/scroll_bar.h"

namespace tv {

namespace {
// The one clipboard editor shared by all views; null until setClipboard() names one, so copy() and
// paste() check for null before they use it.
EditorView* gClipboard = nullptr;
}

EditorView::EditorView(const Rect& bounds, ScrollBar* hBar, ScrollBar* vBar, Indicator* indicator)
    : View(bounds), hBar_(hBar), vBar_(vBar), indicator_(indicator) {
    options |= option::kSelectable;
    growMode = grow::kHiX | grow::kHiY;
    showCursor();
    if (indicator_ != nullptr) indicator_->setEditor(this);
    updateScrollBars();
}

EditorView::~EditorView() {
    // Without this, the clipboard pointer would dangle once the clipboard's view is gone, and the
    // next copy or paste would follow it.
    if (gClipboard == this) gClipboard = nullptr;
}

EditorView* EditorView::clipboard() { return gClipboard; }
void EditorView::setClipboard(EditorView* editor) { gClipboard = editor; }

SearchState& EditorView::search() {
    // One state for every editor, so searchAgain() in one window repeats what was last asked for
    // in another.
    static SearchState state;
    return state;
}

bool EditorView::setText(std::string_view internal) {
    try {
        buf_.assign(internal);
    } catch (const std::bad_alloc&) {
        // Returns before the lines, cursor and undo history are reset, so those resets happen only
        // for a text that was taken in.
        showError(EditorRequest::OutOfMemory);
        return false;
    }
    // A text has one line more than it has newlines, so even the empty text counts one line. Other
    // methods rely on this when they compute lines_ - 1 on an unsigned value.
    lines_ = buf_.count('\n', 0, buf_.size()) + 1;
    cur_ = curLine_ = selStart_ = selEnd_ = anchor_ = top_ = topPos_ = 0;
    left_ = 0;
    wantedColumn_ = -1;
    widest_ = 0;
    for (std::size_t p = 0; p < buf_.size();) {
        std::size_t end = buf_.find('\n', p);
        if (end == GapBuffer::npos) end = buf_.size();
        // The cap at 1 << 30 keeps the cast to int in range for a huge line.
        widest_ = std::max(widest_, static_cast<int>(std::min<std::size_t>(end - p, 1 << 30)));
        p = end + 1;
    }
    undo_.clear();
    // A fresh number for both makes the new text count as unmodified, and no version from before
    // the call can match it.
    version_ = savedVersion_ = ++versionCounter_;
    updateScrollBars();
    return true;
}

void EditorView::showError(EditorRequest request) {
    EditorDialogArgs args;
    editorDialog(request, args);
}

// --- Lines and columns -------------------------------------------------

std::size_t EditorView::lineOf(std::size_t pos) const {
    pos = std::min(pos, buf_.size());
    return pos <= cur_ ? curLine_ - buf_.count('\n', pos, cur_) : curLine_ + buf_.count('\n', cur_, pos);
}

std::size_t EditorView::lineStart(std::size_t pos) const {
    if (pos == 0) return 0;
    const std::size_t nl = buf_.findBack('\n', pos);
    return nl == GapBuffer::npos ? 0 : nl + 1;
}

std::size_t EditorView::lineEnd(std::size_t pos) const {
    const std::size_t nl = buf_.find('\n', pos);
    return nl == GapBuffer::npos ? buf_.size() : nl;
}

std::size_t EditorView::startOfLineNumber(std::size_t line, bool topIsValid) const {
    line = std::min(line, lines_ - 1);
    struct Ref {
        std::size_t line, pos;
    };
    Ref refs[4] = {{0, 0}, {curLine_, lineStart(cur_)}, {lines_ - 1, lineStart(buf_.size())}, {top_, topPos_}};
    const int n = topIsValid ? 4 : 3;
    Ref best = refs[0];
    for (int i = 1; i < n; ++i) {
        const auto dist = [&](const Ref& r) { return r.line > line ? r.line - line : line - r.line; };
        if (dist(refs[i]) < dist(best)) best = refs[i];
    }
    std::size_t pos = best.pos;
    for (std::size_t l = best.line; l < line; ++l) pos = lineEnd(pos) + 1;
    // pos - 1 is the newline that ends the line before, so lineStart() of it gives that line's
    // start. pos cannot be 0 here, because l is above 0.
    for (std::size_t l = best.line; l > line; --l) pos = lineStart(pos - 1);
    return pos;
}

int EditorView::columnAt(std::size_t pos) const {
    int col = 0;
    // A tab goes to the next multiple of kTabWidth: from column 3 to (3 / 8 + 1) * 8 = 8, and from
    // column 8 to 16.
    for (std::size_t p = lineStart(pos); p < pos; ++p) col = buf_.at(p) == '\t' ? (col / kTabWidth + 1) * kTabWidth : col + 1;
    return col;
}

int EditorView::cursorColumn() const { return columnAt(cur_); }

std::size_t EditorView::offsetAtColumn(std::size_t start, int column) const {
    int col = 0;
    std::size_t p = start;
    while (p < buf_.size() && buf_.at(p) != '\n') {
        const int next = buf_.at(p) == '\t' ? (col / kTabWidth + 1) * kTabWidth : col + 1;
        // A character that would end past the column is not entered. With a tab at the line's
        // start and column 5 wanted, next is 8, so the result is the offset of the tab itself.
        if (next > column) break;
        col = next;
        ++p;
    }
    return p;
}

namespace {
bool isWordChar(char c) {
    // Bytes from 0xC0 up are Latin-1 letters, except the multiplication and division signs at 0xD7
    // and 0xF7. The cast matters because char may be signed, and such bytes would then compare as
    // negative.
    const auto b = static_cast<std::uint8_t>(c);
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_' ||
           (b >= 0xC0 && b != 0xD7 && b != 0xF7);
}
}  // namespace

// Skips the rest of the current word, then everything up to the next one: in "foo  bar", offset 1
// goes to 3 and then to 5. A newline is no word character, so the move crosses lines.
std::size_t EditorView::nextWord(std::size_t pos) const {
    const std::size_t n = buf_.size();
    while (pos < n && isWordChar(buf_.at(pos))) ++pos;
    while (pos < n && !isWordChar(buf_.at(pos))) ++pos;
    return pos;
}

// The mirror of nextWord(): first back over what is no word, then to the word's start. In "foo
// bar", offset 5 goes to 3 and then to 0.
std::size_t EditorView::previousWord(std::size_t pos) const {
    while (pos > 0 && !isWordChar(buf_.at(pos - 1))) --pos;
    while (pos > 0 && isWordChar(buf_.at(pos - 1))) --pos;
    return pos;
}

// --- Cursor and selection ----------------------------------------------

void EditorView::moveCursorTo(std::size_t pos) {
    pos = std::min(pos, buf_.size());
    // The line number must be found before cur_ moves, since lineOf() counts from the old cursor.
    curLine_ = lineOf(pos);
    cur_ = pos;
}

void EditorView::setCursor(std::size_t pos, bool extend) {
    moveCursorTo(pos);
    // The anchor is the end of the selection that stays put. Extending leaves it alone, so the
    // cursor can pass it and the selection turns round; otherwise it joins the cursor and the
    // selection is empty.
    if (!extend) anchor_ = cur_;
    selStart_ = std::min(anchor_, cur_);
    selEnd_ = std::max(anchor_, cur_);
    wantedColumn_ = -1;
    trackCursor();
}

void EditorView::setSelection(std::size_t start, std::size_t end) {
    start = std::min(start, buf_.size());
    end = std::min(std::max(start, end), buf_.size());
    // The cursor goes to the end of the selection, so doSearch(), which looks from the cursor,
    // goes on behind a match it has selected.
    moveCursorTo(end);
    anchor_ = start;
    selStart_ = start;
    selEnd_ = end;
    wantedColumn_ = -1;
    trackCursor();
}

void EditorView::verticalMove(long long delta, bool extend) {
    // The column is remembered over a run of vertical moves. From column 20 through a line of 5
    // characters the cursor stands at 5, and returns to 20 on the next long line. setCursor()
    // forgets the column, so it is put back afterwards.
    if (wantedColumn_ < 0) wantedColumn_ = columnAt(cur_);
    const int wanted = wantedColumn_;
    const long long target = std::clamp<long long>(static_cast<long long>(curLine_) + delta, 0,
                                                   static_cast<long long>(lines_) - 1);
    const std::size_t start = startOfLineNumber(static_cast<std::size_t>(target));
    setCursor(offsetAtColumn(start, wanted), extend);
    wantedColumn_ = wanted;
}

// --- Scrolling ---------------------------------------------------------

void EditorView::scrollTo(int left, std::size_t top) {
    top = std::min(top, lines_ - 1);
    if (top != top_) {
        // topPos_ must be computed before top_ changes: startOfLineNumber() uses the two as a
        // matching pair.
        topPos_ = startOfLineNumber(top);
        top_ = top;
    }
    left_ = std::max(0, left);
    updateScrollBars();
}

// The wheel scrolls as the scroll bar does, and leaves the cursor where it is.
void EditorView::scrollByWheel(int turn) {
    const auto h = static_cast<std::size_t>(std::max(1, size().y));
    // The last top line that still fills the screen: 80 for 100 lines and a height of 20. The
    // comparison keeps the unsigned subtraction from wrapping when the text is shorter than the
    // view.
    const std::size_t lastTop = lines_ > h ? lines_ - h : 0;
    const std::size_t step = kWheelLines;
    if (turn < 0) scrollTo(left_, top_ > step ? top_ - step : 0);
    else scrollTo(left_, std::max(top_, std::min(top_ + step, lastTop)));
}

void EditorView::trackCursor() {
    const int col = columnAt(cur_);
    const int w = std::max(1, size().x), h = std::max(1, size().y);
    int left = left_;
    std::size_t top = top_;
    // Scrolls just far enough to show the cursor. With a width of 80 and left at 0, column 80
    // gives left = 1; lines work the same way.
    if (col < left) left = col;
    else if (col >= left + w) left = col - w + 1;
    if (curLine_ < top) top = curLine_;
    else if (curLine_ >= top + static_cast<std::size_t>(h)) top = curLine_ - static_cast<std::size_t>(h) + 1;
    // Must come before scrollTo(), which sets the horizontal bar's range from widest_.
    widest_ = std::max(widest_, col);
    scrollTo(left, top);
}

void EditorView::updateScrollBars() {
    const int h = std::max(1, size().y), w = std::max(1, size().x);
    // Signed, so that lines - h can go below zero and be clamped to 0 when the text fits the view.
    const auto lines = static_cast<long long>(lines_);
    if (vBar_ != nullptr)
        vBar_->setParams(static_cast<int>(std::min<std::size_t>(top_, 1u << 30)), 0,
                         static_cast<int>(std::clamp<long long>(lines - h, 0, 1 << 30)), h - 1, 1);
    // The extra 1 leaves room for the cursor behind the last character. With widest_ at 100 and a
    // width of 80 the maximum is 21, which puts column 100 at the right edge.
    if (hBar_ != nullptr) hBar_->setParams(left_, 0, std::max(0, widest_ + 1 - w), w / 2, 1);
}

void EditorView::changeBounds(const Rect& r) {
    View::changeBounds(r);
    updateScrollBars();
}

// --- Changes -----------------------------------------------------------

bool EditorView::replaceRange(std::size_t pos, std::size_t len, std::string_view text, UndoStep::Kind kind) {
    pos = std::min(pos, buf_.size());
    len = std::min(len, buf_.size() - pos);
    if (len == 0 && text.empty()) return true;
    // Taken before the buffer changes, because lineOf() counts newlines between pos and the old
    // cursor.
    const std::size_t line = lineOf(pos);
    const std::size_t cursorBefore = cur_;
    try {
        std::string removed = buf_.substr(pos, len);
        // The new text goes in behind the old bytes, which are erased afterwards. Replacing "bc"
        // in "abcd" by "X" gives "abcXd" and then "aXd".
        buf_.insert(pos + len, text);
        buf_.erase(pos, len);
        const auto newlines = [](std::string_view s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')); };
        lines_ = lines_ - newlines(removed) + newlines(text);
        // recording_ is off while undo() runs, so undoing does not itself become a step to undo.
        if (undoEnabled && recording_)
            undo_.record(UndoStep{pos, std::move(removed), std::string(text), cursorBefore, action_, version_, kind});
    } catch (const std::bad_alloc&) {
        showError(EditorRequest::OutOfMemory);
        return false;
    }
    version_ = ++versionCounter_;
    // The old cursor may lie in bytes that are gone, so the cursor is first set to pos, whose line
    // is known. moveCursorTo() then needs to count only the newlines of the new text.
    cur_ = pos;
    curLine_ = line;
    moveCursorTo(pos + text.size());
    anchor_ = selStart_ = selEnd_ = cur_;
    top_ = std::min(top_, lines_ - 1);
    // The edit may have shifted the top line's offset, so the old topPos_ is not used as a
    // starting point. The cursor is, and so has to be right by now.
    topPos_ = startOfLineNumber(top_, false);
    wantedColumn_ = -1;
    trackCursor();
    return true;
}

bool EditorView::deleteRange(std::size_t from, std::size_t to, UndoStep::Kind kind) {
    // An empty or reversed range is a success that changes nothing, and it spares the subtraction
    // from wrapping.
    if (to <= from) return true;
    return replaceRange(from, to - from, {}, kind);
}

bool EditorView::deleteSelection() {
    if (!hasSelection()) return true;
    return deleteRange(selStart_, selEnd_, UndoStep::Kind::Other);
}

bool EditorView::insertText(std::string_view internal) {
    if (hasSelection()) return replaceRange(selStart_, selEnd_ - selStart_, internal, UndoStep::Kind::Other);
    return replaceRange(cur_, 0, internal, UndoStep::Kind::Other);
}

// Typing over a selection replaces it. In overwrite mode a character replaces the one under the
// cursor, but at a line's end it is inserted, so the newline survives. Only plain insertion is
// recorded as Typing.
void EditorView::typeChar(std::uint8_t c) {
    const std::string one(1, static_cast<char>(c));
    if (hasSelection()) replaceRange(selStart_, selEnd_ - selStart_, one, UndoStep::Kind::Other);
    else if (overwrite_ && cur_ < buf_.size() && buf_.at(cur_) != '\n') replaceRange(cur_, 1, one, UndoStep::Kind::Other);
    else replaceRange(cur_, 0, one, UndoStep::Kind::Typing);
}

void EditorView::newLine() {
    std::string text = "\n";
    if (autoIndent_) {
        // Copies the line's leading blanks only as far as the cursor: at column 2 of a line
        // indented by 4 spaces, the new line gets 2.
        for (std::size_t p = lineStart(hasSelection() ? selStart_ : cur_); p < cur_; ++p) {
            const char c = buf_.at(p);
            if (c != ' ' && c != '\t') break;
            text.push_back(c);
        }
    }
    insertText(text);
}

void EditorView::undo() {
    if (!canUndo()) return;
    std::deque<UndoStep> steps = undo_.takeLastGroup();
    recording_ = false;
    // Each step is reversed by putting its removed text back over what it inserted. The offsets
    // hold only if the steps are undone in the order the group gives them.
    for (const UndoStep& s : steps) replaceRange(s.pos, s.inserted.size(), s.removed, UndoStep::Kind::Other);
    recording_ = true;
    const UndoStep& first = steps.back();
    // replaceRange() has just given the text new version numbers. Going back to the step's own
    // makes modified() false again if that version was the saved one. versionCounter_ is not
    // turned back, so a later edit cannot reuse the saved number.
    version_ = first.versionBefore;
    setCursor(first.cursorBefore, false);
}

bool EditorView::appendSelected(std::string_view internal) {
    const std::size_t pos = buf_.size();
    if (!replaceRange(pos, 0, internal, UndoStep::Kind::Other)) return false;
    setSelection(pos, pos + internal.size());
    if (isClipboard()) markSaved();  // the clipboard is never saved: no modified mark
    return true;
}

bool EditorView::copy() {
    EditorView* cb = clipboard();
    if (!hasSelection() || cb == nullptr || isClipboard()) return false;
    return cb->appendSelected(selectedText());
}

// The selection is deleted only once the copy has succeeded, so a clipboard that is missing or out
// of memory loses no text.
bool EditorView::cut() { return copy() && deleteSelection(); }

bool EditorView::paste() {
    EditorView* cb = clipboard();
    if (cb == nullptr || isClipboard() || !cb->hasSelection()) return false;
    return insertText(cb->selectedText());
}

}  // namespace tv
