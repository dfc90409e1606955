// The editor's keys and commands: the key table, the two-key Ctrl-K and
// Ctrl-Q prefixes of the old editors, the mouse and its wheel, a block
// pasted into the terminal (inserted as it is, one change), and what each
// editing action does.
#include <algorithm>

#include "editor/tv/editor_view.h"
#include "editor/tv/indicator.h"
#include "editor/tv/scroll_bar.h"

namespace tv {

namespace {

// Turns keys, mouse events and commands into changes of the text, the cursor and the selection.
// Keys and commands are looked up in tables that give an EditAction, and perform carries it out,
// so a menu command and its key share one path. A prefix key is remembered in prefix_ until the
// next key completes it. handleEvent calls newAction before each mouse press, key or editing
// command, and afterwards refreshes which commands are enabled if this editor is the selected one
// in an active window.
constexpr KeyCode ctrl(char letter) { return static_cast<KeyCode>(letter - 'A' + 1); }

struct KeyBinding {
    KeyCode key;
    EditAction action;
};

// Keys held with Shift extend the selection when their action moves the cursor.
constexpr KeyBinding kKeys[] = {
    {kb::kShiftDel, EditAction::Cut},       {kb::kCtrlIns, EditAction::Copy},
    {kb::kShiftIns, EditAction::Paste},     {kb::kCtrlDel, EditAction::Clear},
    {kb::kAltBackspace, EditAction::Undo},
    {kb::kLeft, EditAction::CharLeft},      {ctrl('S'), EditAction::CharLeft},
    {kb::kRight, EditAction::CharRight},    {ctrl('D'), EditAction::CharRight},
    {kb::kCtrlLeft, EditAction::WordLeft},  {ctrl('A'), EditAction::WordLeft},
    {kb::kCtrlRight, EditAction::WordRight}, {ctrl('F'), EditAction::WordRight},
    {kb::kHome, EditAction::LineStart},     {kb::kEnd, EditAction::LineEnd},
    {kb::kUp, EditAction::LineUp},          {ctrl('E'), EditAction::LineUp},
    {kb::kDown, EditAction::LineDown},      {ctrl('X'), EditAction::LineDown},
    {kb::kPgUp, EditAction::PageUp},        {ctrl('R'), EditAction::PageUp},
    {kb::kPgDn, EditAction::PageDown},      {ctrl('C'), EditAction::PageDown},
    {kb::kCtrlHome, EditAction::TextStart}, {kb::kCtrlPgUp, EditAction::TextStart},
    {kb::kCtrlEnd, EditAction::TextEnd},    {kb::kCtrlPgDn, EditAction::TextEnd},
    {ctrl('W'), EditAction::ScreenUp},      {ctrl('Z'), EditAction::ScreenDown},
    {kb::kEnter, EditAction::NewLine},      {kb::kBackspace, EditAction::Backspace},
    {kb::kDel, EditAction::DelChar},        {ctrl('G'), EditAction::DelChar},
    {ctrl('T'), EditAction::DelWord},       {ctrl('Y'), EditAction::DelLine},
    {kb::kIns, EditAction::ToggleInsert},   {ctrl('V'), EditAction::ToggleInsert},
    {ctrl('O'), EditAction::ToggleIndent},  {kb::kTab, EditAction::Tab},
    {ctrl('L'), EditAction::SearchAgain},
};

// The second key after Ctrl-Q or Ctrl-K (the letter, in either case or with Ctrl).
struct PrefixBinding {
    // Stored as a control code, so Ctrl-K is 11; the letter beside it must be upper case, as
    // lookUpPrefixed folds the typed key to that.
    KeyCode prefix;
    char letter;
    EditAction action;
};
constexpr PrefixBinding kPrefixed[] = {
    {ctrl('Q'), 'A', EditAction::Replace},     {ctrl('Q'), 'F', EditAction::Find},
    {ctrl('Q'), 'H', EditAction::DelLineStart}, {ctrl('Q'), 'Y', EditAction::DelLineEnd},
    {ctrl('Q'), 'R', EditAction::TextStart},   {ctrl('Q'), 'C', EditAction::TextEnd},
    {ctrl('Q'), 'S', EditAction::LineStart},   {ctrl('Q'), 'D', EditAction::LineEnd},
    {ctrl('K'), 'B', EditAction::MarkStart},   {ctrl('K'), 'K', EditAction::MarkEnd},
    {ctrl('K'), 'H', EditAction::HideMark},
};

struct CommandBinding {
    Command command;
    EditAction action;
};
// Commands missing from this table are left uncleared by handleEvent, apart from the pasted block,
// which it treats separately.
constexpr CommandBinding kCommands[] = {
    {cm::kCut, EditAction::Cut},   {cm::kCopy, EditAction::Copy},       {cm::kPaste, EditAction::Paste},
    {cm::kClear, EditAction::Clear}, {cm::kUndo, EditAction::Undo},    {cm::kFind, EditAction::Find},
    {cm::kReplace, EditAction::Replace}, {cm::kSearchAgain, EditAction::SearchAgain},
};

// The first match wins, and None tells the caller to try another reading of the key.
EditAction lookUp(KeyCode key) {
    for (const KeyBinding& b : kKeys)
        if (b.key == key) return b.action;
    return EditAction::None;
}

EditAction lookUpPrefixed(KeyCode prefix, KeyCode key) {
    // Stays 0 for a key that is no letter, which matches no binding. After Ctrl-K, the keys b
    // (98), B (66) and Ctrl-B (2) all become 'B'.
    char letter = 0;
    if (key >= 1 && key <= 26) letter = static_cast<char>('A' + key - 1);
    else if (key >= 'a' && key <= 'z') letter = static_cast<char>(key - 'a' + 'A');
    else if (key >= 'A' && key <= 'Z') letter = static_cast<char>(key);
    for (const PrefixBinding& b : kPrefixed)
        if (b.prefix == prefix && b.letter == letter) return b.action;
    return EditAction::None;
}

}  // namespace

bool EditorView::handleKey(KeyCode key) {
    // The key after a prefix is used up even when the pair means nothing, so it is never typed
    // into the text.
    if (prefix_ != 0) {
        const KeyCode prefix = prefix_;
        prefix_ = 0;
        perform(lookUpPrefixed(prefix, key), false);
        return true;
    }
    if (key == ctrl('K') || key == ctrl('Q')) {
        prefix_ = key;
        return true;
    }
    EditAction action = lookUp(key);
    bool extend = false;
    // Shift is taken off only when the key has no binding of its own, so Shift-Del stays Cut and
    // Shift-Ins stays Paste, while Shift-Left becomes CharLeft with the selection extended.
    if (action == EditAction::None && shifted(key)) {
        action = lookUp(baseKey(key));
        extend = true;
    }
    if (action != EditAction::None) {
        perform(action, extend);
        return true;
    }
    // Comes after the tables, so a bound key such as Tab runs its action instead of being typed; 0
    // means the key gives no character.
    if (const std::uint8_t c = typedChar(key)) {
        typeChar(c);
        return true;
    }
    // Tells handleEvent to leave the event uncleared.
    return false;
}

void EditorView::perform(EditAction action, bool extend) {
    // One line less than the height, so a page keeps one line of the previous one in view: 24 for
    // a height of 25. The minimum of 1 keeps paging moving in a very low view.
    const int pageLines = std::max(1, size().y - 1);
    switch (action) {
        case EditAction::None: break;
        // The test avoids wrapping below zero, since offsets are unsigned.
        case EditAction::CharLeft: setCursor(cur_ > 0 ? cur_ - 1 : 0, extend); break;
        case EditAction::CharRight: setCursor(cur_ + 1, extend); break;
        case EditAction::WordLeft: setCursor(previousWord(cur_), extend); break;
        case EditAction::WordRight: setCursor(nextWord(cur_), extend); break;
        case EditAction::LineStart: setCursor(lineStart(cur_), extend); break;
        case EditAction::LineEnd: setCursor(lineEnd(cur_), extend); break;
        case EditAction::LineUp: verticalMove(-1, extend); break;
        case EditAction::LineDown: verticalMove(1, extend); break;
        case EditAction::PageUp:
            scrollTo(left_, top_ > static_cast<std::size_t>(pageLines) ? top_ - pageLines : 0);
            verticalMove(-pageLines, extend);
            break;
        case EditAction::PageDown:
            scrollTo(left_, top_ + pageLines);
            verticalMove(pageLines, extend);
            break;
        case EditAction::TextStart: setCursor(0, extend); break;
        case EditAction::TextEnd: setCursor(buf_.size(), extend); break;
        case EditAction::ScreenUp: scrollTo(left_, top_ > 0 ? top_ - 1 : 0); break;
        case EditAction::ScreenDown: scrollTo(left_, top_ + 1); break;
        case EditAction::NewLine: newLine(); break;
        case EditAction::Backspace:
            if (hasSelection()) deleteSelection();
            else if (cur_ > 0) deleteRange(cur_ - 1, cur_, UndoStep::Kind::Backspace);
            break;
        case EditAction::DelChar:
            if (hasSelection()) deleteSelection();
            else deleteRange(cur_, std::min(cur_ + 1, buf_.size()), UndoStep::Kind::Delete);
            break;
        // Removes at least one character, even if nextWord does not advance, except at the end of
        // the text.
        case EditAction::DelWord: deleteRange(cur_, std::max(nextWord(cur_), cur_ + (cur_ < buf_.size() ? 1 : 0)), UndoStep::Kind::Other); break;
        case EditAction::DelLineStart: deleteRange(lineStart(cur_), cur_, UndoStep::Kind::Other); break;
        case EditAction::DelLineEnd: deleteRange(cur_, lineEnd(cur_), UndoStep::Kind::Other); break;
        case EditAction::DelLine: {
            const std::size_t start = lineStart(cur_), end = lineEnd(cur_);
            // The newline goes with the line: in "ab\ncd" with the cursor in "ab", 0 to 3 is
            // deleted and "cd" remains. The last line has no newline to take.
            deleteRange(start, end < buf_.size() ? end + 1 : end, UndoStep::Kind::Other);
            break;
        }
        case EditAction::ToggleInsert: overwrite_ = !overwrite_; break;
        case EditAction::ToggleIndent: autoIndent_ = !autoIndent_; break;
        case EditAction::MarkStart:
            selStart_ = cur_;
            // A start placed past the end drags the end along: marking 12 on a selection from 5 to
            // 10 gives an empty one at 12.
            selEnd_ = std::max(selEnd_, selStart_);
            anchor_ = selStart_;
            break;
        case EditAction::MarkEnd:
            selEnd_ = cur_;
            // The mirror case: marking the end at 3 on a selection from 5 to 10 gives an empty one
            // at 3.
            selStart_ = std::min(selStart_, selEnd_);
            anchor_ = selStart_;
            break;
        // Collapses the selection onto the cursor; the text is untouched.
        case EditAction::HideMark: selStart_ = selEnd_ = anchor_ = cur_; break;
        case EditAction::Tab: insertText("\t"); break;
        case EditAction::Find: find(); break;
        case EditAction::Replace: replace(); break;
        case EditAction::SearchAgain: searchAgain(); break;
        case EditAction::Cut: cut(); break;
        case EditAction::Copy: copy(); break;
        case EditAction::Paste: paste(); break;
        case EditAction::Clear: clear(); break;
        case EditAction::Undo: undo(); break;
    }
}

void EditorView::handleMouse(Event& e) {
    // Maps a screen point to a text offset, taking points above or left of the view as its first
    // row or column. The line is held to the last one: with top_ at 100, row 5 and 103 lines it is
    // 102. The clamp needs lines_ to be at least 1.
    const auto offsetAt = [this](Point global) {
        const Point p = makeLocal(global);
        const long long line = std::clamp<long long>(static_cast<long long>(top_) + std::max(p.y, 0), 0,
                                                     static_cast<long long>(lines_) - 1);
        return offsetAtColumn(startOfLineNumber(static_cast<std::size_t>(line)), left_ + std::max(p.x, 0));
    };
    const std::size_t at = offsetAt(e.mouse.where);
    if (e.mouse.doubleClick) {
        // Selects the run between blanks or newlines around the click: in "ab cd", offset 4 gives
        // 3 to 5.
        std::size_t a = at, b = at;
        while (a > 0 && buf_.at(a - 1) != '\n' && buf_.at(a - 1) != ' ' && buf_.at(a - 1) != '\t') --a;
        // The end is searched from the start found above, so a click on the blank right after "ab"
        // selects "ab".
        b = a;
        while (b < buf_.size() && buf_.at(b) != '\n' && buf_.at(b) != ' ' && buf_.at(b) != '\t') ++b;
        setSelection(a, b);
        return;
    }
    // Not extending here and extending in the loop makes the drag select from the point pressed.
    setCursor(at, false);
    while (mouseEvent(e)) {
        const Point p = makeLocal(e.mouse.where);
        // Scrolling comes before offsetAt, which reads top_ and left_, so the selection follows
        // the text just brought in. Each event scrolls by one line or column at most.
        if (p.y < 0 && top_ > 0) scrollTo(left_, top_ - 1);
        else if (p.y >= size().y) scrollTo(left_, top_ + 1);
        if (p.x < 0 && left_ > 0) scrollTo(left_ - 1, top_);
        else if (p.x >= size().x) scrollTo(left_ + 1, top_);
        setCursor(offsetAt(e.mouse.where), true);
    }
}

void EditorView::handleEvent(Event& e) {
    View::handleEvent(e);
    switch (e.type) {
        case EventType::MouseDown:
            newAction();
            handleMouse(e);
            clearEvent(e);
            break;
        case EventType::KeyDown:
            // Keys are for the focused editor alone; returning here also skips the command update
            // below.
            if (!getState(state::kFocused)) return;
            newAction();
            if (handleKey(e.key)) clearEvent(e);
            break;
        case EventType::MouseWheel:
            scrollByWheel(e.mouse.wheel);
            clearEvent(e);
            return;
        case EventType::Command:
            if (e.command == cm::kPasteText && e.info != nullptr) {
                // The reference is to the sender's string, not to the event, so it still holds
                // after clearEvent. The string must live until insertText returns.
                const std::string& block = *static_cast<const std::string*>(e.info);
                newAction();
                clearEvent(e);
                insertText(block);
                break;
            }
            for (const CommandBinding& b : kCommands) {
                if (b.command != e.command) continue;
                newAction();
                clearEvent(e);
                perform(b.action, false);
                // Leaves the loop, as the event has been cleared and must not be compared again.
                break;
            }
            break;
        case EventType::Broadcast:
            if (e.command == cm::kScrollBarChanged && e.info != nullptr) {
                // The info pointer tells which bar changed, so bars of other views are ignored. A
                // bar that already agrees with the view causes no scroll.
                if (e.info == vBar_ && static_cast<std::size_t>(vBar_->value()) != top_)
                    scrollTo(left_, static_cast<std::size_t>(vBar_->value()));
                else if (e.info == hBar_ && hBar_->value() != left_)
                    scrollTo(hBar_->value(), top_);
            }
            return;
        default: return;
    }
    // An editor that is not the selected one in an active window must not set the commands for its
    // own state.
    if (getState(state::kActive) && getState(state::kSelected)) updateCommands();
}

void EditorView::updateCommands() {
    EditorView* cb = clipboard();
    enableCommand(cm::kUndo, canUndo());
    // Cut and Copy are off in the clipboard's own editor, while Clear stays available there.
    enableCommand(cm::kCut, hasSelection() && !isClipboard());
    enableCommand(cm::kCopy, hasSelection() && !isClipboard());
    enableCommand(cm::kClear, hasSelection());
    // Paste needs a selection in the clipboard's editor, not just text; the null test must come
    // before it.
    enableCommand(cm::kPaste, !isClipboard() && cb != nullptr && cb->hasSelection());
    enableCommand(cm::kFind, true);
    enableCommand(cm::kReplace, true);
    enableCommand(cm::kSearchAgain, true);
}

void EditorView::disableCommands() {
    // The same eight commands as in updateCommands; one added there must be added here too, or it
    // stays enabled after the editor goes inactive.
    for (Command c : {cm::kUndo, cm::kCut, cm::kCopy, cm::kClear, cm::kPaste, cm::kFind, cm::kReplace, cm::kSearchAgain})
        enableCommand(c, false);
}

void EditorView::setState(std::uint16_t flags, bool on) {
    View::setState(flags, on);
    // Changes of other states alone touch neither the bars nor the commands.
    if (!(flags & state::kActive)) return;
    for (View* v : {static_cast<View*>(hBar_), static_cast<View*>(vBar_), static_cast<View*>(indicator_)})
        if (v != nullptr) v->setState(state::kVisible, on);
    // Turning on needs the editor to be selected as well; turning off disables the commands in
    // either case.
    if (on && getState(state::kSelected)) updateCommands();
    else if (!on) disableCommands();
}

}  // namespace tv
