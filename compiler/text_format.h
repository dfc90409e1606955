// Number layout shared by the listing and the module table files: decimal,
// right-aligned in a number of columns, a wider number written whole.
#pragma once

#include <string>

namespace compiler {

inline std::string rightAligned(long value, int columns) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) >= columns) return digits;
    return std::string(static_cast<std::size_t>(columns) - digits.size(), ' ') + digits;
}

inline std::string rightAligned(std::string_view text, int columns) {
    if (static_cast<int>(text.size()) >= columns) return std::string(text);
    return std::string(static_cast<std::size_t>(columns) - text.size(), ' ') + std::string(text);
}

inline std::string plain(long value) { return std::to_string(value); }

inline const char* flagLetter(bool flag) { return flag ? "V" : "F"; }

}  // namespace compiler
