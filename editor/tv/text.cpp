// Decoding interface texts and reading the hot-letter notation.
#include "editor/tv/text.h"

#include "console/encoding.h"
#include "console/utf8.h"

namespace tv {

// Converts between UTF-8, code points and one-byte internal text, and reads the tilde notation of
// labels. The width and hot-letter functions go through decodeUtf8, so they count characters and
// not bytes. Invalid input never fails: a bad byte is converted alone and decoding resumes at the
// next one.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    while (pos < s.size()) {
        const auto lead = static_cast<std::uint8_t>(s[pos]);
        const int length = console::utf8::sequenceLength(lead);
        // A sequence cut off by the end of the text is invalid, which also keeps the loop below
        // inside the string.
        bool valid = length > 0 && pos + static_cast<std::size_t>(length) <= s.size();
        char32_t cp = valid ? console::utf8::leadBits(lead, length) : 0;
        for (int i = 1; valid && i < length; ++i) {
            const auto byte = static_cast<std::uint8_t>(s[pos + i]);
            valid = console::utf8::continuationAllowed(lead, i, byte);
            // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
            cp = (cp << 6) | (byte & 0x3F);
        }
        if (valid) {
            out.push_back(cp);
            pos += static_cast<std::size_t>(length);
        } else {
            out.push_back(console::cp850ToLatin1(lead));
            ++pos;
        }
    }
    return out;
}

std::string latin1ToUtf8(std::string_view latin1) { return console::toUtf8(latin1); }

std::string utf8ToLatin1(std::string_view utf8) { return console::toInternal(utf8); }

char32_t shownByte(std::uint8_t byte) {
    if (byte < 0x20 || byte == 0x7F) return console::cp437ToUnicode(byte);
    if (byte >= 0x80 && byte <= 0x9F) return U'?';
    // From 0xA0 up, Latin-1 bytes equal their code points.
    return byte;
}

int labelWidth(std::string_view label) {
    int width = 0;
    for (char32_t c : decodeUtf8(label))
        if (c != U'~') ++width;
    return width;
}

char32_t hotLetter(std::string_view label) {
    const std::u32string text = decodeUtf8(label);
    const std::size_t tilde = text.find(U'~');
    if (tilde == std::u32string::npos || tilde + 1 >= text.size()) return 0;
    const char32_t c = text[tilde + 1];
    // Letters beyond Latin-1 are returned as they stand, since the cast would cut them to another
    // character.
    return c <= 0xFF ? upperLatin1(static_cast<std::uint8_t>(c)) : c;
}

std::string withoutTildes(std::string_view label) {
    std::string out;
    for (char c : label)
        if (c != '~') out.push_back(c);
    return out;
}

std::uint8_t upperLatin1(std::uint8_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 0x20);
    // 0xF7 is the division sign, and 0xDF and 0xFF have no capital in Latin-1, so all three stay
    // unchanged.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<std::uint8_t>(c - 0x20);
    return c;
}

int textWidth(std::string_view utf8) { return static_cast<int>(decodeUtf8(utf8).size()); }

}  // namespace tv
