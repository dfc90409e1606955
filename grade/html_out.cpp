// Escaping for rapport.html (see html_out.h).
#include "grade/html_out.h"

#include <charconv>
#include <cstdint>

#include "console/encoding.h"
#include "console/utf8.h"

namespace grade::html {

namespace {

// The length of the valid UTF-8 sequence at the start of `rest`, or 0.
std::size_t validSequence(std::string_view rest) {
    // `rest` must hold at least one byte, which appendEscaped() ensures by calling only while i <
    // value.size().
    const auto lead = static_cast<std::uint8_t>(rest[0]);
    const int length = console::utf8::sequenceLength(lead);
    if (length == 0 || rest.size() < static_cast<std::size_t>(length)) return 0;
    // The lead goes along with each byte because UTF-8 narrows the second byte after some leads:
    // E0 80 80 would be an overlong form.
    for (int i = 1; i < length; ++i)
        if (!console::utf8::continuationAllowed(lead, i, static_cast<std::uint8_t>(rest[i]))) return 0;
    return static_cast<std::size_t>(length);
}

// What an ASCII byte becomes, or nullptr when it stands for itself.
const char* asciiReplacement(char c) {
    switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '"': return "&quot;";
        case '\'': return "&#39;";
        default: return nullptr;
    }
}

// Where char is signed, bytes from 0x80 up are negative; c >= 0 keeps them from counting as
// controls.
bool isControl(char c) { return (c >= 0 && c < 0x20 && c != '\t' && c != '\n') || c == 0x7F; }

}  // namespace

void appendEscaped(std::string& out, std::string_view value) {
    std::size_t i = 0;
    while (i < value.size()) {
        const char c = value[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t length = validSequence(value.substr(i));
            if (length == 0) {
                console::appendUtf8(out, U'\uFFFD');
                // Only one byte is skipped, so a valid character right after a bad byte survives:
                // C3 41 gives U+FFFD, then A.
                ++i;
            } else {
                out.append(value, i, length);
                i += length;
            }
            continue;
        }
        // ESC (0x1B) becomes U+241B by adding 0x2400; DEL needs its own case because its symbol,
        // U+2421, does not follow that sum.
        if (isControl(c))
            console::appendUtf8(out, c == 0x7F ? U'\u2421' : char32_t(0x2400 + c));
        else if (const char* reference = asciiReplacement(c))
            out += reference;
        else
            out += c;
        ++i;
    }
}

std::string escaped(std::string_view value) {
    std::string out;
    appendEscaped(out, value);
    return out;
}

HtmlOut& HtmlOut::operator<<(Number n) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, n.value, std::chars_format::fixed, 1);
    // to_chars writes no final null, so result.ptr marks the end: 12.34 appends "12.3".
    page_.append(digits, result.ptr);
    return *this;
}

}  // namespace grade::html
