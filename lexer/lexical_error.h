// The lexical errors of every scanner of Q (the passes' and the
// indenter's): their numbers, messages and the routine that reports them at
// the column of the current character.
#pragma once

#include <string_view>

#include "lexer/scanner.h"

namespace lexer {

constexpr int kIdentifierTooLong = 1;
constexpr int kStringTooLong = 2;
constexpr int kInvalidCharacter = 3;
constexpr int kEndInComment = 4;
constexpr int kEndInString = 5;
constexpr int kNumberTooLong = 6;
constexpr int kLineTooLong = 7;

// The message of error n (1..7), UTF-8.
std::string_view lexicalMessage(int n);

// Writes the error block at `column`, records failure, closes the pass
// files and ends the pass.
[[noreturn]] void lexicalError(PassFiles& files, int column, int n);

}  // namespace lexer
