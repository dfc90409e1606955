// The object stream: numbers and strings come back as written, and damaged
// bytes fail cleanly at the first bad read.
#include <gtest/gtest.h>

#include "editor/tv/object_stream.h"
#include "editor/tv/view.h"

namespace tv {
namespace {

// Writes values and objects to a byte string and reads them back in the same order, since a reader
// has to ask for the types that were written. Errors are not thrown: a bad read returns an empty
// value and marks the reader as failed, so callers check failed() afterwards.
TEST(ObjectStream, ValuesRoundTrip) {
    ObjectWriter w;
    w.u8(200);
    w.u16(60000);
    w.u32(4000000000u);
    w.u64(1ull << 40);
    w.i16(-3);
    w.shortString("abc");
    w.string(std::string(300, 'x'));
    ObjectReader r(w.bytes());
    EXPECT_EQ(r.u8(), 200);
    EXPECT_EQ(r.u16(), 60000);
    EXPECT_EQ(r.u32(), 4000000000u);
    EXPECT_EQ(r.u64(), 1ull << 40);
    EXPECT_EQ(r.i16(), -3);
    EXPECT_EQ(r.shortString(), "abc");
    EXPECT_EQ(r.string(1000), std::string(300, 'x'));
    EXPECT_FALSE(r.failed());
    EXPECT_TRUE(r.atEnd());
}

TEST(ObjectStream, TruncatedOrOversizedDataFails) {
    ObjectWriter w;
    w.string("abcdef");
    const std::string bytes = w.bytes();
    // Every proper prefix is tried, the empty one included, so a cut inside the length fails just
    // as one inside the text does.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        ObjectReader r(std::string_view(bytes).substr(0, cut));
        r.string(100);
        EXPECT_TRUE(r.failed()) << cut;
    }
    ObjectReader big(bytes);
    // The argument is the longest length accepted: 6 bytes are stored, so a limit of 3 refuses
    // them.
    EXPECT_EQ(big.string(3), "");
    EXPECT_TRUE(big.failed());
    EXPECT_EQ(big.u32(), 0u);  // a failed reader stays failed
}

class Point3 final : public View, public Streamable {
public:
    explicit Point3(int v) : View(Rect(0, 0, 1, 1)), value(v) {}
    const char* streamName() const override { return "Point3"; }
    // The value is stored in 16 bits, so only 0 to 65535 come back unchanged.
    void store(ObjectWriter& w) const override { w.u16(static_cast<std::uint16_t>(value)); }
    int value;
};

TEST(ObjectStream, ObjectsAreReadByTheirTypeName) {
    ObjectWriter w;
    w.object(Point3(7));
    w.nil();
    // A type name with no registered factory. read() returns null here as it does for a stored
    // nil, and only the flag and failed() tell the two apart.
    w.shortString("Inconnu");
    ObjectRegistry registry;
    registry.add("Point3", [](ObjectReader& r) { return std::make_unique<Point3>(r.u16()); });
    ObjectReader r(w.bytes());
    bool nil = false;
    auto v = registry.read(r, nil);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(static_cast<Point3*>(v.get())->value, 7);
    EXPECT_EQ(registry.read(r, nil), nullptr);
    EXPECT_TRUE(nil);
    EXPECT_EQ(registry.read(r, nil), nullptr);
    EXPECT_FALSE(nil);
    EXPECT_TRUE(r.failed());
}

}  // namespace
}  // namespace tv
