// Text encoding at the edges of the programs.
//
// Inside, a character is one byte: Latin-1, the byte being the code point,
// so every count and column of the language holds with accented letters.
// Outside, text is UTF-8. Reading decodes valid UTF-8 (a code point above
// 255 becomes '?') and takes any byte that is not part of valid UTF-8 as one
// character of code page 850, the encoding of sources saved on the old
// system. Writing encodes each internal byte as the UTF-8 of its code point.
//
// Literals in the code are UTF-8 like every outside text: a message with an
// accented letter goes through toInternal before it is handed to
// Screen::write or TextOutput::write, which both take internal text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// Outside bytes (UTF-8, or code page 850 where not UTF-8) to internal text.
std::string toInternal(std::string_view outside);
// Appends the internal form of `outside` to `out` (no allocation per call).
void appendInternal(std::string& out, std::string_view outside);

// Internal text to UTF-8.
std::string toUtf8(std::string_view internal);
void appendUtf8(std::string& out, std::string_view internal);
void appendUtf8(std::string& out, char32_t codePoint);

// The Unicode character of a code page 437 code (0..255), as the old screen
// showed it: 24 is the up arrow, 201 the double top-left corner ...
char32_t cp437ToUnicode(std::uint8_t code);
// The Latin-1 character of a code page 850 byte, or '?' where the character
// is not in Latin-1.
std::uint8_t cp850ToLatin1(std::uint8_t code);

// Upper case of a-z only, as the language does: accented letters unchanged.
inline char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

}  // namespace console
