// The syntax-error routine and its numbered messages, shared by every parser
// of Q.
//
// The messages are written here once, as the student reads them (UTF-8),
// and turned into internal text on first use: the error block goes through
// the source listing, which takes internal text like every listing.
#include "parser/syntax_error.h"

#include <array>
#include <string>

#include "console/encoding.h"
#include "parser/nesting.h"

namespace parser {

namespace {

// Message n is entry n - 1. Trailing and doubled blanks are part of the
// texts.
constexpr std::array<std::string_view, kSyntaxMessageCount> kSyntaxMessages = {
    "** '(' attendu ",                                              // 1
    "** Constante numérique attendu ",                              // 2
    "** ')' attendu ",                                              // 3
    "** ';' ou 'Fintantque' attendu ",                              // 4
    "** ';' ou 'Finsi' attendu ",                                   // 5
    "** ',' attendu ",                                              // 6
    "** Identificateur attendu",                                    // 7
    "** ':=' attendu ",                                             // 8
    "** ':' attendu",                                               // 9
    "** ';' ou 'Fin' attendu",                                      // 10
    "** Erreur dans une expression ",                               // 11
    "** Erreur dans une déclaration ",                              // 12
    "** Chaine de caractères attendue ",                            // 13
    "** ACTION ou FONCTION attendue ",                              // 14
    "** ';' attendu",                                               // 15
    "** Identificateur  erroné  dans une liste d'identificateurs",  // 16
    "** '[' attendu",                                               // 17
    "** ']' attendu",                                               // 18
    "** Identificateur de type attendu",                            // 19
    "** Mot-clé VERS attendu",                                      // 20
    "** Mot-clé LISTE attendu",                                     // 21
    "** Mot-clé DE attendu",                                        // 22
    "** Mot-clé BUFFER ou TAMPON attendu",                          // 23
};

const std::array<std::string, kSyntaxMessageCount>& internalMessages() {
    static const std::array<std::string, kSyntaxMessageCount> messages = [] {
        std::array<std::string, kSyntaxMessageCount> converted;
        for (std::size_t i = 0; i < converted.size(); ++i) {
            converted[i] = console::toInternal(kSyntaxMessages[i]);
        }
        return converted;
    }();
    return messages;
}

}  // namespace

std::string_view syntaxMessage(int n) {
    if (n < 1 || n > kSyntaxMessageCount) return {};
    return internalMessages()[static_cast<std::size_t>(n - 1)];
}

void failSyntax(lexer::PassFiles& files, int column, int n) {
    lexer::failPass(files, lexer::SourceError{lexer::ErrorKind::Syntax, n, column, kSyntaxHeading, syntaxMessage(n)});
}

void failNesting(lexer::PassFiles& files, int column) {
    lexer::failPass(files, lexer::SourceError{lexer::ErrorKind::Syntax, lexer::kUnnumbered, column, kSyntaxHeading,
                                              kNestingMessage});
}

void syntaxError(lexer::Scanner& scanner, int n) { failSyntax(scanner.files(), scanner.tokenStartColumn(), n); }

}  // namespace parser
