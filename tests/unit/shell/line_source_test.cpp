// Reading viewed files by line number: the lines the viewer gets, from any
// starting line, whatever the file's line ends, encodings and length, and
// an index that never outlives a change of the file.
#include "shell/line_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/unit/console/temp_dir.h"

namespace shell {
namespace {

using console::testing::TempDir;

std::string numberedLines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "ligne " + std::to_string(i) + "\n";
    return text;
}

std::vector<std::string> readAll(LineSource& source, std::int64_t first, int max, bool* atEof = nullptr) {
    std::vector<std::string> out;
    const LineSource::Reading r = source.read(first, max, out);
    EXPECT_EQ(r.error, 0);
    if (atEof) *atEof = r.atEof;
    return out;
}

TEST(LineSource, ReadsAnyStretchAndTellsWhetherLinesFollow) {
    TempDir dir;
    LineSource source;
    source.reset(dir.write("f.txt", numberedLines(250)));
    bool atEof = false;
    // Reading far first, then back, then in between: the index fills in any order.
    const auto tail = readAll(source, 201, 100, &atEof);
    ASSERT_EQ(tail.size(), 50u);
    EXPECT_EQ(tail.front(), "ligne 201");
    EXPECT_EQ(tail.back(), "ligne 250");
    EXPECT_TRUE(atEof);
    const auto head = readAll(source, 1, 100, &atEof);
    ASSERT_EQ(head.size(), 100u);
    EXPECT_EQ(head[99], "ligne 100");
    EXPECT_FALSE(atEof);
    const auto middle = readAll(source, 137, 3, &atEof);
    EXPECT_EQ(middle, (std::vector<std::string>{"ligne 137", "ligne 138", "ligne 139"}));
    EXPECT_EQ(readAll(source, 251, 10, &atEof).size(), 0u);
    EXPECT_TRUE(atEof);
}

TEST(LineSource, LineEndsAndTheLastLine) {
    TempDir dir;
    struct Case {
        const char* content;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\n\n", {"a", ""}},
        {"un\rdeux\n", {"un\rdeux"}},
    };
    for (const Case& c : cases) {
        LineSource source;
        source.reset(dir.write("f.txt", c.content));
        bool atEof = false;
        EXPECT_EQ(readAll(source, 1, 100, &atEof), c.lines) << c.content;
        EXPECT_TRUE(atEof);
        EXPECT_EQ(source.countLines().lines, static_cast<std::int64_t>(c.lines.size())) << c.content;
    }
}

TEST(LineSource, LinesAreDecodedCutAndTheirTabsBlanked) {
    TempDir dir;
    const std::string longLine = "\t" + std::string(200, 'x') + "\n";
    LineSource source;
    source.reset(dir.write("f.txt", "été\n" + std::string("\x82t\x82\n") + longLine));
    const auto lines = readAll(source, 1, 10);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "\xE9t\xE9");  // UTF-8 decoded to Latin-1
    EXPECT_EQ(lines[1], "\xE9t\xE9");  // code page 850 bytes of an old source
    EXPECT_EQ(lines[2].size(), 120u);
    EXPECT_EQ(lines[2][0], ' ');
}

TEST(LineSource, TheArrowsOfTheListingsShowAsTheOldScreensGlyphs) {
    TempDir dir;
    LineSource source;
    source.reset(dir.write("f.txt", "     ↑\n→ É ╔\n"));
    const auto lines = readAll(source, 1, 10);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "     \x18");         // code 24, drawn as the up arrow
    EXPECT_EQ(lines[1], "\x1a \xC9 ?");      // an arrow, a Latin-1 letter, a frame piece
    EXPECT_EQ(source.find(1, std::string(1, '\x18')).line, 1);
}

TEST(LineSource, AHugeLineCostsNoMoreThanItsShownPart) {
    TempDir dir;
    std::string content(3 << 20, 'y');  // longer than a read block
    content += "\nfin\n";
    LineSource source;
    source.reset(dir.write("f.txt", content));
    const auto lines = readAll(source, 1, 10);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(120, 'y'));
    EXPECT_EQ(lines[1], "fin");
}

TEST(LineSource, AChangedFileIsReadAfreshNotThroughTheOldIndex) {
    TempDir dir;
    const std::string path = dir.write("f.txt", numberedLines(300));
    LineSource source;
    source.reset(path);
    EXPECT_EQ(source.countLines().lines, 300);
    std::string shorter;
    for (int i = 1; i <= 120; ++i) shorter += "L" + std::to_string(i) + "\n";
    dir.write("f.txt", shorter);
    EXPECT_EQ(source.countLines().lines, 120);
    EXPECT_EQ(readAll(source, 101, 1), std::vector<std::string>{"L101"});
}

TEST(LineSource, FindsThePatternFromAGivenLine) {
    TempDir dir;
    LineSource source;
    source.reset(dir.write("f.txt", "x SI y\nSI au debut\n  ALORS SI fin\ncafé SI\n é ? \n"));
    EXPECT_EQ(source.find(1, " SI ").line, 1);
    const auto next = source.find(2, " SI ");
    EXPECT_TRUE(next.found);
    EXPECT_EQ(next.line, 3);
    const auto none = source.find(4, " SI ");
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.line, 5);  // the number of lines read
    EXPECT_EQ(source.find(1, " \xE9 ").line, 5);  // a pattern with a Latin-1 letter
    EXPECT_EQ(source.find(1, " ? ").line, 5);
}

TEST(LineSource, FindingAcrossReadBlocksCountsTheLinesExactly) {
    TempDir dir;
    // The line that crosses the first read block (256 KiB) and its neighbours.
    std::string prefix;
    int crossing = 0;
    for (int i = 1; prefix.size() < (1u << 18); ++i) {
        prefix += "ligne " + std::to_string(i) + "\n";
        crossing = i + 1;
    }
    for (int target = crossing - 2; target <= crossing + 2; ++target) {
        std::string text;
        for (int i = 1; i <= crossing + 100; ++i)
            text += i == target ? "un MOT cherche\n" : "ligne " + std::to_string(i) + "\n";
        LineSource source;
        source.reset(dir.write("f.txt", text));
        const LineSource::Finding found = source.find(1, " MOT ");
        EXPECT_TRUE(found.found) << target;
        EXPECT_EQ(found.line, target);
        EXPECT_EQ(readAll(source, target + 1, 1), std::vector<std::string>{"ligne " + std::to_string(target + 1)})
            << "the index the search built is right";
        EXPECT_EQ(source.find(target + 1, " MOT ").line, crossing + 100);
    }
}

// Files shaped to put line ends at every place the counting handles apart:
// many to a 64-byte stretch, none for more than a read block, at a block's
// last byte, and a last line without one. Each is counted, read back from
// lines around the index's marks and searched, by a fresh source each time
// so that the index is built by the operation under test, and searched
// again through the index a count has completed.
TEST(LineSource, CountsReadsAndFindsLinesOfEveryShape) {
    TempDir dir;
    struct Shape {
        const char* name;
        std::function<std::string(int)> line;  // the text of line i (from 1)
        int lines;
        bool finalLineEnd;
    } shapes[] = {
        {"empty lines", [](int) { return std::string(); }, 300000, true},
        {"lengths 0 to 130", [](int i) { return std::string(static_cast<std::size_t>(i % 131), static_cast<char>('a' + i % 26)); }, 9000,
         true},
        {"lines longer than a block", [](int i) { return std::string(i % 3 == 0 ? 300000 : 7, 'z'); }, 40, false},
        {"a block's last byte a line end", [](int i) { return std::string(i == 1 ? (1 << 18) - 1 : 3, 'k'); }, 120,
         true},
    };
    for (const Shape& shape : shapes) {
        std::vector<std::string> lines;
        for (int i = 1; i <= shape.lines; ++i) lines.push_back(shape.line(i));
        const int target = shape.lines - 7;
        lines[static_cast<std::size_t>(target - 1)] = "x MOT y";
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            text += lines[i];
            if (i + 1 < lines.size() || shape.finalLineEnd) text += '\n';
        }
        const std::string path = dir.write("f.txt", text);
        const auto shown = [&](int n) { return lines[static_cast<std::size_t>(n - 1)].substr(0, kViewedLineWidth); };

        LineSource counted;
        counted.reset(path);
        EXPECT_EQ(counted.countLines().lines, shape.lines) << shape.name;
        EXPECT_EQ(counted.find(1, " MOT ").line, target) << shape.name << ", through the whole index";
        LineSource searched;
        searched.reset(path);
        const LineSource::Finding found = searched.find(1, " MOT ");
        EXPECT_TRUE(found.found) << shape.name;
        EXPECT_EQ(found.line, target) << shape.name;
        EXPECT_EQ(searched.find(target + 1, " MOT ").line, shape.lines) << shape.name;
        for (LineSource* source : {&counted, &searched}) {
            for (int first : {1, 50, 51, 52, 101, shape.lines / 2, target, std::max(shape.lines - 50, 1), shape.lines}) {
                const auto got = readAll(*source, first, 2);
                std::vector<std::string> want;
                for (int n = first; n <= std::min(first + 1, shape.lines); ++n) want.push_back(shown(n));
                EXPECT_EQ(got, want) << shape.name << ", from line " << first;
            }
        }
    }
}

TEST(LineSource, AMissingFileIsAnError) {
    LineSource source;
    source.reset("/nonexistent/f.txt");
    std::vector<std::string> out;
    EXPECT_EQ(source.read(1, 10, out).error, ENOENT);
    EXPECT_EQ(source.countLines().error, ENOENT);
    EXPECT_EQ(source.find(1, "x").error, ENOENT);
}

}  // namespace
}  // namespace shell
