// Object streams: views written to bytes and read back, for the desktop
// file.
//
// Numbers are little-endian of a fixed width; a string is its length then
// its bytes. An object is its type name (a short string) followed by what
// that type writes; an empty type name is the nil object that ends a list.
// A reader never trusts the bytes: every read is checked against the end
// of the data and against the limits of what it reads, and the first
// failure sticks, so a damaged file gives a clean error and never a crash.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tv {

class View;

class ObjectWriter {
public:
    void u8(std::uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
    void u16(std::uint16_t v);
    void u32(std::uint32_t v);
    void u64(std::uint64_t v);
    void i16(int v) { u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))); }
    void shortString(std::string_view s);  // length in one byte (at most 255)
    void string(std::string_view s);       // length in four bytes
    void raw(std::string_view s) { bytes_.append(s); }
    // An object (its type name, then what it writes), or nil.
    void object(const View& v);
    void nil() { shortString({}); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

class ObjectReader {
public:
    explicit ObjectReader(std::string_view bytes) : bytes_(bytes) {}
    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    std::uint64_t u64();
    int i16() { return static_cast<std::int16_t>(u16()); }
    std::string shortString();
    std::string string(std::size_t maxLength);
    std::string raw(std::size_t n);
    bool failed() const { return failed_; }
    void fail() { failed_ = true; }
    bool atEnd() const { return pos_ >= bytes_.size(); }

private:
    bool take(std::size_t n, const char*& out);

    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// Views that can be written to a stream.
class Streamable {
public:
    virtual ~Streamable() = default;
    virtual const char* streamName() const = 0;
    virtual void store(ObjectWriter& w) const = 0;
};

// Readers of objects by type name.
class ObjectRegistry {
public:
    using Loader = std::function<std::unique_ptr<View>(ObjectReader&)>;
    void add(const std::string& name, Loader loader) { loaders_[name] = std::move(loader); }
    // The next object: a view, or nullptr for nil. An unknown type or bad
    // data makes the reader fail (and gives nullptr).
    std::unique_ptr<View> read(ObjectReader& r, bool& wasNil) const;

private:
    std::map<std::string, Loader> loaders_;
};

}  // namespace tv
