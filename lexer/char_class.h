// Character classes: which branch of the scanner a character starts.
#pragma once

#include <cstdint>

#include "lexer/token.h"

namespace lexer {

enum CharClass : std::uint8_t {
    CC_DIGIT = 1,      // 0-9
    CC_LETTER = 2,     // A-Z a-z _
    CC_DELIMITER = 3,  // * ! & + - = ( ) [ ] , ; .
    CC_SLASH = 4,      // / {
    CC_LESS = 5,       // <
    CC_GREATER = 6,    // > #
    CC_COLON = 7,      // :
    CC_QUOTE = 8,      // '
    CC_CARET = 9,      // ^
    CC_OTHER = 10,     // everything else: blank, $, accented letters ...
};

CharClass charClass(char c);
// The class of a CC_DELIMITER character.
TokenClass delimiterClass(char c);

}  // namespace lexer
