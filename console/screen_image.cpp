// The screen as bytes: the text dump for tests and the binary image that a
// program hands to the child it starts.
//
// The image is a fixed-size record (magic, version, window, cursor,
// attribute, flags, 2000 cells, checksum). A reader trusts nothing in it:
// every field is range-checked and the checksum must match before the
// screen takes any of it, so a stale, truncated or foreign file leaves the
// screen as it was.
#include <cstring>

#include "console/encoding.h"
#include "console/screen.h"

namespace console {

namespace {

constexpr char kMagic[4] = {'K', 'Q', 'S', 'C'};
constexpr std::uint8_t kVersion = 1;
constexpr std::uint8_t kFlagCursorVisible = 1, kFlagPendingWrap = 2;
constexpr std::size_t kHeaderSize = sizeof kMagic + 1 + 4 + 2 + 1 + 1;
constexpr std::size_t kCellSize = 4;  // code point in 3 bytes, little-endian, then the attribute
constexpr std::size_t kChecksumSize = 4;
constexpr std::size_t kImageSize = kHeaderSize + kCellSize * kScreenWidth * kScreenHeight + kChecksumSize;

// FNV-1a, 32 bits: enough to tell a damaged image from a good one.
std::uint32_t checksum(std::string_view bytes) {
    std::uint32_t h = 2166136261u;
    for (char c : bytes) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

void putByte(std::string& out, int v) { out.push_back(static_cast<char>(static_cast<std::uint8_t>(v))); }

void putUint32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) putByte(out, static_cast<int>((v >> (8 * i)) & 0xFF));
}

// Reads the image's bytes in order.
class ImageReader {
public:
    explicit ImageReader(std::string_view bytes) : bytes_(bytes) {}
    std::uint8_t byte() { return static_cast<std::uint8_t>(bytes_[pos_++]); }
    std::uint32_t uint(int width) {
        std::uint32_t v = 0;
        for (int i = 0; i < width; ++i) v |= static_cast<std::uint32_t>(byte()) << (8 * i);
        return v;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string Screen::textDump() const {
    std::string out;
    out.reserve(static_cast<std::size_t>((columns_ + 1) * rows_));
    for (int row = 1; row <= rows_; ++row) {
        for (int col = 1; col <= columns_; ++col) appendUtf8(out, at(col, row).ch);
        out.push_back('\n');
    }
    return out;
}

std::string Screen::serialize() const {
    std::string out(kMagic, sizeof kMagic);
    out.reserve(kImageSize);
    putByte(out, kVersion);
    // A window of a larger screen that leaves the image becomes the whole image.
    const bool fits = win_.x2 <= kScreenWidth && win_.y2 <= kScreenHeight;
    const Rect w = fits ? win_ : Rect{};
    const bool pendingWrap = fits && pendingWrap_;
    for (int v : {w.x1, w.y1, w.x2, w.y2, fits ? curX_ : 1, fits ? curY_ : 1}) putByte(out, v);
    putByte(out, attr_);
    putByte(out, (cursorVisible_ ? kFlagCursorVisible : 0) | (pendingWrap ? kFlagPendingWrap : 0));
    for (int row = 1; row <= kScreenHeight; ++row) {
        for (int col = 1; col <= kScreenWidth; ++col) {
            const Cell& c = at(col, row);
            for (int i = 0; i < 3; ++i) putByte(out, static_cast<int>((c.ch >> (8 * i)) & 0xFF));
            putByte(out, c.attr);
        }
    }
    putUint32(out, checksum(out));
    return out;
}

bool Screen::deserialize(std::string_view bytes) {
    if (bytes.size() != kImageSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return false;
    const std::string_view body = bytes.substr(0, kImageSize - kChecksumSize);
    ImageReader tail(bytes.substr(body.size()));
    if (tail.uint(4) != checksum(body)) return false;

    ImageReader in(body.substr(sizeof kMagic));
    if (in.byte() != kVersion) return false;
    Screen next;
    next.win_ = Rect{in.byte(), in.byte(), in.byte(), in.byte()};
    next.curX_ = in.byte();
    next.curY_ = in.byte();
    next.attr_ = in.byte();
    const std::uint8_t flags = in.byte();
    const Rect& w = next.win_;
    if (w.x1 < 1 || w.y1 < 1 || w.x2 > kScreenWidth || w.y2 > kScreenHeight || w.x1 > w.x2 || w.y1 > w.y2)
        return false;
    if (next.curX_ < 1 || next.curY_ < 1 || next.curX_ > next.width() || next.curY_ > next.height())
        return false;
    if ((flags & ~(kFlagCursorVisible | kFlagPendingWrap)) != 0) return false;
    next.cursorVisible_ = (flags & kFlagCursorVisible) != 0;
    next.pendingWrap_ = (flags & kFlagPendingWrap) != 0;
    if (next.pendingWrap_ && (next.curX_ != next.width() || next.curY_ != next.height())) return false;
    for (int row = 1; row <= kScreenHeight; ++row) {
        for (int col = 1; col <= kScreenWidth; ++col) {
            Cell& c = next.at(col, row);
            c.ch = in.uint(3);
            c.attr = in.byte();
            if (!isDisplayable(c.ch)) return false;
        }
    }
    // A larger screen keeps its size: the image takes its top-left corner.
    next.resize(columns_, rows_);
    next.generation_ = generation_ + 1;
    *this = next;
    return true;
}

}  // namespace console
