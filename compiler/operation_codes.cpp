// Keywords of the predefined operations and the COP each generates.
#include "compiler/operation_codes.h"

#include <array>

namespace compiler::cop {

namespace {

// Maps an upper-case keyword to the operation code written in a quadruple. operationCode searches
// the constant table from the front and falls back to the keyword itself, so a word without an
// entry serves as its own code.
struct KeywordCode {
    std::string_view keyword;
    std::string_view cop;
};

// The spelling follows no single rule, LIRE giving "Lire" but LIRECAR "LIRECAR", so each pair is
// written out. The size must match the entries: a larger one would add pairs with empty keywords.
constexpr std::array<KeywordCode, 37> kKeywordCodes = {{
    {"NBRNOMBRE", "Nbrnombre"},   {"NBRCAR", "Nbrcar"},
    {"FINFICH", "Finfich"},       {"ALLOC_BLOC", "Alloc_bloc"},
    {"VALEUR", "Valeur"},         {"SUIVANT", "Suivant"},
    {"LONGCHAINE", "LONGCHAINE"}, {"ALEACHAINE", "ALEACHAINE"},
    {"ALEANOMBRE", "ALEANOMBRE"}, {"ELEMENT", "Element"},
    {"CARACT", "CARACT"},         {"STRUCT", "STRUCT"},
    {"ENTETE", "ENTETE"},         {"LIRE", "Lire"},
    {"ECRIRE", "Ecrire"},         {"FERMER", "Fermer"},
    {"ALLOUER", "Allouer"},       {"LIBERER", "Liberer"},
    {"AFF_ADR", "Aff_adr"},       {"AFF_VAL", "Aff_val"},
    {"AFF_ELEMENT", "Aff_element"}, {"CREER_MCAR", "CREER_MCAR"},
    {"CREER_LISTE", "CREER_LISTE"}, {"CREER_MNOMBRE", "CREER_MNOMBRE"},
    {"INIT_STRUCT", "INIT_STRUCT"}, {"INIT_TABLEAU", "INIT_TABLEAU"},
    {"INIT_VECTEUR", "INIT_VECTEUR"}, {"LIRESEQ", "LIRESEQ"},
    {"ECRIRESEQ", "ECRIRESEQ"},   {"RAJOUTER", "RAJOUTER"},
    {"LIRECAR", "LIRECAR"},       {"LIRENOMBRE", "LIRENOMBRE"},
    {"OUVRIR", "Ouvrir"},         {"AFF_STRUCT", "AFF_STRUCT"},
    {"AFF_ENTETE", "AFF_ENTETE"}, {"LIREDIR", "LIREDIR"},
    {"ECRIREDIR", "ECRIREDIR"},
}};

}  // namespace

std::string_view operationCode(std::string_view keyword) {
    for (const KeywordCode& k : kKeywordCodes) {
        if (k.keyword == keyword) return k.cop;
    }
    // This view refers to the caller's characters, unlike the table's constant texts, so it is
    // valid only as long as they are.
    return keyword;
}

}  // namespace compiler::cop
