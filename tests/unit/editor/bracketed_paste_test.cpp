// A block pasted into the terminal (between the paste marks) goes in as it
// is: no auto-indent at its line ends, one step to undo, and its line ends
// never act as Enter on a dialog.
#include <gtest/gtest.h>

#include "editor/tv/button.h"
#include "editor/tv/dialog.h"
#include "editor/tv/input_line.h"
#include "editor_fixture.h"

namespace tv {
namespace {

void paste(testing::AppFixture& f, const std::string& block) {
    f.input.key(kb::kPasteStart);
    f.input.text(block);
    f.input.key(kb::kPasteEnd);
}

TEST(BracketedPaste, AnIndentedBlockGoesInAsItIsAndOneUndoTakesItBack) {
    testing::EditorFixture f;
    const std::string before = "DEBUT\n    x := 1\nFIN\n";
    f.editor->setText(before);
    f.editor->setCursor(before.find("\nFIN"), false);  // after an indented line: Enter would indent
    ASSERT_TRUE(f.editor->autoIndent());
    const std::string block = "\n    SI x > 0 ALORS\n\tECRIRE(x)\n    FSI";
    paste(f, block);
    f.run();
    EXPECT_EQ(f.editor->text(), "DEBUT\n    x := 1" + block + "\nFIN\n");
    EXPECT_EQ(f.editor->cursorOffset(), before.find("\nFIN") + block.size());
    f.keys({kb::kAltBackspace});
    EXPECT_EQ(f.editor->text(), before);
    EXPECT_FALSE(f.editor->modified());
}

TEST(BracketedPaste, ABlockReplacesTheSelectionLikeTyping) {
    testing::EditorFixture f;
    f.editor->setText("SOIT ancien UN ENTIER;\n");
    f.editor->setSelection(5, 11);
    paste(f, "neuf");
    f.run();
    EXPECT_EQ(f.editor->text(), "SOIT neuf UN ENTIER;\n");
    f.keys({kb::kAltBackspace});
    EXPECT_EQ(f.editor->text(), "SOIT ancien UN ENTIER;\n");
}

TEST(BracketedPaste, AnInputLineTakesTheFirstLineAndTheDialogStaysOpen) {
    testing::AppFixture f;
    Dialog d(Rect(0, 0, 40, 10), "Essai");
    InputLine* line = d.add(std::make_unique<InputLine>(Rect(3, 2, 30, 3), 20));
    d.add(std::make_unique<Button>(Rect(3, 6, 13, 8), "O~K~", cm::kOK, true));
    line->select();
    paste(f, "premier\tmot\nsecond");
    f.input.key(kb::kEsc);
    EXPECT_EQ(f.execute(d), cm::kCancel);  // the pasted line end pressed no button
    EXPECT_EQ(line->data(), "premier mot");
}

}  // namespace
}  // namespace tv
