// SGR mouse reports through the key decoder: which byte strings become a
// report, what the report says, and that broken or wheel reports leave no
// stray keys behind.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/keys.h"

namespace console {
namespace {

// The keys decoded from `bytes`, and the report of each mouse key in turn.
struct Decoded {
    std::vector<Key> keys;
    std::vector<MouseReport> reports;
};

Decoded decode(std::string_view bytes) {
    KeyDecoder decoder;
    Decoded out;
    auto drain = [&] {
        while (auto k = decoder.next()) {
            out.keys.push_back(*k);
            if (*k == extKey(keys::kMouse)) out.reports.push_back(decoder.lastMouse());
        }
    };
    for (char c : bytes) {
        decoder.feed(static_cast<std::uint8_t>(c));
        drain();
    }
    decoder.timeout();
    drain();
    return out;
}

MouseReport report(std::uint8_t buttons, bool pressed, bool motion, int col, int row, int wheel = 0) {
    return MouseReport{buttons, pressed, motion, col, row, wheel};
}

TEST(MouseReport, SgrReportsAreDecoded) {
    struct Case {
        const char* what;
        std::string bytes;
        MouseReport expected;
    };
    const Case cases[] = {
        {"left press", "\x1b[<0;10;5M", report(mouse::kLeft, true, false, 10, 5)},
        {"left release", "\x1b[<0;10;5m", report(mouse::kLeft, false, false, 10, 5)},
        {"middle press", "\x1b[<1;1;1M", report(mouse::kMiddle, true, false, 1, 1)},
        {"right press", "\x1b[<2;80;25M", report(mouse::kRight, true, false, 80, 25)},
        {"drag with left", "\x1b[<32;11;6M", report(mouse::kLeft, true, true, 11, 6)},
        {"move without button", "\x1b[<35;3;4M", report(0, false, true, 3, 4)},
        {"shift and ctrl held", "\x1b[<20;7;8M", report(mouse::kLeft, true, false, 7, 8)},
        {"beyond the screen", "\x1b[<0;200;90M", report(mouse::kLeft, true, false, 200, 90)},
        {"wheel up", "\x1b[<64;10;5M", report(0, false, false, 10, 5, -1)},
        {"wheel down", "\x1b[<65;12;7M", report(0, false, false, 12, 7, +1)},
        {"wheel with ctrl", "\x1b[<81;3;4M", report(0, false, false, 3, 4, +1)},
    };
    for (const Case& c : cases) {
        const Decoded d = decode(c.bytes);
        EXPECT_EQ(d.keys, std::vector<Key>{extKey(keys::kMouse)}) << c.what;
        ASSERT_EQ(d.reports.size(), 1u) << c.what;
        EXPECT_EQ(d.reports[0], c.expected) << c.what;
    }
}

TEST(MouseReport, BrokenAndSidewaysWheelReportsAreDroppedWhole) {
    const char* cases[] = {
        "\x1b[<66;10;5M",        // wheel left
        "\x1b[<64;10;5m",        // a wheel "release"
        "\x1b[<0;10M",           // a number short
        "\x1b[<0;10;5;1M",       // one too many
        "\x1b[<0;1:2;5M",        // a sub-parameter
        "\x1b[<0;99999;5M",      // too big
        "\x1b[<3;10;5m",         // a release of no button
        "\x1b[<0;0;5M",          // a column before the first
    };
    for (const char* bytes : cases) EXPECT_TRUE(decode(bytes).keys.empty()) << bytes + 1;
}

TEST(MouseReport, KeysAroundAReportStayKeys) {
    const Decoded d = decode("a\x1b[<0;2;3M\x1b[Ab\x1b[<0;2;3m");
    EXPECT_EQ(d.keys, (std::vector<Key>{charKey('a'), extKey(keys::kMouse), extKey(keys::kUp), charKey('b'),
                                        extKey(keys::kMouse)}));
    ASSERT_EQ(d.reports.size(), 2u);
    EXPECT_TRUE(d.reports[0].pressed);
    EXPECT_FALSE(d.reports[1].pressed);
}

TEST(MouseReport, TheReportOfTheLastMouseKeyStaysUntilTheNext) {
    KeyDecoder decoder;
    for (char c : std::string("\x1b[<0;4;9Mx")) decoder.feed(static_cast<std::uint8_t>(c));
    EXPECT_EQ(decoder.next(), extKey(keys::kMouse));
    EXPECT_EQ(decoder.next(), charKey('x'));
    EXPECT_EQ(decoder.lastMouse(), report(mouse::kLeft, true, false, 4, 9));
}

}  // namespace
}  // namespace console
