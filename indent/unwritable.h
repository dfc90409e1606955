// Characters of a source that the arranged text could not give back.
//
// A source is read as internal text, one byte per character, so a character
// above U+00FF is read as '?', and so is a code page 850 byte whose
// character Latin-1 has not (box drawing, ƒ). The compiling passes can live with that; the
// indenter cannot, since its output replaces the source: a comment or a
// string holding such a character would come back with a '?' in its place.
// The indenter therefore refuses such a line (as an invalid character, at
// its column) before it arranges anything.
#pragma once

#include <map>
#include <string_view>

namespace indent {

// For each line (numbered from 1) holding such a character, the
// column of the first one, counted in characters as the scanner counts
// them. `raw`: the source file's bytes.
std::map<int, int> unwritableColumns(std::string_view raw);

}  // namespace indent
