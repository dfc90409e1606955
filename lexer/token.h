// The token vocabulary of Q: what a token is and its class numbers.
//
// The class numbers are shown to the student (after "syn=" in the token
// listing, after "Unité : " in the syntax trace), so they keep their values.
// 32 is never produced.
#pragma once

#include <cstdint>
#include <string>

namespace lexer {

enum TokenClass : std::uint8_t {
    TK_FINSOURCE = 0,      // the end marker
    TK_IDF = 1,            // an identifier that is not a reserved word
    TK_TYPE = 2,           // ENTIER, BOOLEEN, CAR, CHAINE, MACHINE_C ... and plurals
    TK_NON = 3,            // NON, ^
    TK_OPMUL = 4,          // * & / ET
    TK_OPADD = 5,          // + - ! OU
    TK_OPREL = 6,          // = < <= <> > >= # #= ^=
    TK_PAROUV = 7,         // (
    TK_PARFERM = 8,        // )
    TK_VIRGULE = 9,        // ,
    TK_DEUXPOINTS = 10,    // :
    TK_POINTVIRGULE = 11,  // ;
    TK_POINT = 12,         // .
    TK_AFFECT = 13,        // :=
    TK_CSTELOG = 14,       // VRAI FAUX
    TK_TANTQUE = 15,       // TANTQUE TQ
    TK_FINTANTQUE = 16,    // FINTANTQUE FTQ
    TK_SI = 17,
    TK_NIL = 18,
    TK_ECRIRE = 19,
    TK_LIRE = 20,
    TK_SINON = 21,
    TK_CSTENUM = 22,       // digits
    TK_SOIT = 23,          // SOIT SOIENT
    TK_FSI = 24,           // FSI FINSI
    TK_CSTECHAINE = 25,    // a string constant
    TK_PROC_EXP = 26,      // ALLOUER FERMER LIBERER
    TK_FONC_EXP = 27,      // ALEACHAINE ALEANOMBRE LONGCHAINE SUIVANT VALEUR
    TK_PROC_IDF_IDF = 28,  // ECRIRESEQ LIRECAR LIRENOMBRE LIRESEQ RAJOUTER
    TK_FONC_IDF = 29,      // ALLOC_BLOC FINFICH NBRCAR NBRNOMBRE
    TK_PROC_EXP3 = 30,     // AFF_ENTETE AFF_STRUCT ECRIREDIR LIREDIR
    TK_AFF_ELEMENT = 31,
    TK_ELEMENT = 33,
    TK_FONC_EXP2 = 34,     // CARACT ENTETE STRUCT
    TK_CREER_MCAR = 35,
    TK_VECTEUR = 36,       // TABLEAU(X) VECTEUR(S)
    TK_CROCHOUV = 37,      // [
    TK_CROCHFERM = 38,     // ]
    TK_INIT = 39,          // CREER_LISTE CREER_MNOMBRE INIT_STRUCT INIT_TABLEAU INIT_VECTEUR
    TK_ARTICLE = 40,       // DES UN UNE
    TK_DEBUT = 41,
    TK_FIN = 42,
    TK_DE = 43,
    TK_LISTE = 44,         // LISTE LISTES
    TK_VERS = 45,
    TK_POINTEUR = 46,      // POINTEUR POINTEURS
    TK_POUR = 47,
    TK_FPOUR = 48,         // FPOUR FINPOUR
    TK_STRUCTURE = 49,     // STRUCTURE STRUCTURES
    TK_PROC_EXP2 = 50,     // AFF_ADR AFF_VAL
    TK_APPEL = 51,
    TK_ACTION = 52,        // ACTION ACTIONS
    TK_FONCTION = 53,
    TK_FICHIER = 54,
    TK_BUFFER = 55,
    TK_OUVRIR = 56,
};

constexpr int kMaxTokenText = 255;

// sem: the lexeme (internal text; identifiers and keywords in upper case,
// numbers without leading zeros, strings without their quotes);
// syn: its class.
struct Token {
    std::string sem;
    std::uint8_t syn = TK_FINSOURCE;
};

// "TK_IDF" for 1 ...; "" for a number that is no class.
const char* tokenClassName(std::uint8_t syn);

}  // namespace lexer
