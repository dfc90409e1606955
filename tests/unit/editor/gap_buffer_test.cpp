// The gap buffer against a plain string doing the same edits: the text,
// the two parts, and the line-end searches stay right wherever the gap is.
#include <gtest/gtest.h>

#include <random>

#include "editor/tv/gap_buffer.h"

namespace tv {
namespace {

// Applies the same edits to a GapBuffer and to a std::string, then compares text, searches and
// counts; smaller tests fix a few cases by hand. The buffer keeps its text in two parts, one on
// each side of the gap, and whole joins them into the text a user would see.
std::string whole(const GapBuffer& b) { return std::string(b.before()) + std::string(b.after()); }

TEST(GapBuffer, RandomEditsMatchAPlainString) {
    GapBuffer buf;
    std::string model;
    std::mt19937 rng(7);
    const std::string alphabet = "ab\nc\n";
    for (int step = 0; step < 3000; ++step) {
        // The position may equal the size, so edits at the very end are tried as well.
        const std::size_t pos = model.empty() ? 0 : rng() % (model.size() + 1);
        if (rng() % 3 != 0) {
            // Pieces have 0 to 8 characters, so empty inserts occur; two of the five letters in
            // the alphabet are newlines, which gives the searches plenty to find.
            std::string piece(rng() % 9, 'x');
            for (char& c : piece) c = alphabet[rng() % alphabet.size()];
            buf.insert(pos, piece);
            model.insert(pos, piece);
        } else {
            const std::size_t n = rng() % 7;
            buf.erase(pos, n);
            model.erase(pos, std::min(n, model.size() - pos));
        }
        ASSERT_EQ(buf.size(), model.size());
    }
    EXPECT_EQ(whole(buf), model);
    EXPECT_EQ(buf.substr(10, 50), model.substr(10, 50));
    for (std::size_t from : {std::size_t{0}, model.size() / 3, model.size() / 2, model.size()}) {
        const std::size_t expected = model.find('\n', from);
        EXPECT_EQ(buf.find('\n', from), expected == std::string::npos ? GapBuffer::npos : expected);
        // findBack looks strictly before from, while rfind includes its position, hence the minus
        // one. From 0 there is nothing to search, and 0 - 1 would wrap round to npos.
        const std::size_t back = from == 0 ? std::string::npos : model.rfind('\n', from - 1);
        EXPECT_EQ(buf.findBack('\n', from), back == std::string::npos ? GapBuffer::npos : back);
        EXPECT_EQ(buf.count('\n', 0, from), static_cast<std::size_t>(std::count(model.begin(), model.begin() + from, '\n')));
    }
}

TEST(GapBuffer, SearchesCrossTheGap) {
    GapBuffer buf;
    buf.assign("one\ntwo\nthree");
    buf.insert(5, "");   // gap inside "two"
    buf.insert(5, "W");  // "one\ntWwo\nthree"
    EXPECT_EQ(whole(buf), "one\ntWwo\nthree");
    // The newlines are at 3 and 8. This search starts before the gap and finds its match behind
    // it; the next two show that findBack leaves out its starting position.
    EXPECT_EQ(buf.find('\n', 4), 8u);
    EXPECT_EQ(buf.findBack('\n', 8), 3u);
    EXPECT_EQ(buf.findBack('\n', 3), GapBuffer::npos);
    EXPECT_EQ(buf.count('\n', 0, buf.size()), 2u);
    EXPECT_EQ(buf.tail(4), "tWwo\nthree");
    EXPECT_EQ(whole(buf), "one\ntWwo\nthree");
}

TEST(GapBuffer, OutOfRangeEditsAreClamped) {
    GapBuffer buf;
    // Position 99 in an empty buffer becomes 0. The first erase can take only the "c", and the
    // second finds nothing to take.
    buf.insert(99, "abc");
    buf.erase(2, 99);
    buf.erase(99, 1);
    EXPECT_EQ(whole(buf), "ab");
    EXPECT_EQ(buf.at(1), 'b');
}

}  // namespace
}  // namespace tv
