// The editor view driven by keys, as a user types: text, cursor, lines,
// selection, the clipboard, undo, and what the window shows.
#include <gtest/gtest.h>

#include <random>

#include "editor/tv/indicator.h"
#include "editor_fixture.h"

namespace tv {
namespace {

using testing::EditorFixture;

// Queues keys and typed text through an EditorFixture, then compares the editor's text, cursor and
// command set, and the rows drawn on the screen, with values worked out by hand. setText and
// setSelection prepare a state directly, while type and keys take the way of user input, which is
// the way under test. Calls in one test build on the state left by the calls before them, so their
// order matters. The last test replaces hand-made values by counts taken from the final text after
// thousands of random keys. ctrl gives the code a control key sends: ctrl('Y') is 25.
constexpr KeyCode ctrl(char c) { return static_cast<KeyCode>(c - 'A' + 1); }
// Compares bytes, so a box character in the prefix must match as its whole UTF-8 sequence. When s
// is shorter than the prefix, compare uses what there is and the answer is false, with no
// exception.
bool startsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

TEST(EditorView, TypingBuildsLinesAndMovesTheCursor) {
    EditorFixture f;
    f.type("SOIT x UN ENTIER;\nDEBUT\nFIN");
    EXPECT_EQ(f.editor->text(), "SOIT x UN ENTIER;\nDEBUT\nFIN");
    EXPECT_EQ(f.editor->lineCount(), 3u);
    EXPECT_EQ(f.editor->cursorLine(), 2u);
    EXPECT_EQ(f.editor->cursorColumn(), 3);
    EXPECT_TRUE(f.editor->modified());
    // The row is 80 columns wide: the frame, 17 characters of text, 61 blanks and the scroll bar's
    // arrow.
    EXPECT_EQ(f.row(2), "║SOIT x UN ENTIER;" + std::string(61, ' ') + "▲");
    EXPECT_TRUE(startsWith(f.row(23), "╚═☼═════ 3:4 ═")) << f.row(23);
}

TEST(EditorView, VerticalMovesKeepTheColumnAcrossShortLinesAndTabs) {
    EditorFixture f;
    f.editor->setText("abcdefghij\nab\n\tx\nabcdefghij");
    // End sets the column that the vertical moves aim for, 10. Passing through shorter lines must
    // not overwrite that aim, or the last Down would stop at 9 and not come back to 10.
    f.keys({kb::kEnd, kb::kDown});
    EXPECT_EQ(f.editor->cursorColumn(), 2);  // the short line ends first
    f.keys({kb::kDown});
    EXPECT_EQ(f.editor->cursorColumn(), 9);  // after the tab (column 8) and x
    f.keys({kb::kDown});
    EXPECT_EQ(f.editor->cursorColumn(), 10);
    EXPECT_EQ(f.editor->cursorLine(), 3u);
    // Up and Home reach the start of the tab line; one Right then crosses the whole tab, from
    // column 0 to 8.
    f.keys({kb::kUp, kb::kHome, kb::kRight});
    EXPECT_EQ(f.editor->cursorColumn(), 8);  // a tab is one step wide
}

TEST(EditorView, ShiftedMovesSelectAndTypingReplacesTheSelection) {
    EditorFixture f;
    f.editor->setText("un deux trois");
    // Jumps to the start of the next word, offset 3, so the four shifted moves below cover offsets
    // 3 to 7.
    f.keys({kb::kCtrlRight});
    f.keys({kb::kRight | kShiftBit, kb::kRight | kShiftBit, kb::kRight | kShiftBit, kb::kRight | kShiftBit});
    EXPECT_EQ(f.editor->selectedText(), "deux");
    f.type("2");
    EXPECT_EQ(f.editor->text(), "un 2 trois");
    EXPECT_FALSE(f.editor->hasSelection());
}

TEST(EditorView, DeletingKeys) {
    EditorFixture f;
    f.editor->setText("premier\nsecond\ntroisieme");
    // Ctrl-Y removes the line together with its newline, so "troisieme" moves up under the cursor
    // and the next keys act on it.
    f.keys({kb::kDown, ctrl('Y')});
    EXPECT_EQ(f.editor->text(), "premier\ntroisieme");
    // The two backspaces take "me" from the end, and Del takes the "t" at the start.
    f.keys({kb::kEnd, kb::kBackspace, kb::kBackspace, kb::kHome, kb::kDel});
    EXPECT_EQ(f.editor->text(), "premier\nroisie");
    // At column 0 a backspace removes the newline before the cursor, which joins the two lines.
    f.keys({kb::kHome, kb::kBackspace});
    EXPECT_EQ(f.editor->text(), "premierroisie");
    EXPECT_EQ(f.editor->lineCount(), 1u);
}

TEST(EditorView, UndoTakesBackWholeWordsAndReachesTheSavedText) {
    EditorFixture f;
    f.editor->setText("x");
    f.keys({kb::kEnd});
    f.type(" := 1 + 2");
    f.keys({kb::kBackspace, kb::kBackspace});
    EXPECT_EQ(f.editor->text(), "x := 1 +");
    // Both backspaces come back in one step: deletions made in a row are undone together.
    f.keys({kb::kAltBackspace});
    EXPECT_EQ(f.editor->text(), "x := 1 + 2");
    // Typing is taken back by groups as well. This step removes only the "2" and leaves the blank
    // before it.
    f.keys({kb::kAltBackspace});
    EXPECT_EQ(f.editor->text(), "x := 1 + ");
    // Four steps are enough for the eight characters of " := 1 + ", which undoing one character at
    // a time could not do.
    f.keys({kb::kAltBackspace, kb::kAltBackspace, kb::kAltBackspace, kb::kAltBackspace});
    EXPECT_EQ(f.editor->text(), "x");
    // The text given to setText counts as unmodified. Getting back to it by undo clears the
    // modified state, and there is no step before it.
    EXPECT_FALSE(f.editor->modified());
    EXPECT_FALSE(f.editor->canUndo());
}

TEST(EditorView, AutoIndentAndOverwrite) {
    EditorFixture f;
    // Enter copies the leading blanks of the line it leaves. FIN is typed without any and still
    // gets the tab and two spaces of the line above.
    f.type("DEBUT\n\t  x := 1\nFIN");
    EXPECT_EQ(f.editor->text(), "DEBUT\n\t  x := 1\n\t  FIN");
    // Ctrl-O switches the automatic indent off, so the A typed after the next newline lands at
    // column 0.
    f.keys({ctrl('O')});
    f.type("\nA");
    EXPECT_EQ(f.editor->text(), "DEBUT\n\t  x := 1\n\t  FIN\nA");
    // In overwrite mode B replaces the A, and C, which finds no character left on the line, is
    // added.
    f.keys({kb::kHome, kb::kIns});
    f.type("BC");
    EXPECT_EQ(f.editor->text(), "DEBUT\n\t  x := 1\n\t  FIN\nBC");
    // Here a newline follows the cursor. Overwriting must not consume it, or this line would be
    // joined with "BC".
    f.keys({kb::kUp, kb::kEnd});
    f.type("S");  // at a line end overwriting adds
    EXPECT_EQ(f.editor->text(), "DEBUT\n\t  x := 1\n\t  FINS\nBC");
}

TEST(EditorView, CutCopyPasteGoThroughTheClipboard) {
    EditorFixture f;
    f.editor->setText("alpha beta");
    f.keys({kb::kShiftDel});  // nothing selected: nothing happens
    EXPECT_EQ(f.editor->text(), "alpha beta");
    // Offsets are half open: 0 to 5 covers "alpha" and not the space after it.
    f.editor->setSelection(0, 5);
    f.keys({kb::kCtrlIns, kb::kEnd, kb::kShiftIns});
    EXPECT_EQ(f.editor->text(), "alpha betaalpha");
    // Cutting "beta" leaves "alpha alpha", and pasting at the start of the line gives the text
    // expected below.
    f.editor->setSelection(6, 10);
    f.keys({kb::kShiftDel, kb::kHome, kb::kShiftIns});
    EXPECT_EQ(f.editor->text(), "betaalpha alpha");
    // The clipboard is an editor too. A new piece is added behind the earlier one and left
    // selected, and the selected piece is the one that was pasted, not the whole "alphabeta".
    EXPECT_EQ(f.clipboard->editor()->text(), "alphabeta");
    EXPECT_EQ(f.clipboard->editor()->selectedText(), "beta");
    // Ctrl-Del removes the selection without going through the clipboard, which keeps its text.
    f.editor->setSelection(0, 4);
    f.keys({kb::kCtrlDel});
    EXPECT_EQ(f.editor->text(), "alpha alpha");
    EXPECT_EQ(f.clipboard->editor()->text(), "alphabeta");
}

TEST(EditorView, EditingCommandsFollowTheSelectionAndTheFocus) {
    EditorFixture f;
    f.editor->setText("abc");
    f.keys({kb::kRight});
    // Cut needs a selection and Paste needs something in the clipboard; Find needs neither, only
    // an editor that has the focus.
    EXPECT_FALSE(f.app->commands().has(cm::kCut));
    EXPECT_FALSE(f.app->commands().has(cm::kPaste));
    EXPECT_TRUE(f.app->commands().has(cm::kFind));
    f.keys({kb::kRight | kShiftBit, kb::kCtrlIns});
    EXPECT_TRUE(f.app->commands().has(cm::kCut));
    EXPECT_TRUE(f.app->commands().has(cm::kPaste));
    f.window->hide();
    EXPECT_FALSE(f.app->commands().has(cm::kFind));
}

TEST(EditorView, PagesScrollTheView) {
    EditorFixture f;
    std::string text;
    // Each line ends in a newline, so the text has 101 lines and the last one, index 100, is
    // empty.
    for (int i = 1; i <= 100; ++i) text += "ligne " + std::to_string(i) + "\n";
    f.editor->setText(text);
    f.keys({kb::kPgDn, kb::kPgDn});
    EXPECT_EQ(f.editor->cursorLine(), 40u);
    EXPECT_EQ(f.editor->topLine(), 40u);
    EXPECT_TRUE(startsWith(f.row(2), "║ligne 41   "));
    f.keys({kb::kCtrlPgDn});
    EXPECT_EQ(f.editor->cursorLine(), 100u);
    EXPECT_TRUE(startsWith(f.row(21), "║ligne 100  "));  // the empty last line below it
    f.keys({kb::kCtrlHome});
    EXPECT_EQ(f.editor->topLine(), 0u);
}

// After any mix of edits and moves the cached line numbers agree with the text.
TEST(EditorView, LineBookkeepingSurvivesRandomEditing) {
    EditorFixture f;
    // A fixed seed gives the same keys on each run, so a failure can be repeated.
    std::mt19937 rng(3);
    const KeyCode keys[] = {kb::kUp, kb::kDown, kb::kLeft, kb::kRight, kb::kPgUp, kb::kPgDn, kb::kEnter,
                            kb::kBackspace, kb::kDel, ctrl('Y'), kb::kHome, kb::kEnd, 'a', ' ', kb::kTab,
                            kb::kUp | kShiftBit, kb::kDown | kShiftBit, kb::kShiftDel, kb::kShiftIns,
                            kb::kAltBackspace, kb::kCtrlEnd, kb::kCtrlHome};
    // The keys are only queued here; run below works through them in one go.
    for (int i = 0; i < 4000; ++i) f.input.key(keys[rng() % std::size(keys)]);
    f.run();
    const std::string t = f.editor->text();
    // Newlines separate lines, so an empty text still counts as one line.
    EXPECT_EQ(f.editor->lineCount(), static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n')) + 1);
    EXPECT_EQ(f.editor->cursorLine(),
              static_cast<std::size_t>(std::count(t.begin(), t.begin() + static_cast<long>(f.editor->cursorOffset()), '\n')));
    // The first row shown is the start of the top line.
    std::size_t start = 0;
    for (std::size_t l = 0; l < f.editor->topLine(); ++l) start = t.find('\n', start) + 1;
    // On the last line find gives npos; the length is then huge and substr cuts it at the end of
    // the text.
    std::string first = t.substr(start, t.find('\n', start) - start);
    // A tab is drawn as several columns and a scrolled view starts inside the line, so in both
    // cases the row cannot be compared with the raw text.
    if (first.find('\t') == std::string::npos && f.editor->leftColumn() == 0) {
        EXPECT_TRUE(startsWith(f.row(2), "║" + first.substr(0, 20))) << f.row(2) << " / " << first;
    }
}

}  // namespace
}  // namespace tv
