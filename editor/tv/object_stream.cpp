// Little-endian numbers, strings and objects.
#include "editor/tv/object_stream.h"

#include "editor/tv/view.h"

namespace tv {

// Writes and reads numbers low byte first, each width built from two halves of the next smaller
// one, so 0x1234 is stored as 34 12 on any machine. On the reading side, bytes are consumed
// through take, which holds the bounds check and the sticky failure.
void ObjectWriter::u16(std::uint16_t v) {
    u8(static_cast<std::uint8_t>(v));
    u8(static_cast<std::uint8_t>(v >> 8));
}

void ObjectWriter::u32(std::uint32_t v) {
    u16(static_cast<std::uint16_t>(v));
    u16(static_cast<std::uint16_t>(v >> 16));
}

void ObjectWriter::u64(std::uint64_t v) {
    u32(static_cast<std::uint32_t>(v));
    u32(static_cast<std::uint32_t>(v >> 32));
}

void ObjectWriter::shortString(std::string_view s) {
    // Cut by bytes, so that the length fits its single byte.
    if (s.size() > 255) s = s.substr(0, 255);
    u8(static_cast<std::uint8_t>(s.size()));
    raw(s);
}

void ObjectWriter::string(std::string_view s) {
    u32(static_cast<std::uint32_t>(s.size()));
    raw(s);
}

// A view that is not Streamable writes nothing at all, not even nil.
void ObjectWriter::object(const View& v) {
    const auto* s = dynamic_cast<const Streamable*>(&v);
    if (s == nullptr) return;
    shortString(s->streamName());
    s->store(*this);
}

bool ObjectReader::take(std::size_t n, const char*& out) {
    // Subtracting cannot wrap, since pos_ never passes the end, whereas pos_ + n could for a huge
    // n.
    if (failed_ || bytes_.size() - pos_ < n) {
        failed_ = true;
        return false;
    }
    out = bytes_.data() + pos_;
    pos_ += n;
    return true;
}

std::uint8_t ObjectReader::u8() {
    const char* p = nullptr;
    return take(1, p) ? static_cast<std::uint8_t>(*p) : 0;
}

std::uint16_t ObjectReader::u16() {
    // Two statements, because the order of two calls within one expression is not fixed.
    const std::uint16_t lo = u8();
    const std::uint16_t hi = u8();
    return static_cast<std::uint16_t>(lo | (hi << 8));
}

std::uint32_t ObjectReader::u32() {
    const std::uint32_t lo = u16();
    const std::uint32_t hi = u16();
    return lo | (hi << 16);
}

std::uint64_t ObjectReader::u64() {
    const std::uint64_t lo = u32();
    const std::uint64_t hi = u32();
    return lo | (hi << 32);
}

std::string ObjectReader::raw(std::size_t n) {
    const char* p = nullptr;
    return take(n, p) ? std::string(p, n) : std::string();
}

std::string ObjectReader::shortString() { return raw(u8()); }

std::string ObjectReader::string(std::size_t maxLength) {
    const std::uint32_t n = u32();
    if (n > maxLength) {
        failed_ = true;
        return {};
    }
    return raw(n);
}

std::unique_ptr<View> ObjectRegistry::read(ObjectReader& r, bool& wasNil) const {
    wasNil = false;
    const std::string name = r.shortString();
    // Must come before the empty-name test: a failed read also gives an empty name, and would pass
    // for nil.
    if (r.failed()) return nullptr;
    if (name.empty()) {
        wasNil = true;
        return nullptr;
    }
    const auto it = loaders_.find(name);
    if (it == loaders_.end()) {
        // An object's length is not stored, so an unknown one cannot be skipped.
        r.fail();
        return nullptr;
    }
    auto view = it->second(r);
    // Drops a view whose loader ran out of data, as its fields may hold the zeros of failed reads.
    if (r.failed()) return nullptr;
    return view;
}

}  // namespace tv
