// The editor view: a text in a gap buffer, shown in a window with scroll
// bars and a line:column indicator, edited with the keyboard and the mouse.
//
// The view keeps the cursor as an offset in the text together with its
// line number, and the first line shown together with its offset, so every
// move, edit and redraw only walks the few lines around the cursor or the
// screen: a text of millions of characters edits as fast as a short one.
// Every change goes through one place (replaceRange), which keeps the line
// count, the cursor, the undo history and the modified flag right.
//
// Blocks: Shift with a moving key extends the selection, as do the mouse
// and the Ctrl-K B / Ctrl-K K marks; typing replaces the selection. Cut and
// copy put the selection at the end of the clipboard, where it stays
// selected; paste inserts the clipboard's selection. A block pasted into
// the terminal goes in as it is, like a paste from the clipboard.
#pragma once

#include <memory>
#include <string>

#include "editor/tv/editor_dialog.h"
#include "editor/tv/gap_buffer.h"
#include "editor/tv/undo_history.h"
#include "editor/tv/view.h"

namespace tv {

class ScrollBar;
class Indicator;

// What the editing keys do; the key table maps keys to these.
enum class EditAction : std::uint8_t {
    None, CharLeft, CharRight, WordLeft, WordRight, LineStart, LineEnd, LineUp, LineDown,
    PageUp, PageDown, TextStart, TextEnd, ScreenUp, ScreenDown,
    NewLine, Backspace, DelChar, DelWord, DelLineStart, DelLineEnd, DelLine,
    ToggleInsert, ToggleIndent, MarkStart, MarkEnd, HideMark, Tab,
    Find, Replace, SearchAgain, Cut, Copy, Paste, Clear, Undo,
};

class EditorView : public View {
public:
    static constexpr int kTabWidth = 8;

    EditorView(const Rect& bounds, ScrollBar* hBar, ScrollBar* vBar, Indicator* indicator);
    ~EditorView() override;

    // The text, as internal text.
    std::string text() const { return buf_.substr(0, buf_.size()); }
    const GapBuffer& buffer() const { return buf_; }
    // Replaces the whole text (no undo) and puts the cursor at the start.
    bool setText(std::string_view internal);
    bool modified() const { return version_ != savedVersion_; }
    void markSaved() { savedVersion_ = version_; }

    std::size_t cursorOffset() const { return cur_; }
    std::size_t cursorLine() const { return curLine_; }
    int cursorColumn() const;
    std::size_t lineCount() const { return lines_; }
    std::size_t topLine() const { return top_; }
    int leftColumn() const { return left_; }
    std::size_t selectionStart() const { return selStart_; }
    std::size_t selectionEnd() const { return selEnd_; }
    bool hasSelection() const { return selStart_ < selEnd_; }
    std::string selectedText() const { return buf_.substr(selStart_, selEnd_ - selStart_); }
    bool overwriting() const { return overwrite_; }
    bool autoIndent() const { return autoIndent_; }

    // Shows the text from line `top` and column `left`.
    void scrollToLine(std::size_t top, int left) { scrollTo(left, top); }

    // Cursor and selection moves (offsets are clamped to the text).
    void setCursor(std::size_t pos, bool extendSelection);
    void setSelection(std::size_t start, std::size_t end);
    // Edits at the cursor, as the keys do them.
    bool insertText(std::string_view internal);
    bool deleteSelection();
    void undo();
    bool canUndo() const { return undoEnabled && !undo_.empty(); }
    bool undoEnabled = true;  // false for the clipboard

    // The clipboard every editor cuts to and pastes from.
    static EditorView* clipboard();
    static void setClipboard(EditorView* editor);
    bool isClipboard() const { return clipboard() == this; }
    bool cut();
    bool copy();
    bool paste();
    void clear() { deleteSelection(); }
    // Adds `internal` at the end of the text and selects it (the clipboard's way).
    bool appendSelected(std::string_view internal);

    // The shared search settings, and the searches.
    static SearchState& search();
    void find();
    void replace();
    void searchAgain();
    // Searches from the cursor with the current settings; false when nothing was found.
    bool doSearch(bool replacing);

    void draw(DrawContext& ctx) override;
    void handleEvent(Event& e) override;
    void setState(std::uint16_t flags, bool on) override;
    void changeBounds(const Rect& r) override;

    // Enables the editing commands for this view's state.
    virtual void updateCommands();
    // Runs one editing action (as its key would).
    void perform(EditAction action, bool extend);

protected:
    // Every change of the text: `len` bytes at `pos` become `text`; the
    // cursor ends after the new text. false (and no change) when memory ran out.
    bool replaceRange(std::size_t pos, std::size_t len, std::string_view text, UndoStep::Kind kind);
    void showError(EditorRequest request);
    // The commands an editor disables when it leaves the focus.
    virtual void disableCommands();
    std::uint64_t newAction() { return ++action_; }

private:
    std::size_t lineOf(std::size_t pos) const;
    std::size_t lineStart(std::size_t pos) const;
    std::size_t lineEnd(std::size_t pos) const;
    std::size_t startOfLineNumber(std::size_t line, bool topIsValid = true) const;
    std::size_t offsetAtColumn(std::size_t lineStartPos, int column) const;
    int columnAt(std::size_t pos) const;
    std::size_t nextWord(std::size_t pos) const;
    std::size_t previousWord(std::size_t pos) const;
    void moveCursorTo(std::size_t pos);
    void trackCursor();
    void scrollTo(int left, std::size_t top);
    void scrollByWheel(int turn);
    void updateScrollBars();
    void newLine();
    void typeChar(std::uint8_t c);
    bool deleteRange(std::size_t from, std::size_t to, UndoStep::Kind kind);
    bool handleKey(KeyCode key);
    void handleMouse(Event& e);
    void verticalMove(long long lines, bool extend);
    std::size_t findFrom(std::size_t from, const SearchState& s);

    GapBuffer buf_;
    std::size_t cur_ = 0, curLine_ = 0, lines_ = 1;
    std::size_t selStart_ = 0, selEnd_ = 0, anchor_ = 0;
    std::size_t top_ = 0, topPos_ = 0;
    int left_ = 0;
    int wantedColumn_ = -1;
    int widest_ = 0;
    bool overwrite_ = false, autoIndent_ = true, recording_ = true;
    UndoHistory undo_;
    std::uint64_t version_ = 0, savedVersion_ = 0, versionCounter_ = 0, action_ = 0;
    KeyCode prefix_ = 0;  // Ctrl-K or Ctrl-Q waiting for its second key
    ScrollBar* hBar_;
    ScrollBar* vBar_;
    Indicator* indicator_;
};

}  // namespace tv
