// The 92 reserved words of Q, sorted by character codes, with their classes.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "lexer/token.h"

namespace lexer {

struct Keyword {
    const char* word;  // upper case, at most 15 characters
    TokenClass syn;
};

constexpr int kKeywordCount = 92;
extern const std::array<Keyword, kKeywordCount> kKeywords;

// Turns `text` into upper case (a-z only) in place and returns the index in
// kKeywords of the reserved word it is, or nullopt.
std::optional<int> lookupKeyword(std::string& text);

}  // namespace lexer
