// Conversions between outside text (UTF-8) and internal text (Latin-1).
//
// Decoding never fails: a byte that does not begin a valid UTF-8 sequence is
// one code page 850 character, and decoding resumes at the very next byte,
// so a source saved on the old system reads as it was written and a mixed
// file loses at most the characters that are really broken.
#include "console/encoding.h"

#include "console/utf8.h"

namespace console {

namespace {

constexpr char kUnrepresentable = '?';

// Decodes the valid sequence starting at `pos`, if there is one: its length
// and code point; length 0 when the bytes there are not valid UTF-8.
struct Decoded {
    int length = 0;
    char32_t codePoint = 0;
};

Decoded decodeAt(std::string_view s, std::size_t pos) {
    const auto lead = static_cast<std::uint8_t>(s[pos]);
    const int length = utf8::sequenceLength(lead);
    if (length == 0 || pos + length > s.size()) return {};
    char32_t cp = utf8::leadBits(lead, length);
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<std::uint8_t>(s[pos + i]);
        if (!utf8::continuationAllowed(lead, i, byte)) return {};
        cp = (cp << 6) | (byte & 0x3F);
    }
    return {length, cp};
}

// How many bytes from `pos` on are ASCII, the same inside and outside:
// those are copied as one run.
std::size_t asciiRun(std::string_view s, std::size_t pos) {
    std::size_t end = pos;
    while (end < s.size() && static_cast<std::uint8_t>(s[end]) < 0x80) ++end;
    return end - pos;
}

}  // namespace

void appendInternal(std::string& out, std::string_view outside) {
    out.reserve(out.size() + outside.size());
    std::size_t pos = 0;
    while (pos < outside.size()) {
        const std::size_t ascii = asciiRun(outside, pos);
        if (ascii > 0) {
            out.append(outside.substr(pos, ascii));
            pos += ascii;
            continue;
        }
        const auto byte = static_cast<std::uint8_t>(outside[pos]);
        const Decoded d = decodeAt(outside, pos);
        if (d.length == 0) {
            out.push_back(static_cast<char>(cp850ToLatin1(byte)));
            ++pos;
        } else {
            out.push_back(d.codePoint <= 0xFF ? static_cast<char>(d.codePoint) : kUnrepresentable);
            pos += d.length;
        }
    }
}

std::string toInternal(std::string_view outside) {
    std::string out;
    appendInternal(out, outside);
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = U'?';
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void appendUtf8(std::string& out, std::string_view internal) {
    out.reserve(out.size() + internal.size());
    std::size_t pos = 0;
    while (pos < internal.size()) {
        const std::size_t ascii = asciiRun(internal, pos);
        out.append(internal.substr(pos, ascii));
        pos += ascii;
        if (pos < internal.size()) {
            appendUtf8(out, static_cast<char32_t>(static_cast<std::uint8_t>(internal[pos])));
            ++pos;
        }
    }
}

std::string toUtf8(std::string_view internal) {
    std::string out;
    appendUtf8(out, internal);
    return out;
}

}  // namespace console
