// The two kinds of text the framework meets, and the "~x~" hot-letter
// notation of labels.
//
// Interface texts (titles, labels, messages) are written in the code as
// UTF-8 literals and may hold characters beyond Latin-1 (≡, arrows, frame
// pieces), so they are decoded to code points for drawing. Edited text and
// typed input are internal text: one byte per character, Latin-1, where the
// control bytes show as their code page 437 glyphs as on the old screen.
//
// In a label, the text between two tildes is drawn in the shortcut colour;
// its first letter is the hot letter (Alt with it, or the letter alone where
// the view allows).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tv {

// UTF-8 to code points; a byte that is not valid UTF-8 is read as code
// page 850, as every outside text is.
std::u32string decodeUtf8(std::string_view utf8);
// Internal (Latin-1) text to UTF-8, for titles made of file names or input.
std::string latin1ToUtf8(std::string_view latin1);
// UTF-8 (or code page 850) to internal text; beyond Latin-1 becomes '?'.
std::string utf8ToLatin1(std::string_view utf8);

// The character a byte of internal text shows as.
char32_t shownByte(std::uint8_t byte);

// The number of cells a label takes, tildes not counted.
int labelWidth(std::string_view utf8Label);
// The hot letter of a label in upper case (ASCII and Latin-1), or 0.
char32_t hotLetter(std::string_view utf8Label);
// The label without its tildes.
std::string withoutTildes(std::string_view utf8Label);

// Upper case of an internal character (ASCII and Latin-1 letters).
std::uint8_t upperLatin1(std::uint8_t c);

// Text width in cells of UTF-8 text.
int textWidth(std::string_view utf8);

}  // namespace tv
