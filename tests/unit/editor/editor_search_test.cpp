// Find and replace in the editor, with the options of the search dialogs
// and the answers to the replace prompt.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace tv {
namespace {

using testing::EditorFixture;

// Tests searching and replacing through the search state that EditorView keeps outside any single
// editor. setSearch fills that state, and find, searchAgain and doSearch then work from it. The
// EditorFixture constructor resets it, so setSearch must come after the fixture is built. The
// fixture also records the editor's requests and answers them from a queue, with Cancel once that
// is empty.
void setSearch(const std::string& find, const std::string& replace, SearchOptions options) {
    EditorView::search().find = find;
    EditorView::search().replace = replace;
    EditorView::search().options = options;
}

TEST(EditorSearch, FindSelectsTheNextOccurrenceFromTheCursor) {
    EditorFixture f;
    f.editor->setText("Fin fin FIN finir");
    setSearch("fin", "", {});
    // Answers the find dialog that find() opens; the search then uses the text already set.
    f.answers = {cm::kOK};
    f.editor->find();
    EXPECT_EQ(f.editor->selectionStart(), 0u);
    f.editor->searchAgain();
    EXPECT_EQ(f.editor->selectionStart(), 4u);
    f.editor->searchAgain();
    EXPECT_EQ(f.editor->selectionStart(), 8u);
    EXPECT_EQ(f.editor->selectedText(), "FIN");
}

TEST(EditorSearch, OptionsRestrictTheMatches) {
    struct Case {
        SearchOptions options;
        std::size_t first;
    };
    const Case cases[] = {
        {{false, false, false, false}, 0},  // any case, anywhere
        {{true, false, false, false}, 6},   // exact case
        {{false, true, false, false}, 6},   // whole words only
        {{true, true, false, false}, 6},
    };
    for (const Case& c : cases) {
        EditorFixture f;
        // "Finir" begins with the searched letters, so offset 0 matches until exact case or whole
        // words rule it out.
        f.editor->setText("Finir fin");
        setSearch("fin", "", c.options);
        EXPECT_TRUE(f.editor->doSearch(false));
        EXPECT_EQ(f.editor->selectionStart(), c.first);
    }
}

TEST(EditorSearch, NothingFoundIsReportedOnce) {
    EditorFixture f;
    f.editor->setText("abc");
    setSearch("z", "", {});
    EXPECT_FALSE(f.editor->doSearch(false));
    EXPECT_EQ(f.requests, std::vector<EditorRequest>{EditorRequest::SearchFailed});
}

TEST(EditorSearch, ReplaceAllReplacesEveryOccurrenceAfterTheCursor) {
    EditorFixture f;
    f.editor->setText("a b a b a");
    // Starts behind the first a, which therefore stays single in the result.
    f.editor->setCursor(1, false);
    // The fourth option replaces all occurrences; the third, off here, would ask before each.
    setSearch("a", "aa", {false, false, false, true});
    EXPECT_TRUE(f.editor->doSearch(true));
    EXPECT_EQ(f.editor->text(), "a b aa b aa");
    EXPECT_TRUE(f.requests.empty());
    f.keys({kb::kAltBackspace});
    EXPECT_EQ(f.editor->text(), "a b a b a");  // one action, one undo
}

TEST(EditorSearch, ThePromptAnswersReplaceSkipOrStop) {
    EditorFixture f;
    f.editor->setText("x x x x");
    setSearch("x", "y", {false, false, true, true});
    // One answer per x: replaced, skipped, replaced, and the Cancel at the fourth leaves it and
    // stops.
    f.answers = {cm::kYes, cm::kNo, cm::kYes, cm::kCancel};
    f.editor->doSearch(true);
    EXPECT_EQ(f.editor->text(), "y x y x");
    EXPECT_EQ(f.requests.size(), 4u);
    EXPECT_EQ(f.requests[0], EditorRequest::ReplacePrompt);
    // The prompt is told where the occurrence is on the screen.
    EXPECT_EQ(f.lastArgs.cursor, (Point{1 + 7, 2}));
}

TEST(EditorSearch, ReplacingWithTextThatHoldsTheSearchedTextEnds) {
    EditorFixture f;
    f.editor->setText("ab ab");
    // The search has to go on after the inserted text; starting again inside "abab" would find
    // "ab" each time and never end.
    setSearch("ab", "abab", {true, false, false, true});
    f.editor->doSearch(true);
    EXPECT_EQ(f.editor->text(), "abab abab");
}

}  // namespace
}  // namespace tv
