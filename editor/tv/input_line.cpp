// Editing keys, selection and scrolling of an input line.
#include "editor/tv/input_line.h"

#include <algorithm>

namespace tv {

namespace {
// Edits one line of single-byte characters, showing the part that starts at first_. Cursor moves
// from keys, mouse and paste go through moveTo(), which clamps the position, rebuilds the
// selection between anchor_ and cur_, and scrolls. The selection is half-open, and equal ends mean
// there is none. A change to data_ has to be followed by moveTo() or selectAll(), so that the
// indices stay within the text.
constexpr char32_t kLeftArrow = U'◄', kRightArrow = U'►';
}

InputLine::InputLine(const Rect& bounds, int maxLength) : View(bounds), maxLength_(std::max(maxLength, 1)) {
    options |= option::kSelectable | option::kFirstClick;
    showCursor();
}

void InputLine::setData(std::string text) {
    if (static_cast<int>(text.size()) > maxLength_) text.resize(static_cast<std::size_t>(maxLength_));
    data_ = std::move(text);
    selectAll();
}

// The cursor goes to the end, so a long text shows its tail: 30 characters in a view 12 wide give
// first_ = 30 - 10 + 1 = 21, with the cursor in the last text cell.
void InputLine::selectAll() {
    selStart_ = anchor_ = 0;
    selEnd_ = cur_ = static_cast<int>(data_.size());
    first_ = 0;
    scrollToCursor();
}

void InputLine::setState(std::uint16_t flags, bool on) {
    // Read before the base class changes the flag, so that setting the focus again on a focused
    // line keeps the user's selection.
    const bool wasFocused = getState(state::kFocused);
    View::setState(flags, on);
    if ((flags & state::kFocused) && on && !wasFocused) selectAll();
}

void InputLine::scrollToCursor() {
    // The two edge cells are kept for the arrows.
    const int width = std::max(1, size().x - 2);
    if (cur_ < first_) first_ = cur_;
    else if (cur_ - first_ >= width) first_ = cur_ - width + 1;
    first_ = std::max(0, first_);
}

void InputLine::draw(DrawContext& ctx) {
    const std::uint8_t normal = colour(Role::InputNormal), selected = colour(Role::InputSelected);
    const std::uint8_t arrows = colour(Role::InputArrow);
    ctx.fill(extent(), U' ', normal);
    const int width = size().x - 2;
    for (int i = 0; i < width && first_ + i < static_cast<int>(data_.size()); ++i) {
        const int pos = first_ + i;
        const bool inSel = getState(state::kFocused) && pos >= selStart_ && pos < selEnd_;
        ctx.latin1(1 + i, 0, std::string_view(data_).substr(static_cast<std::size_t>(pos), 1), inSel ? selected : normal);
    }
    if (first_ > 0) ctx.put(0, 0, kLeftArrow, arrows);
    if (static_cast<int>(data_.size()) - first_ > width) ctx.put(size().x - 1, 0, kRightArrow, arrows);
    setCursor(cur_ - first_ + 1, 0);
}

// With extend the anchor stays put, so the selection can grow either way: anchor 5 and cursor 2
// select characters 2 to 4. Without it the anchor follows and the selection collapses.
void InputLine::moveTo(int pos, bool extend) {
    pos = std::clamp(pos, 0, static_cast<int>(data_.size()));
    if (!extend) anchor_ = pos;
    cur_ = pos;
    selStart_ = std::min(anchor_, cur_);
    selEnd_ = std::max(anchor_, cur_);
    scrollToCursor();
}

void InputLine::deleteSelection() {
    if (!hasSelection()) return;
    data_.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selEnd_ - selStart_));
    cur_ = selStart_;
    moveTo(cur_, false);
}

// The selection goes first, which makes room in a full line. Overwriting replaces a character and
// works at full length too; at the end of the text it inserts, and there the limit applies.
void InputLine::insertChar(std::uint8_t c) {
    deleteSelection();
    if (overwrite_ && cur_ < static_cast<int>(data_.size())) {
        data_[static_cast<std::size_t>(cur_)] = static_cast<char>(c);
    } else {
        if (static_cast<int>(data_.size()) >= maxLength_) return;
        data_.insert(data_.begin() + cur_, static_cast<char>(c));
    }
    moveTo(cur_ + 1, false);
}

bool InputLine::onKey(KeyCode key) {
    const bool extend = shifted(key);
    switch (baseKey(key)) {
        case kb::kLeft: moveTo(cur_ - 1, extend); return true;
        case kb::kRight: moveTo(cur_ + 1, extend); return true;
        case kb::kHome: moveTo(0, extend); return true;
        case kb::kEnd: moveTo(static_cast<int>(data_.size()), extend); return true;
        case kb::kBackspace:
            if (hasSelection()) deleteSelection();
            else if (cur_ > 0) {
                data_.erase(static_cast<std::size_t>(cur_ - 1), 1);
                moveTo(cur_ - 1, false);
            }
            return true;
        case kb::kDel:
            if (hasSelection()) deleteSelection();
            else if (cur_ < static_cast<int>(data_.size())) data_.erase(static_cast<std::size_t>(cur_), 1);
            moveTo(cur_, false);
            return true;
        case kb::kIns: overwrite_ = !overwrite_; return true;
        // 1 + 24 is 25, the code of Ctrl-Y.
        case kb::kCtrlA + 24:  // Ctrl-Y clears the line
            data_.clear();
            moveTo(0, false);
            return true;
        default: break;
    }
    if (const std::uint8_t c = typedChar(key)) {
        insertChar(c);
        return true;
    }
    // An unused key stays in the event for other views; this is how Down gets to the history
    // button.
    return false;
}

// Cell 1 shows first_, so cell 0, the left arrow, means the character before it: dragging there
// scrolls the text back.
int InputLine::positionAt(Point p) const {
    return std::clamp(first_ + p.x - 1, 0, static_cast<int>(data_.size()));
}

void InputLine::handleEvent(Event& e) {
    View::handleEvent(e);
    if (e.type == EventType::MouseDown) {
        if (e.mouse.doubleClick) {
            selectAll();
        } else {
            // The press sets the anchor; the drag positions that follow extend from it until
            // mouseEvent() returns false.
            moveTo(positionAt(makeLocal(e.mouse.where)), false);
            while (mouseEvent(e)) moveTo(positionAt(makeLocal(e.mouse.where)), true);
        }
        clearEvent(e);
    } else if (e.type == EventType::KeyDown && getState(state::kFocused)) {
        if (onKey(e.key)) clearEvent(e);
    } else if (e.type == EventType::Command && e.command == cm::kPasteText && e.info != nullptr &&
               getState(state::kFocused)) {
        const std::string& block = *static_cast<const std::string*>(e.info);
        clearEvent(e);
        insertPasted(block);
    }
}

// A pasted block gives its first line; a tab stands for a space, as the
// line has no tab stops.
void InputLine::insertPasted(std::string_view block) {
    deleteSelection();
    // Without a newline, find() gives npos and substr() takes the whole block.
    for (const char c : block.substr(0, block.find('\n'))) {
        const auto byte = static_cast<std::uint8_t>(c == '\t' ? ' ' : c);
        // Control characters, such as the carriage return before a newline, are dropped here.
        if (typedChar(byte) != 0) insertChar(byte);
    }
}

}  // namespace tv
