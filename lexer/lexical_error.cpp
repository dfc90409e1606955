// The lexical-error messages and their report.
#include "lexer/lexical_error.h"

#include <array>
#include <string>

#include "console/encoding.h"

namespace lexer {

namespace {

// Turns a lexical error number into its French message and ends the pass with it, through
// failPass.
constexpr std::string_view kLexicalHeading = " >>> Erreur Lexicale : ";

// Message n is entry n - 1.
constexpr std::array<std::string_view, 7> kLexicalMessages = {
    "Identificateur trop long ",
    "Constante caractère trop longue",
    "Caractère invalide",
    "Fin de fichier dans un commentaire : erreur fatale",
    "Fin de fichier dans une chaine de caractères: erreur fatale",
    "Erreur dans une constante numérique",
    "Ligne trop longue",
};

}  // namespace

// Numbers start at 1. Outside 1..7, at() throws std::out_of_range; 0 wraps to a huge index and is
// caught too.
std::string_view lexicalMessage(int n) { return kLexicalMessages.at(static_cast<std::size_t>(n - 1)); }

void lexicalError(PassFiles& files, int column, int n) {
    const std::string message = console::toInternal(lexicalMessage(n));
    // failPass must not return, since lexicalError is declared [[noreturn]].
    failPass(files, SourceError{ErrorKind::Lexical, n, column, kLexicalHeading, message});
}

}  // namespace lexer
