// Text of files as the shell's screen shows it and as its printer sends it.
//
// Files are UTF-8 (or code page 850 where not UTF-8) and are decoded to
// internal text, where a character beyond Latin-1 would become '?'. The
// listings, however, hold characters of the old screen's character set
// above Latin-1: the error arrow of Fcompil.klq is written as U+2191. The
// old shell showed that character as the arrow it is, so the characters
// that code page 437 shows for its control codes (arrows, suits, ...) are
// decoded back to those codes, which the screen shows as their glyphs.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// Appends the internal form of a raw line, as the screen shows it.
void appendScreenText(std::string& out, std::string_view raw);

// The line as the printer gets it: the raw bytes when they are valid UTF-8
// (nothing is lost), otherwise decoded and written as UTF-8.
std::string printedText(std::string_view raw);

}  // namespace shell
