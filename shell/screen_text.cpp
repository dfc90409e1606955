// Decoding with the old screen's glyphs kept.
#include "shell/screen_text.h"

#include <array>
#include <cstring>

#include "console/encoding.h"
#include "console/utf8.h"

namespace shell {

namespace {

// The code page 437 control code whose glyph is `cp`, or 0.
std::uint8_t glyphCode(char32_t cp) {
    static const std::array<char32_t, 128> glyphs = [] {
        std::array<char32_t, 128> g{};
        for (int c = 1; c < 128; ++c)
            if (c < 0x20 || c == 0x7F) g[static_cast<std::size_t>(c)] = console::cp437ToUnicode(static_cast<std::uint8_t>(c));
        return g;
    }();
    if (cp <= 0xFF) return 0;
    for (std::size_t c = 1; c < glyphs.size(); ++c)
        if (glyphs[c] == cp) return static_cast<std::uint8_t>(c);
    return 0;
}

// The length of the valid UTF-8 sequence at `pos` and its code point; 0
// when the bytes there are not valid UTF-8.
int sequenceAt(std::string_view s, std::size_t pos, char32_t& cp) {
    const auto lead = static_cast<std::uint8_t>(s[pos]);
    const int length = console::utf8::sequenceLength(lead);
    if (length == 0 || pos + static_cast<std::size_t>(length) > s.size()) return 0;
    cp = console::utf8::leadBits(lead, length);
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<std::uint8_t>(s[pos + static_cast<std::size_t>(i)]);
        if (!console::utf8::continuationAllowed(lead, i, byte)) return 0;
        cp = (cp << 6) | (byte & 0x3F);
    }
    return length;
}

bool validUtf8(std::string_view s) {
    char32_t cp = 0;
    for (std::size_t pos = 0; pos < s.size();) {
        const int length = sequenceAt(s, pos, cp);
        if (length == 0) return false;
        pos += static_cast<std::size_t>(length);
    }
    return true;
}

}  // namespace

void appendScreenText(std::string& out, std::string_view raw) {
    // The glyphs are three-byte sequences (U+2000 and above); most lines
    // have none and are decoded in one piece.
    std::size_t done = 0;
    for (std::size_t pos = 0; pos < raw.size(); ++pos) {
        if (static_cast<std::uint8_t>(raw[pos]) < 0xE2) continue;
        char32_t cp = 0;
        const int length = sequenceAt(raw, pos, cp);
        const std::uint8_t code = length == 3 ? glyphCode(cp) : 0;
        if (code == 0) continue;
        console::appendInternal(out, raw.substr(done, pos - done));
        out.push_back(static_cast<char>(code));
        pos += 2;
        done = pos + 1;
    }
    console::appendInternal(out, raw.substr(done));
}

std::string printedText(std::string_view raw) {
    if (validUtf8(raw)) return std::string(raw);
    return console::toUtf8(console::toInternal(raw));
}

}  // namespace shell
