// The keyword table and its lookup.
//
// The table is sorted by character codes (the underscore after the letters,
// a prefix before its extensions), which is what the binary search relies on.
#include "lexer/keywords.h"

#include <cstring>
#include <string_view>

#include "console/encoding.h"

namespace lexer {

// Maps each reserved word to its token class and finds a word by binary search, whatever the case
// of its a-z letters. Several spellings may share a class: FINPOUR and FPOUR both give TK_FPOUR,
// and ET and OU get the operator classes that delimiterClass gives to & and !. A new word must go
// in at its sorted place, or the search can miss it and others. kKeywordCount must change with it:
// too large a count would leave entries with a null word at the end.
const std::array<Keyword, kKeywordCount> kKeywords = {{
    {"ACTION", TK_ACTION},          {"ACTIONS", TK_ACTION},
    {"AFF_ADR", TK_PROC_EXP2},      {"AFF_ELEMENT", TK_AFF_ELEMENT},
    {"AFF_ENTETE", TK_PROC_EXP3},   {"AFF_STRUCT", TK_PROC_EXP3},
    {"AFF_VAL", TK_PROC_EXP2},      {"ALEACHAINE", TK_FONC_EXP},
    {"ALEANOMBRE", TK_FONC_EXP},    {"ALLOC_BLOC", TK_FONC_IDF},
    {"ALLOUER", TK_PROC_EXP},       {"APPEL", TK_APPEL},
    {"BOOLEEN", TK_TYPE},           {"BOOLEENS", TK_TYPE},
    {"BUFFER", TK_BUFFER},          {"CAR", TK_TYPE},
    {"CARACT", TK_FONC_EXP2},       {"CARACTERE", TK_TYPE},
    {"CARACTERES", TK_TYPE},        {"CHAINE", TK_TYPE},
    {"CHAINES", TK_TYPE},           {"CREER_LISTE", TK_INIT},
    {"CREER_MCAR", TK_CREER_MCAR},  {"CREER_MNOMBRE", TK_INIT},
    {"DE", TK_DE},                  {"DEBUT", TK_DEBUT},
    {"DES", TK_ARTICLE},            {"ECRIRE", TK_ECRIRE},
    {"ECRIREDIR", TK_PROC_EXP3},    {"ECRIRESEQ", TK_PROC_IDF_IDF},
    {"ELEMENT", TK_ELEMENT},        {"ENTETE", TK_FONC_EXP2},
    {"ENTIER", TK_TYPE},            {"ENTIERS", TK_TYPE},
    {"ET", TK_OPMUL},               {"FAUX", TK_CSTELOG},
    {"FERMER", TK_PROC_EXP},        {"FICHIER", TK_FICHIER},
    {"FIN", TK_FIN},                {"FINFICH", TK_FONC_IDF},
    {"FINPOUR", TK_FPOUR},          {"FINSI", TK_FSI},
    {"FINTANTQUE", TK_FINTANTQUE},  {"FONCTION", TK_FONCTION},
    {"FPOUR", TK_FPOUR},            {"FSI", TK_FSI},
    {"FTQ", TK_FINTANTQUE},         {"INIT_STRUCT", TK_INIT},
    {"INIT_TABLEAU", TK_INIT},      {"INIT_VECTEUR", TK_INIT},
    {"LIBERER", TK_PROC_EXP},       {"LIRE", TK_LIRE},
    {"LIRECAR", TK_PROC_IDF_IDF},   {"LIREDIR", TK_PROC_EXP3},
    {"LIRENOMBRE", TK_PROC_IDF_IDF}, {"LIRESEQ", TK_PROC_IDF_IDF},
    {"LISTE", TK_LISTE},            {"LISTES", TK_LISTE},
    {"LONGCHAINE", TK_FONC_EXP},    {"MACHINE_C", TK_TYPE},
    {"MACHINE_CAR", TK_TYPE},       {"MACHINE_N", TK_TYPE},
    {"MACHINE_NOMBRE", TK_TYPE},    {"NBRCAR", TK_FONC_IDF},
    {"NBRNOMBRE", TK_FONC_IDF},     {"NIL", TK_NIL},
    {"NON", TK_NON},                {"OU", TK_OPADD},
    {"OUVRIR", TK_OUVRIR},          {"POINTEUR", TK_POINTEUR},
    {"POINTEURS", TK_POINTEUR},     {"POUR", TK_POUR},
    {"RAJOUTER", TK_PROC_IDF_IDF},  {"SI", TK_SI},
    {"SINON", TK_SINON},            {"SOIENT", TK_SOIT},
    {"SOIT", TK_SOIT},              {"STRUCT", TK_FONC_EXP2},
    {"STRUCTURE", TK_STRUCTURE},    {"STRUCTURES", TK_STRUCTURE},
    {"SUIVANT", TK_FONC_EXP},       {"TABLEAU", TK_VECTEUR},
    {"TABLEAUX", TK_VECTEUR},       {"TANTQUE", TK_TANTQUE},
    {"TQ", TK_TANTQUE},             {"UN", TK_ARTICLE},
    {"UNE", TK_ARTICLE},            {"VALEUR", TK_FONC_EXP},
    {"VECTEUR", TK_VECTEUR},        {"VECTEURS", TK_VECTEUR},
    {"VERS", TK_VERS},              {"VRAI", TK_CSTELOG},
}};

// The caller's text stays in upper case even when no keyword matches. The result is an index, not
// a class, so words that share a class, such as VRAI and FAUX, can still be told apart. Empty text
// sorts before every entry and gives nullopt.
std::optional<int> lookupKeyword(std::string& text) {
    for (char& c : text) c = console::asciiUpper(c);
    // Binary search by character codes; string_view compares bytes as
    // unsigned characters, a proper prefix first.
    int low = 0, high = kKeywordCount - 1;
    // Views the text without copying it, after the change to upper case that the table's words
    // require.
    const std::string_view key(text);
    while (low <= high) {
        // For "si", the probes are 45 FSI, 68 OUVRIR, 80 SUIVANT, 74 SINON, 71 POUR, 72 RAJOUTER
        // and 73 SI, seven in all, the most that 92 entries can need.
        int middle = (low + high) / 2;
        int order = key.compare(kKeywords[middle].word);
        if (order == 0) return middle;
        if (order < 0) high = middle - 1;
        else low = middle + 1;
    }
    return std::nullopt;
}

}  // namespace lexer
