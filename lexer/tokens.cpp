// Names of the token classes, parallel to the TokenClass numbers.
#include "lexer/token.h"

#include <array>

namespace lexer {

namespace {
// The position is the class number, so the empty entry at 32 must stay: without it the names from
// TK_ELEMENT, 33, on would shift by one. A class numbered 57 needs the size raised too.
constexpr std::array<const char*, 57> kClassNames = {
    "TK_FINSOURCE", "TK_IDF", "TK_TYPE", "TK_NON", "TK_OPMUL", "TK_OPADD", "TK_OPREL",
    "TK_PAROUV", "TK_PARFERM", "TK_VIRGULE", "TK_DEUXPOINTS", "TK_POINTVIRGULE", "TK_POINT",
    "TK_AFFECT", "TK_CSTELOG", "TK_TANTQUE", "TK_FINTANTQUE", "TK_SI", "TK_NIL", "TK_ECRIRE",
    "TK_LIRE", "TK_SINON", "TK_CSTENUM", "TK_SOIT", "TK_FSI", "TK_CSTECHAINE", "TK_PROC_EXP",
    "TK_FONC_EXP", "TK_PROC_IDF_IDF", "TK_FONC_IDF", "TK_PROC_EXP3", "TK_AFF_ELEMENT", "",
    "TK_ELEMENT", "TK_FONC_EXP2", "TK_CREER_MCAR", "TK_VECTEUR", "TK_CROCHOUV", "TK_CROCHFERM",
    "TK_INIT", "TK_ARTICLE", "TK_DEBUT", "TK_FIN", "TK_DE", "TK_LISTE", "TK_VERS", "TK_POINTEUR",
    "TK_POUR", "TK_FPOUR", "TK_STRUCTURE", "TK_PROC_EXP2", "TK_APPEL", "TK_ACTION", "TK_FONCTION",
    "TK_FICHIER", "TK_BUFFER", "TK_OUVRIR",
};
}  // namespace

const char* tokenClassName(std::uint8_t syn) {
    // Numbers from 57 to 255 lie past the table and give the same empty text as 32, never a null
    // pointer.
    return syn < kClassNames.size() ? kClassNames[syn] : "";
}

}  // namespace lexer
