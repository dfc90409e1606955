// How the indenter writes words and string constants back.
//
// Identifiers get one form whatever their case in the source: a capital
// and lower case after it (Compteur, X_max), only A to Z being changed.
// Reserved words are written in capitals, or in the identifiers' form when
// the keyword case option asks for it (Debut, Fintantque). A string
// constant is written as in the source: between quotes, an embedded quote
// doubled.
#pragma once

#include <string>
#include <string_view>

namespace indent {

// `upper`: the word in upper case, as the keyword lookup leaves it.
std::string identifierForm(std::string_view upper);
std::string keywordForm(std::string_view upper, bool capitalized);
// `content`: the constant's characters, a quote standing for itself.
std::string quotedString(std::string_view content);

}  // namespace indent
