// The error line of a batch run: the form editors read, and the messages of
// the listings made plain.
#include <gtest/gtest.h>

#include "console/encoding.h"
#include "lexer/batch_errors.h"

namespace lexer {
namespace {

// Checks how an error becomes one line of plain text. Leading stars, a parenthesised number among
// them and closing exclamation marks are dropped, while punctuation inside the message stays, as
// in ')' attendu. Messages go in as internal text and come out as UTF-8.
TEST(BatchErrors, MessagesLoseTheirDecorationOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"** ')' attendu ", "')' attendu"},
        {"*** Module annoncé mais non défini !!!", "Module annoncé mais non défini"},
        {"**(17)* texte trop long", "texte trop long"},
        {"**** Fichier donnees.dat : disque plein !!!", "Fichier donnees.dat : disque plein"},
        {"Erreur dans une constante numérique", "Erreur dans une constante numérique"},
        {"", ""},
    };
    for (const auto& [message, plain] : cases) EXPECT_EQ(plainMessage(console::toInternal(message)), plain) << message;
}

// The order is file, line, column, kind, number, message. The number 0 is printed like the others,
// and only kUnnumbered leaves it out. An empty message takes its separator with it, so the line
// ends at the number. The marker " >>> " does not appear.
TEST(BatchErrors, TheLineNamesTheFileTheLineTheColumnTheKindAndTheNumber) {
    const std::string message = console::toInternal("** ';' attendu");
    EXPECT_EQ(batchErrorLine("tp/notes.Alg", 12, SourceError{ErrorKind::Syntax, 15, 7, " >>> ", message}),
              "tp/notes.Alg:12:7: erreur syntaxique 15 : ';' attendu");
    EXPECT_EQ(batchErrorLine("a.Alg", 1, SourceError{ErrorKind::Semantic, 3, 2, " >>> ", "x"}),
              "a.Alg:1:2: erreur sémantique 3 : x");
    EXPECT_EQ(batchErrorLine("a.Alg", 2, SourceError{ErrorKind::Lexical, 0, 1, " >>> ", ""}), "a.Alg:2:1: erreur lexicale 0");
    EXPECT_EQ(batchErrorLine("a.Alg", 3, SourceError{ErrorKind::Syntax, kUnnumbered, 4, " >>> ", "** Imbrication trop profonde"}),
              "a.Alg:3:4: erreur syntaxique : Imbrication trop profonde");
}

}  // namespace
}  // namespace lexer
