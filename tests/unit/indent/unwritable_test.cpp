// Finding the characters of a source that internal text cannot hold, at
// the column the scanner will see them.
#include <gtest/gtest.h>

#include "indent/unwritable.h"

namespace indent {
namespace {

TEST(UnwritableColumns, NoneInLatin1TextOrCodePage850Bytes) {
    EXPECT_TRUE(unwritableColumns("d\xc3\xa9" "but { \xc3\xa0 }\n\xe9t\xe9\n").empty());
    EXPECT_TRUE(unwritableColumns("").empty());
}

TEST(UnwritableColumns, GivesTheFirstColumnOfEachLineCountedInCharacters) {
    // line 1: "é œ œ" (œ at 3 and 5); line 3: a byte of code page 850, then
    // an emoji; a CR before the line end changes nothing.
    const std::string raw =
        "\xc3\xa9 \xc5\x93 \xc5\x93\r\n"
        "rien\n"
        "\x82\xf0\x9f\x98\x80";
    const std::map<int, int> expected = {{1, 3}, {3, 2}};
    EXPECT_EQ(unwritableColumns(raw), expected);
}

TEST(UnwritableColumns, BrokenSequencesAreCodePage850CharactersNotLostOnes) {
    // A lead byte without its continuation, then an overlong form: Ô é, Ó Ç Ç.
    EXPECT_TRUE(unwritableColumns("\xe2\x82 \xe0\x80\x80").empty());
}

TEST(UnwritableColumns, CodePage850CharactersLatin1HasNotAreLost) {
    // ƒ and the box drawing characters of the old screen.
    const std::map<int, int> expected = {{1, 3}, {2, 1}};
    EXPECT_EQ(unwritableColumns("ab\x9f\n\xc0\xaf"), expected);
}

}  // namespace
}  // namespace indent
