// Finding the characters that internal text cannot hold.
//
// Columns follow the decoding of the text files exactly: a valid UTF-8
// sequence is one character, any other byte is one code page 850 character.
#include "indent/unwritable.h"

#include <cstdint>

#include "console/encoding.h"
#include "console/utf8.h"

namespace indent {

namespace {

constexpr char32_t kLastInternal = 0xFF;

// The code point of the valid sequence at `pos`, with its length; length 0
// for a byte that starts none.
struct Sequence {
    int length = 0;
    char32_t codePoint = 0;
};

Sequence sequenceAt(std::string_view raw, std::size_t pos) {
    const auto lead = static_cast<std::uint8_t>(raw[pos]);
    const int length = console::utf8::sequenceLength(lead);
    if (length == 0 || pos + static_cast<std::size_t>(length) > raw.size()) return {};
    char32_t codePoint = console::utf8::leadBits(lead, length);
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<std::uint8_t>(raw[pos + static_cast<std::size_t>(i)]);
        if (!console::utf8::continuationAllowed(lead, i, byte)) return {};
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return {length, codePoint};
}

}  // namespace

std::map<int, int> unwritableColumns(std::string_view raw) {
    std::map<int, int> found;
    int line = 1;
    int column = 0;
    std::size_t pos = 0;
    while (pos < raw.size()) {
        if (raw[pos] == '\n') {
            ++line;
            column = 0;
            ++pos;
            continue;
        }
        ++column;
        const Sequence s = sequenceAt(raw, pos);
        if (s.length == 0) {
            // A code page 850 byte whose character Latin-1 has not (ƒ, box
            // drawing ...) would come back as '?'.
            if (console::cp850ToLatin1(static_cast<std::uint8_t>(raw[pos])) == '?') found.emplace(line, column);
            ++pos;
            continue;
        }
        if (s.codePoint > kLastInternal) found.emplace(line, column);  // keeps the first
        pos += static_cast<std::size_t>(s.length);
    }
    return found;
}

}  // namespace indent
