// The semantic-error message table and the routine that reports an error.
//
// The messages are the system's own texts, spacing included. The table
// overflows share one text, told apart by their number in parentheses, so
// that text is written once and the prefix is built from the number.
#include "compiler/semantic_errors.h"

#include <array>
#include <string>

#include "compiler/limits.h"
#include "console/encoding.h"

namespace compiler {

namespace {

// Turns an error number into its message and hands it, with the heading and a source column, to
// the routine that ends the pass. The table holds UTF-8 and is converted to internal text on each
// call. An entry with a null text takes the shared overflow wording, completed with its own
// number.
struct SemanticMessage {
    int number;
    const char* text;  // UTF-8; nullptr for a table overflow
};

// Kept without a prefix because semanticMessage() puts the number in front.
constexpr const char* kTooLong = "Algorithme trop long : >>> découper-le en modules";

// The numbering has gaps, so position and number differ: 26 sits at index 23. Keep the array size
// equal to the number of entries; a spare slot would be zero-filled and make 0 look like a table
// overflow.
constexpr std::array<SemanticMessage, 43> kMessages = {{
    {1, "*** Double déclaration"},
    {2, nullptr},
    {3, "*** Identificateur  non  déclaré "},
    {4, "*** Partie  spécification  ignorée"},
    {5, "*** Double  spécification"},
    {6, "*** Expression non booléenne"},
    {7, "*** Le paramètre n'est pas une liste"},
    {8, nullptr},
    {9, "*** Le paramètre n'est pas déclaré"},
    {10, "*** Le paramètre n'est pas une machine-nombres"},
    {11, "*** Le paramètre n'est pas une machine-caractères"},
    {12, "*** Expression d'indice non entière"},
    {13, nullptr},
    {14, "*** Types  des  variables incompatibles"},
    {15, " *** Incompatibilité entre  type  et opérateur "},
    {16, "*** Identificateur mal utilisé "},
    {17, "*** Un ou plusieurs paramètres incompatibles avec l'opération "},
    {18, "*** Types incompatibles dans une  affectation   "},
    {19, "*** Expression non entière"},
    {20, "*** Nombre d'indices incompatible avec la définition"},
    {21, "*** Paramètre incompatible avec l'opération "},
    {22, "*** 'Pointeur' non autorisé sur le type "},
    {23, nullptr},
    {26, nullptr},
    {27, "*** Expression non autorisée "},
    {28, "*** Paramètre non défini"},
    {29, "*** La dimension d'un tableau ne peut exceder "},
    {31, "*** l'objet reférencé n'est pas une structure"},
    {32, "*** le numéro du champ reférencé doit être une constante"},
    {33, nullptr},
    {34, "*** Une action ou fonction du même nom existe déjà "},
    {35, "*** Double définition d'action ou de fonction "},
    {36, "*** Action ou fonction non annoncée dans le module principal"},
    {37, "*** type de la fonction incompatible avec sa définition"},
    {38, "*** On ne peut annoncer un module ( action ou fonction ) dans un module"},
    {39, "*** Module annoncé mais non défini !!!"},
    {40, "*** Le paramètre n'est pas un fichier"},
    {41, "*** l'objet reférencé n'est pas un fichier"},
    {42, "*** le champ reférencé n'existe pas"},
    {43, "*** Trop de modules <<<   .Q.   >>>> "},
    {44, "*** Le fichier reférencé n'a pas d'en-tête"},
    {45, "*** l'objet reférencé n'est pas une chaine"},
    {46, "*** Une borne supérieure ne peut être égale à 0"},
}};

}  // namespace

std::string semanticHeading() { return console::toInternal(" >>> Erreur sémantique :"); }

// Searches by number rather than by index because of the gaps in the table.
std::string semanticMessage(int n) {
    for (const SemanticMessage& m : kMessages) {
        if (m.number != n) continue;
        // Null must be handled before the conversion below, which needs a real string. Error 13,
        // for example, gives "**(13)* " followed by the shared text.
        if (m.text == nullptr) {
            return console::toInternal("**(" + std::to_string(n) + ")* " + kTooLong);
        }
        std::string text = console::toInternal(m.text);
        // The table text for this error ends in a space, ready for the figure; taking it from
        // kMaxBounds keeps the message in step with the limit.
        if (n == kErrTooManyBounds) text += std::to_string(kMaxBounds);
        return text;
    }
    // Reached when no entry matches, as for 24.
    return {};
}

// SemanticFault carries only a number, so the position comes from the scanner as it stands now. It
// must not be advanced between the throw and this call, or the error would be placed at a later
// token.
void reportSemanticError(lexer::Scanner& scanner, int n) {
    const std::string heading = semanticHeading(), message = semanticMessage(n);
    lexer::failPass(scanner.files(),
                    lexer::SourceError{lexer::ErrorKind::Semantic, n, scanner.tokenStartColumn(), heading, message});
}

}  // namespace compiler
