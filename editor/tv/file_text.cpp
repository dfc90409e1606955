// Decoding a file's bytes and encoding them back.
#include "editor/tv/file_text.h"

#include <cstdint>

#include "console/encoding.h"
#include "console/utf8.h"

namespace tv {

namespace {

// One character at `pos`: its Latin-1 byte and how many bytes it took;
// `kind` says whether it was UTF-8, code page 850, or could not be kept.
struct Char {
    // Turns a file's bytes into text of one byte per character, and back. decodeFileText asks
    // decodeAt about one position at a time, so UTF-8 and code page 850 may be mixed in a file,
    // and it reports the worst kind met. encodeFileText writes UTF-8 whatever the file was read
    // as.
    std::uint8_t latin1;
    std::size_t length;
    FileEncoding kind;
};

Char decodeAt(std::string_view s, std::size_t pos) {
    const auto lead = static_cast<std::uint8_t>(s[pos]);
    if (lead < 0x80) return {lead, 1, FileEncoding::Utf8};
    const int length = console::utf8::sequenceLength(lead);
    // A byte that cannot lead a sequence, or a sequence cut off by the end of the text, is not
    // valid and falls through to code page 850.
    bool valid = length > 0 && pos + static_cast<std::size_t>(length) <= s.size();
    char32_t cp = valid ? console::utf8::leadBits(lead, length) : 0;
    for (int i = 1; valid && i < length; ++i) {
        const auto byte = static_cast<std::uint8_t>(s[pos + static_cast<std::size_t>(i)]);
        valid = console::utf8::continuationAllowed(lead, i, byte);
        // Each continuation byte adds six bits: for C3 A9 the lead gives 3, and (3 << 6) | 0x29 is
        // 0xE9.
        cp = (cp << 6) | (byte & 0x3F);
    }
    if (valid)
        return cp <= 0xFF ? Char{static_cast<std::uint8_t>(cp), static_cast<std::size_t>(length), FileEncoding::Utf8}
                          : Char{'?', static_cast<std::size_t>(length), FileEncoding::Lossy};
    const std::uint8_t mapped = console::cp850ToLatin1(lead);
    // Only the lead byte is used up, so the byte after it is judged afresh.
    return {mapped, 1, mapped == '?' ? FileEncoding::Lossy : FileEncoding::Cp850};
}

}  // namespace

DecodedFile decodeFileText(std::string_view bytes) {
    DecodedFile out;
    out.text.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') {
            out.crlf = true;
            // Only the CR is skipped; the next turn appends the LF. A CR without an LF after it
            // stays in the text.
            ++pos;
            continue;
        }
        const Char c = decodeAt(bytes, pos);
        out.text.push_back(static_cast<char>(c.latin1));
        if (c.kind == FileEncoding::Lossy) out.encoding = FileEncoding::Lossy;
        else if (c.kind == FileEncoding::Cp850 && out.encoding == FileEncoding::Utf8) out.encoding = FileEncoding::Cp850;
        pos += c.length;
    }
    return out;
}

void encodeFileText(std::string& out, std::string_view internal, bool crlf) {
    for (char c : internal) {
        if (c == '\n' && crlf) out.push_back('\r');
        // The cast through uint8_t matters where char is signed: byte 0xE9 would otherwise widen
        // to a huge code point.
        console::appendUtf8(out, static_cast<char32_t>(static_cast<std::uint8_t>(c)));
    }
}

}  // namespace tv
