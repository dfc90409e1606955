// Text at the edges: UTF-8 in and out, code page 850 for what is not
// UTF-8, code page 437 glyphs for the screen.
#include <gtest/gtest.h>

#include <string>

#include "console/encoding.h"

namespace console {
namespace {

// Checks the conversions between the program's internal text, one Latin-1 byte per character, and
// the outside world. Incoming bytes are read as UTF-8 where they form a valid sequence and as code
// page 850 where they don't; a character with no Latin-1 equivalent becomes a question mark. Going
// out, internal bytes become UTF-8, and a separate table gives the code page 437 glyphs for the
// screen.
TEST(Encoding, EveryInternalByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    // The order matters: the 256 raw bytes aren't valid UTF-8, but toUtf8 makes them so, and
    // toInternal then decodes each one back to itself. Byte 0 is included.
    EXPECT_EQ(toInternal(toUtf8(all)), all);
    EXPECT_EQ(toUtf8("\xe9t\xe9"), "été");
}

TEST(Encoding, ValidUtf8IsDecodedAndWideCharactersBecomeQuestionMarks) {
    EXPECT_EQ(toInternal("été"), "\xe9t\xe9");
    EXPECT_EQ(toInternal("ÿ"), "\xff");
    EXPECT_EQ(toInternal("5 €"), "5 ?");
    // One question mark stands for a character, not a byte: six bytes here give two marks.
    EXPECT_EQ(toInternal("中文"), "??");
    EXPECT_EQ(toInternal("\xf0\x9f\x98\x80!"), "?!");
    EXPECT_EQ(toInternal("\xf4\x8f\xbf\xbf"), "?");  // U+10FFFF, the last code point
}

TEST(Encoding, BytesThatAreNotUtf8AreCodePage850) {
    struct Case {
        const char* what;
        std::string outside, internal;
    };
    // Each bad byte is converted alone and decoding then goes on, so UTF-8 and old bytes can mix
    // in one text. In "truncated before ASCII", E2 gives D4, 82 gives E9 and the a stays. C0 AF
    // must not be decoded to a slash: C0 has no Latin-1 letter and gives ?, AF gives BB.
    const Case cases[] = {
        {"old source", "\x82t\x82 \x85 l'\x90" "cole", "\xe9t\xe9 \xe0 l'\xc9" "cole"},
        {"truncated sequence", "\xc3", "?"},
        {"truncated before ASCII", "\xe2\x82" "a", "\xd4\xe9" "a"},
        {"overlong slash", "\xc0\xaf", "?\xbb"},
        {"overlong three bytes", "\xe0\x80\xaf", "\xd3\xc7\xbb"},
        {"surrogate", "\xed\xa0\x80", "\xdd\xe1\xc7"},
        {"above U+10FFFF", "\xf4\x90\x80\x80", "\xb6\xc9\xc7\xc7"},
        {"lead byte F5", "\xf5", "\xa7"},
        {"stray continuation between UTF-8", "é\x80é", "\xe9\xc7\xe9"},
        {"shading has no Latin-1 letter", "\xb0\xb1\xb2", "???"},
    };
    for (const Case& c : cases) EXPECT_EQ(toInternal(c.outside), c.internal) << c.what;
}

TEST(Encoding, AppendAddsToWhatIsThere) {
    std::string s = "x";
    appendInternal(s, "é");
    EXPECT_EQ(s, "x\xe9");
    std::string u = "y";
    appendUtf8(u, U'\x2191');
    appendUtf8(u, U'\x1F600');
    // The question mark keeps the output valid UTF-8.
    appendUtf8(u, char32_t{0xD800});  // a surrogate cannot be written
    EXPECT_EQ(u, "y↑\xf0\x9f\x98\x80?");
}

TEST(Encoding, CodePage437GlyphsOfTheOldScreen) {
    // Codes below 32 are drawn as glyphs here, not treated as control characters; 0 gives a blank
    // and 255 a no-break space.
    const std::pair<int, char32_t> glyphs[] = {
        {24, U'↑'}, {25, U'↓'}, {26, U'→'}, {27, U'←'}, {16, U'►'}, {17, U'◄'},
        {30, U'▲'}, {31, U'▼'}, {18, U'↕'}, {29, U'↔'}, {1, U'☺'},  {0, U' '},
        {'A', U'A'}, {127, U'⌂'}, {130, U'é'}, {201, U'╔'}, {205, U'═'}, {187, U'╗'},
        {186, U'║'}, {200, U'╚'}, {188, U'╝'}, {218, U'┌'}, {196, U'─'}, {191, U'┐'},
        {179, U'│'}, {192, U'└'}, {217, U'┘'}, {219, U'█'}, {225, U'ß'}, {254, U'■'},
        {255, U'\xa0'},
    };
    for (const auto& [code, glyph] : glyphs)
        EXPECT_EQ(cp437ToUnicode(static_cast<std::uint8_t>(code)), glyph) << code;
}

TEST(Encoding, CodePage850ToLatin1) {
    // CD is a line-drawing character and 9F the florin sign; neither exists in Latin-1, hence the
    // question marks.
    const std::pair<int, int> map[] = {
        {'A', 'A'}, {0x82, 0xE9}, {0x85, 0xE0}, {0x87, 0xE7}, {0x8A, 0xE8}, {0x90, 0xC9},
        {0xE1, 0xDF}, {0x9B, 0xF8}, {0xCD, '?'}, {0x9F, '?'}, {0xF0, 0xAD}, {0xFF, 0xA0},
    };
    for (const auto& [code, latin1] : map) EXPECT_EQ(cp850ToLatin1(static_cast<std::uint8_t>(code)), latin1) << code;
}

TEST(Encoding, AsciiUpperLeavesAccentedLetters) {
    EXPECT_EQ(asciiUpper('a'), 'A');
    EXPECT_EQ(asciiUpper('z'), 'Z');
    // Only a to z change; E9 is é in Latin-1 and stays lower case.
    EXPECT_EQ(asciiUpper('\xe9'), '\xe9');
    EXPECT_EQ(asciiUpper('1'), '1');
}

}  // namespace
}  // namespace console
