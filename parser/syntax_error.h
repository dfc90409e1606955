// Syntax errors, shared by every parser of Q (the tracing parser, the
// compiler core, the indenter): numbered messages and the one routine that
// reports them.
#pragma once

#include <string_view>

#include "lexer/scanner.h"

namespace parser {

constexpr int kSyntaxMessageCount = 23;
constexpr std::string_view kSyntaxHeading = " >>> Erreur syntaxique : ";

// The message of error n (1..23); empty for 0 and any other number, which
// produce the heading alone.
std::string_view syntaxMessage(int n);

// Writes the error block at the current token's start column, records
// failure and ends the pass. Does not return.
[[noreturn]] void syntaxError(lexer::Scanner& scanner, int n);
// The same at `column` of the pass's files (for a parser with a scanner of
// its own), and the end for a nesting past the limit.
[[noreturn]] void failSyntax(lexer::PassFiles& files, int column, int n);
[[noreturn]] void failNesting(lexer::PassFiles& files, int column);

}  // namespace parser
