// The virtual screen's text-window model, its dump and its image.
#include <gtest/gtest.h>

#include <string>

#include "console/encoding.h"
#include "console/screen.h"

namespace console {
namespace {

// The characters of screen row `row`, columns `from` to `to`, as UTF-8.
std::string rowText(const Screen& s, int row, int from = 1, int to = kScreenWidth) {
    // Both ends are included, so columns 9 to 21 give 13 characters; the byte length can be
    // larger, since box drawing and accented letters take several bytes in UTF-8.
    std::string out;
    for (int col = from; col <= to; ++col) appendUtf8(out, s.cell(col, row).ch);
    return out;
}

TEST(Screen, StartsBlankLightGreyOnBlackWithTheWholeScreenAsWindow) {
    Screen s;
    EXPECT_EQ(s.cell(1, 1), (Cell{U' ', 0x07}));
    EXPECT_EQ(s.cell(80, 25), (Cell{U' ', 0x07}));
    EXPECT_EQ(s.whereX(), 1);
    EXPECT_EQ(s.whereY(), 1);
    EXPECT_EQ(s.currentWindow().x2, 80);
    EXPECT_EQ(s.currentWindow().y2, 25);
}

TEST(Screen, WritingWrapsAtTheWindowsRightEdgeAndStaysInside) {
    Screen s;
    // Columns 10 to 20 make a window 11 cells wide, so a to k fill its first row and the five
    // letters l to p go on the second.
    s.window(10, 5, 20, 7);
    s.write("abcdefghijklmnop");
    // Reading columns 9 to 21 takes in one cell on either side of the window, so a write that
    // spilled over an edge would show.
    EXPECT_EQ(rowText(s, 5, 9, 21), " abcdefghijk ");
    EXPECT_EQ(rowText(s, 6, 9, 21), " lmnop       ");
    EXPECT_EQ(s.whereX(), 6);
    EXPECT_EQ(s.whereY(), 2);
    // whereX and whereY count from the window's corner, cursorCol and cursorRow from the screen's:
    // 10 + 6 - 1 = 15 and 5 + 2 - 1 = 6.
    EXPECT_EQ(s.cursorCol(), 15);
    EXPECT_EQ(s.cursorRow(), 6);
}

TEST(Screen, TheLastColumnMovesTheCursorToTheNextRowAtOnce) {
    Screen s;
    s.window(1, 1, 5, 3);
    s.write("abcde");
    EXPECT_EQ(s.whereX(), 1);
    EXPECT_EQ(s.whereY(), 2);
}

TEST(Screen, WritingPastTheBottomScrollsOnlyTheWindow) {
    Screen s;
    s.setCell(1, 1, Cell{U'#', 0x07});  // outside the window: must not move
    s.window(1, 2, 10, 4);
    s.textBackground(1);
    // The window has three rows. The line end after "trois" scrolls "un" away and the one after
    // "quatre" scrolls "deux" away, which leaves the cursor on a blank last row.
    for (const char* line : {"un", "deux", "trois", "quatre"}) s.writeLine(line);
    EXPECT_EQ(rowText(s, 1, 1, 1), "#");
    EXPECT_EQ(rowText(s, 2, 1, 10), "trois     ");
    EXPECT_EQ(rowText(s, 3, 1, 10), "quatre    ");
    EXPECT_EQ(rowText(s, 4, 1, 10), "          ");
    // 0x17 is background 1 in the high four bits and the initial light grey text, 7, in the low
    // ones.
    EXPECT_EQ(s.cell(1, 4).attr, 0x17);  // the new row has the current attribute
    EXPECT_EQ(rowText(s, 5, 1, 10), "          ");
}

// Writing in the last cell leaves the cursor there and puts the scroll off. This lets a program
// fill all 80 by 25 cells without losing the top row; the next printable character scrolls first
// and then lands in column 1.
TEST(Screen, TheBottomRightCellScrollsOnlyWhenTheNextCharacterComes) {
    Screen s;
    s.write("top");
    s.gotoXY(80, 25);
    s.write("X");
    EXPECT_EQ(rowText(s, 1, 1, 3), "top");
    EXPECT_EQ(rowText(s, 25, 80, 80), "X");
    EXPECT_EQ(s.whereX(), 80);
    EXPECT_EQ(s.whereY(), 25);
    s.write("Y");
    EXPECT_EQ(rowText(s, 1, 1, 3), "   ");
    // The X has moved up one row with the rest of the screen, which shows that exactly one scroll
    // took place.
    EXPECT_EQ(rowText(s, 24, 80, 80), "X");
    EXPECT_EQ(rowText(s, 25, 1, 1), "Y");
}

TEST(Screen, ACarriageReturnOrAMoveCancelsTheDeferredScroll) {
    Screen s;
    s.window(1, 1, 4, 2);
    s.write("abcdefgh");  // fills the window, cursor on its last cell
    s.write("\r");
    EXPECT_EQ(rowText(s, 1, 1, 4), "abcd");
    // With the scroll cancelled, Z overwrites the e at the start of row 2; had it still been
    // pending, "abcd" would have been pushed out first.
    s.write("Z");
    EXPECT_EQ(rowText(s, 2, 1, 4), "Zfgh");

    s.gotoXY(4, 2);
    // W fills the corner again and so sets up a new deferred scroll, which the move to (1, 1) must
    // drop before V is written.
    s.write("W");
    s.gotoXY(1, 1);
    s.write("V");
    EXPECT_EQ(rowText(s, 1, 1, 4), "Vbcd");

    s.gotoXY(4, 2);
    // The line feed uses up the scroll that Q left pending. Two scrolls would have pushed "ZfgQ"
    // off the window as well.
    s.write("Q\n");  // a line feed scrolls once
    EXPECT_EQ(rowText(s, 1, 1, 4), "ZfgQ");
    EXPECT_EQ(rowText(s, 2, 1, 4), "    ");
}

TEST(Screen, ControlBytesMoveTheCursorOrShowTheirGlyph) {
    Screen s;
    // Step by step: backspace returns to column 2 so c replaces b, the bell draws nothing, and the
    // line feed goes down in column 4, where e and f land in columns 4 and 5. After the carriage
    // return four glyphs fill columns 1 to 4, the last one replacing the e.
    s.write("ab\bc\ad\nef\r\x18\x80\x7f\xe9");
    EXPECT_EQ(rowText(s, 1, 1, 4), "acd ");
    EXPECT_EQ(rowText(s, 2, 1, 6), "↑?⌂éf ");  // LF keeps the column; CR went back to 1
}

TEST(Screen, WindowsAndPositionsOutsideTheScreenAreIgnored) {
    Screen s;
    s.window(5, 5, 30, 10);
    s.gotoXY(3, 2);
    // One fault per rectangle: left edge 0, right edge before the left one, right edge 81, bottom
    // edge 26, top edge 0. Each must leave the earlier window and its cursor as they were.
    for (const Rect bad : {Rect{0, 1, 10, 10}, Rect{5, 5, 4, 10}, Rect{1, 1, 81, 25}, Rect{1, 1, 80, 26},
                           Rect{1, 0, 80, 25}})
        s.window(bad.x1, bad.y1, bad.x2, bad.y2);
    EXPECT_EQ(s.currentWindow().x1, 5);
    EXPECT_EQ(s.currentWindow().y2, 10);
    EXPECT_EQ(s.whereX(), 3);
    // Positions are relative to the window, which is 26 columns by 6 rows here, so column 27 and
    // row 7 are each one step too far although they lie well within the screen.
    for (const auto& [x, y] : {std::pair{0, 1}, std::pair{27, 1}, std::pair{1, 7}, std::pair{1, 0}}) s.gotoXY(x, y);
    EXPECT_EQ(s.whereX(), 3);
    EXPECT_EQ(s.whereY(), 2);
    s.window(1, 1, 1, 1);  // a one-cell window is a window
    EXPECT_EQ(s.currentWindow().x2, 1);
}

TEST(Screen, ColoursFollowTheOldNumbering) {
    struct Case {
        const char* what;
        int text, background;
        std::uint8_t attr;
    };
    // The attribute byte holds the text colour in bits 0 to 3, the background in bits 4 to 6 and
    // blinking in bit 7. For example 132 is 128 + 4, so on background 1 it gives 0x80 + 0x10 +
    // 0x04 = 0x94; background 11 keeps only 11 & 7 = 3.
    const Case cases[] = {
        {"plain", 7, 0, 0x07},
        {"white on red", 15, 4, 0x4F},
        {"blinking white", 143, 4, 0xCF},
        {"above 15 blinks with the low four bits", 132, 1, 0x94},
        {"background keeps three bits", 14, 11, 0x3E},
        {"background 15 is light grey", 0, 15, 0x70},
        {"a byte, as the old parameter", 256 + 2, 0, 0x02},
    };
    for (const Case& c : cases) {
        Screen s;
        s.textColor(c.text);
        s.textBackground(c.background);
        EXPECT_EQ(s.attribute(), c.attr) << c.what;
    }
    Screen s;
    s.textColor(143);
    s.textBackground(2);
    // The attribute goes from 0xAF to 0x24: the blink bit is cleared and the background 2 set
    // before it is kept.
    s.textColor(4);  // a colour of 15 or less stops the blinking
    EXPECT_EQ(s.attribute(), 0x24);
}

TEST(Screen, ClearingUsesTheCurrentAttributeInsideTheWindow) {
    Screen s;
    // Fills rows 1 to 3 completely, so that a cell cleared outside the window would stand out.
    s.write(std::string(80 * 3, 'x'));
    s.window(3, 1, 6, 2);
    s.textBackground(1);
    s.clrScr();
    EXPECT_EQ(rowText(s, 1, 1, 8), "xx    xx");
    EXPECT_EQ(s.cell(3, 2).attr, 0x17);
    EXPECT_EQ(s.cell(7, 2).attr, 0x07);
    EXPECT_EQ(rowText(s, 3, 1, 8), "xxxxxxxx");

    s.window(1, 3, 10, 3);
    s.gotoXY(4, 1);
    // Clears from the cursor to the window's right edge, columns 4 to 10, and not to the screen's;
    // columns 11 and 12 keep their x, and the cursor does not move.
    s.clrEol();
    EXPECT_EQ(rowText(s, 3, 1, 12), "xxx       xx");
    EXPECT_EQ(s.whereX(), 4);
}

TEST(Screen, GlyphsAndUnicodeCharacters) {
    Screen s;
    s.putGlyph(201);
    s.putGlyph(205);
    // As a glyph number 24 is drawn as an arrow, whereas a control character given as Unicode,
    // like U+0007 and U+0085 below, is stored as a question mark.
    s.putGlyph(24);
    s.putChar(U'\x1F600');
    s.putChar(U'\x07');
    s.setCell(10, 1, Cell{U'\x85', 0x1E});
    // Column 81 and position (0, 0) are off the screen: the writes are dropped, and reading such a
    // cell gives a default Cell.
    s.setCell(81, 1, Cell{U'!', 0x07});
    s.setCell(0, 0, Cell{U'!', 0x07});
    EXPECT_EQ(rowText(s, 1, 1, 10), "╔═↑\xf0\x9f\x98\x80?    ?");
    EXPECT_EQ(s.cell(10, 1).attr, 0x1E);
    EXPECT_EQ(s.cell(81, 1), Cell{});
}

// The counter must rise for a cursor move as well as for changed text, so g is read again before
// each step to test that step alone.
TEST(Screen, EveryChangeBumpsTheGeneration) {
    Screen s;
    auto g = s.generation();
    s.write("a");
    EXPECT_GT(s.generation(), g);
    g = s.generation();
    s.gotoXY(5, 5);
    EXPECT_GT(s.generation(), g);
    g = s.generation();
    s.setCell(1, 1, Cell{U'b', 0x07});
    EXPECT_GT(s.generation(), g);
}

TEST(Screen, TextDumpIsTwentyFiveLinesOfEightyCharacters) {
    Screen s;
    s.gotoXY(79, 1);
    s.write("\xe9\xe8");
    s.gotoXY(1, 25);
    s.putGlyph(201);
    const std::string dump = s.textDump();
    // Converts the UTF-8 dump to one unit per character, because an é takes two bytes and counting
    // bytes would not give 80 columns.
    const std::u32string wide = [&] {
        std::u32string out;
        for (char c : toInternal(dump)) out.push_back(static_cast<unsigned char>(c));
        return out;
    }();
    int lines = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        if (wide[i] != U'\n') continue;
        EXPECT_EQ(i - start, 80u) << "line " << lines + 1;
        start = i + 1;
        ++lines;
    }
    EXPECT_EQ(lines, 25);
    // The last line must end in a line feed too, with nothing after it.
    EXPECT_EQ(start, wide.size());
    // 83 bytes are 78 spaces, two letters of two bytes each and the line feed.
    EXPECT_EQ(dump.substr(0, 83), std::string(78, ' ') + "éè\n");
    // The last line takes 83 bytes: three for the corner glyph, 79 spaces and the line feed. Its
    // start is therefore 81 + 2 bytes before the end.
    EXPECT_EQ(dump.substr(dump.size() - 81 - 2, 3), "╔");
}

// A screen with something in every part of the image.
Screen sampleScreen() {
    Screen s;
    s.textColor(143);
    s.textBackground(4);
    s.write("S U C C E S ");
    s.putGlyph(201);
    s.putChar(U'\x1F600');
    s.window(18, 5, 70, 20);
    s.gotoXY(25, 7);
    // Set after the text was written, so the current attribute (0x4E) differs from that of the
    // written cells (0xCF) and the image has to carry both.
    s.textColor(14);
    s.setCursorVisible(false);
    return s;
}

TEST(Screen, TheImageBringsBackEverything) {
    const Screen original = sampleScreen();
    Screen copy;
    ASSERT_TRUE(copy.deserialize(original.serialize()));
    EXPECT_EQ(copy.textDump(), original.textDump());
    // Comparing the images covers the state that the text dump leaves out, such as attributes,
    // window and cursor; the checks below pin some of it to known values.
    EXPECT_EQ(copy.serialize(), original.serialize());
    EXPECT_EQ(copy.cell(1, 1).attr, 0xCF);
    EXPECT_EQ(copy.currentWindow().x1, 18);
    EXPECT_EQ(copy.whereX(), 25);
    EXPECT_EQ(copy.whereY(), 7);
    EXPECT_EQ(copy.attribute(), original.attribute());
    EXPECT_FALSE(copy.cursorVisible());
}

// The cursor stands at (80, 25) whether or not a scroll is pending, so the position alone cannot
// restore this state; the image must record it separately.
TEST(Screen, TheDeferredScrollSurvivesTheImage) {
    Screen s;
    s.gotoXY(80, 25);
    s.write("X");
    Screen copy;
    ASSERT_TRUE(copy.deserialize(s.serialize()));
    copy.write("Y");
    EXPECT_EQ(rowText(copy, 24, 80, 80), "X");
}

// FNV-1a, as the image's trailer: lets a test forge an image whose checksum
// is right but whose fields are not.
std::string resealed(std::string image) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i + 4 < image.size(); ++i) {
        // The cast matters: a char of 0x80 or more may be negative, and would then flip the upper
        // bits of the hash as well.
        h ^= static_cast<std::uint8_t>(image[i]);
        h *= 16777619u;
    }
    // The checksum goes into the last four bytes, lowest byte first; the loop above leaves those
    // bytes out of the hash.
    for (int i = 0; i < 4; ++i) image[image.size() - 4 + i] = static_cast<char>((h >> (8 * i)) & 0xFF);
    return image;
}

TEST(Screen, ABadImageIsRefusedAndChangesNothing) {
    const std::string good = sampleScreen().serialize();
    // The offsets used below follow from this order: version at 4, window at 5 to 8 as x1, y1, x2,
    // y2, cursor at 9 and 10, attribute at 11, flags at 12, then the cells.
    constexpr std::size_t kHeader = 13;  // magic, version, window, cursor, attribute, flags
    // With `reseal` the checksum fits the altered byte, so only the check of that field can refuse
    // the image; without it the checksum has to catch the damage.
    auto with = [&](std::size_t pos, int value, bool reseal) {
        std::string img = good;
        img[pos] = static_cast<char>(value);
        return reseal ? resealed(img) : img;
    };
    struct Case {
        const char* what;
        std::string image;
    };
    // The values are chosen against sampleScreen: its window spans columns 18 to 70, so a left
    // edge of 75 is past the right one, and a cursor column of 60 exceeds the width of 53. 0x11 in
    // a cell's third byte makes a code point above 0x10FFFF.
    const Case cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() - 1)},
        {"one byte too many", good + "x"},
        {"wrong magic", with(0, 'X', true)},
        {"newer version", with(4, 2, true)},
        {"window beyond the screen", with(7, 81, true)},
        {"window upside down", with(5, 75, true)},
        {"cursor outside the window", with(9, 60, true)},
        {"unknown flag", with(12, 0x80, true)},
        {"deferred scroll away from the corner", with(12, 3, true)},
        {"control character in a cell", with(kHeader, 0x07, true)},
        {"code point beyond Unicode", with(kHeader + 2, 0x11, true)},
        {"a damaged cell", with(kHeader + 40, 'Z', false)},
        {"a damaged checksum", with(good.size() - 1, good.back() ^ 1, false)},
    };
    for (const Case& c : cases) {
        Screen s;
        // Gives the screen some content, so that an image loaded halfway before being refused
        // would show in the comparison.
        s.write("untouched");
        const std::string before = s.serialize();
        EXPECT_FALSE(s.deserialize(c.image)) << c.what;
        EXPECT_EQ(s.serialize(), before) << c.what;
    }
    Screen s;
    // Guards the cases above: if resealed computed another checksum than serialize does, they
    // would be refused for the checksum alone and prove nothing about the fields.
    EXPECT_TRUE(s.deserialize(resealed(good))) << "the forged image without a fault";
}

}  // namespace
}  // namespace console
