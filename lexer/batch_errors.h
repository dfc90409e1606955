// Errors of the source in the form compilers use, for a pass run with
// --batch.
//
// Editors read "FILE:LINE:COLUMN: MESSAGE" on standard error and jump to
// the place (vim's quickfix, Emacs' compilation mode, VS Code's problem
// matchers): a pass without a screen says its error that way, besides the
// error block of Fcompil.klq. The line is the one the error block follows
// in the listing, the column the one its arrow points at.
#pragma once

#include <string>
#include <string_view>

#include "lexer/scanner.h"

namespace lexer {

// In batch mode, writes the error's line on standard error.
void reportInBatch(const PassFiles& files, const SourceError& error);

// "FILE:LINE:COLUMN: erreur syntaxique 4 : ';' ou 'Fintantque' attendu" (UTF-8).
std::string batchErrorLine(std::string_view file, int line, const SourceError& error);
// The part after the place: "erreur syntaxique 4 : ';' ou 'Fintantque' attendu".
std::string errorDescription(const SourceError& error);

// A message of the listings as one plain line (UTF-8): without the stars
// that open it, the "!!!" that close it and the blanks around.
std::string plainMessage(std::string_view internal);

}  // namespace lexer
