// The output line of the indenter: breaking before 120 characters at the
// statement indentation, new lines, comment lines and the byte-wide
// indentation.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/text_file.h"
#include "indent/layout.h"

namespace indent {
namespace {

namespace fs = std::filesystem;

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kelfmt_layout.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        ASSERT_TRUE(work_.create((dir_ / "Res.pas").string()));
    }
    void TearDown() override { fs::remove_all(dir_); }

    // What the work file holds once the layout has written its last line.
    std::string written(Layout& layout) {
        layout.writeLastLine();
        work_.close();
        std::ifstream in(dir_ / "Res.pas", std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    fs::path dir_;
    console::TextOutput work_;
};

TEST_F(LayoutTest, ALineMayReach120CharactersAndTheNextTokenStartsAFreshOne) {
    Layout layout(work_, 4);
    layout.newLine();                      // "  "
    layout.append(std::string(117, 'a'));  // 2 + 1 + 117 = 120: fits
    EXPECT_EQ(layout.line().size(), 120u);
    layout.append("");                     // 121 > 120: breaks, then " "
    EXPECT_EQ(layout.line(), "   ");
}

TEST_F(LayoutTest, ABrokenLineGoesOnAtTheStatementIndentationWhichBecomesTheCurrentOne) {
    Layout layout(work_, 3);
    layout.indent();         // 5
    layout.markStatement();  // the statement starts at 5
    layout.indent();         // 8, as inside a body
    layout.newLine();
    layout.append(std::string(110, 'x'));
    layout.append("Y");  // 8 + 111 + 2 > 120
    EXPECT_EQ(layout.indentation(), 5);
    EXPECT_EQ(written(layout), "        " + std::string(1, ' ') + std::string(110, 'x') + "\n      Y");
}

TEST_F(LayoutTest, ATokenLongerThanAnyLineIsAppendedWhole) {
    Layout layout(work_, 2);
    layout.newLine();
    layout.append("A");
    const std::string longToken = "'" + std::string(130, 'z') + "'";
    layout.append(longToken);
    EXPECT_EQ(written(layout), "   A\n   " + longToken);
}

TEST_F(LayoutTest, NewLineWritesALineOfBlanksButNotAnEmptyLine) {
    Layout layout(work_, 2);
    layout.newLine();  // empty: nothing written
    layout.newLine();  // "  " is written
    layout.append("FIN");
    EXPECT_EQ(written(layout), "  \n   FIN");
}

TEST_F(LayoutTest, IndentationIsAByteAndTheStepIsTakenBackOnlyAboveIt) {
    Layout layout(work_, 200);
    layout.indent();  // 202
    layout.indent();  // 402 - 256 = 146
    EXPECT_EQ(layout.indentation(), 146);
    layout.outdent();
    layout.outdent();
    EXPECT_EQ(layout.indentation(), kInitialIndentation);
    layout.outdentIfAboveStep();  // 2 is not above 200
    EXPECT_EQ(layout.indentation(), kInitialIndentation);
    Layout small(work_, 1);
    small.outdentIfAboveStep();
    EXPECT_EQ(small.indentation(), 1);
}

TEST_F(LayoutTest, CommentsFollowingEachOtherAreSeparatedByOneEmptyLineNeverMore) {
    Layout layout(work_, 2);
    layout.openCommentLine();  // writes "" (the line before the comment)
    for (char c : std::string("{a}")) layout.copyCommentCharacter(c);
    layout.endCommentSourceLine();  // "  {a}"
    layout.openCommentLine();       // right after: one empty line
    for (char c : std::string("{b}")) layout.copyCommentCharacter(c);
    layout.endCommentSourceLine();  // "  {b}"
    layout.endCommentSourceLine();  // an empty source line: ""
    layout.openCommentLine();       // already separated: no second one
    for (char c : std::string("{c}")) layout.copyCommentCharacter(c);
    EXPECT_EQ(written(layout), "\n  {a}\n\n  {b}\n\n  {c}");
}

}  // namespace
}  // namespace indent
