// The rule texts of the syntax trace, parallel to the Rule enumeration.
// Spacing, trailing blanks and odd spellings are the system's own.
#include "parser/rules.h"

#include <array>

namespace parser {

namespace {

// The position of a text is its only link to its rule, so an enumerator and its text must be
// added, moved or removed together. Rule::Declaration has the value 2 and picks the third entry.
// Extra entries do not compile, but with too few the array ends in empty texts and the compiler
// accepts it. Adjacent literals join into one, which is how a rule spans several lines; a comma
// lost between two rules would therefore merge them and shift the texts after them by one.
constexpr std::array<std::string_view, static_cast<std::size_t>(Rule::Count)> kRuleTexts = {
    // Program
    "<Algo Q> ::= [ ~SOIT/SOIENT~ <Ps> ] DEBUT  <Lis>  FIN [;]\n"
    "             { ~<Act> / <Fonct>~ [;] }*",
    // Declarations
    "<Ps> ::= <S>;{ [~SOIT/SOIENT~] <S>;}*",
    // Declaration
    "<S> ::= Idf {,Idf}*  ~UN / UNE / : / DES~  ~ <Typ> /  ACTION / FONCTION(Typ) ~",
    // SimpleType
    "<Typ> ::= ~ENTIER/BOOLEEN/CAR/CHAINE~",
    // FileType
    "<Typ> ::= FICHIER DE\n"
    "          ~ Types / VECTEUR(Cste) DE Types /\n"
    "            <Structsimple> / <Structcomplexe> ~\n"
    "          BUFFER Idf {,Idf}* [ENTETE ( Types {, Types }*)]",
    // StructureType
    "<Typ> ::= [STRUCTURE ]( ~ Types / VECTEUR(cste) DE Types ~\n"
    "          {, ~ Types / VECTEUR (Cste) DE Types ~  }*)",
    // ListType
    "<Typ> ::= [POINTEUR VERS [~UN / UNE / : / DES~] ]\n"
    "          LISTE  [ DE ~Types / <Structsimple>~]  \n"
    "<Structsimple> ::= [STRUCTURE ]( Types {, Types }*)\n"
    "<Types> ::= ~ENTIER / BOOLEEN / CAR / CHAINE~",
    // Action
    "<Act> ::= ACTION Idf [ ( Idf {,Idf}* ) ] [;]\n"
    "          [ ~SOIT/SOIENT~ <Ps> ]  DEBUT  <Lis>  FIN",
    // Function
    "<Fonct> ::= FONCTION Idf ( Idf {,Idf}*  ) : <Typ>\n"
    "            [ ~SOIT/SOIENT~ <Ps> ]  DEBUT  <Lis>  FIN",
    // Tantque
    "<Is> ::= TANTQUE <Exp>  [ : ]   <Lis> FINTANTQUE ",
    // Si
    "<Is> ::= SI <Exp> [:]  <Lis> [SINON  <Lis>] FSI",
    // ProcExp
    "<Is> ::= f ( <Exp> )\n"
    "         f dans { LIBERER, ALLOUER, FERMER}",
    // Lire
    "<Is> ::= Lire  ( Idf {, Idf }*   ) ",
    // Ecrire
    "<Is> ::= Ecrire ( Exp/Cstechaine  {, Exp/Cstechaine }* ) ",
    // CreerMcar
    "<Is> ::= CREER_MCAR(Idf, [Chaine])",
    // AffElement
    "<Is> ::= AFF_ELEMENT ( <Exp> [ <Exp> { , <Exp>  }* ] ,<Exp> )",
    // Init
    "<Is> ::= CREER_LISTE  ( Idf , [[  ~Exp/[[Exp {, Exp}*]] ~\n"
    "         {, ~Exp/[[Exp {, Exp}*]] ~}*  ]] ) ",
    // Pour
    "<IS> ::= POUR Idf := <Exp>,<Exp> [, <Exp>][:] <Lis> FINPOUR  /",
    // ProcExp2
    "<Is> ::= f  ( <Exp>  , <Exp> )\n"
    "         f dans {AFF_ADR, AFF_VAL}",
    // Appel
    "<Is> ::= APPEL idf [(Exp {,<Exp>}*]",
    // ProcIdfIdf
    "<Is> ::= f ( Idf, Idf )\n"
    "         f dans {LIRECAR, LIRENOMBRE, LIRESEQ, ECRIRESEQ, RAJOUTER }",
    // ProcExp3
    "<Is> ::= f (Idf, <Exp>, <Exp>)\n"
    "         f dans {AFF_STRUCT, AFF_ENTETE, LIREDIR, ECRIREDIR}",
    // Ouvrir
    "<Is> ::= OUVRIR ( Idf, Chaine, Chaine )",
    // Assignment
    "<Is> ::= Idf  := <Exp> ",
    // Expression
    "<Exp> ::= <Exps>[ ~< / <= / > / >= / = / <>~ <Exps>]",
    // SimpleExpression
    "<Exps> ::= [~+/-~] <Terme> { ~+/-/OU~ <Terme> }*  / <Terme> { ~+/-/OU~ <Terme> }*",
    // Term
    "<Terme> ::= <Facteur>{ ~*/Et//~ <Facteur>}*",
    // FactorCall
    "<Facteur> ::= Idf ( <Exp> { , <Exp> }* ) ",
    // FactorIdf
    "<Facteur> ::= Idf",
    // FactorNumber
    "<Facteur> ::= Constante numérique",
    // FactorString
    "<Facteur> ::= Constante chaine de caractères",
    // FactorParenthesis
    "<Facteur> ::= ( <Exp> ) ",
    // FactorNon
    "<Facteur> ::= NON <Facteur>",
    // FactorLogical
    "<Facteur> ::= Constante logique",
    // FactorPredefined
    "<Facteur> ::= Fonction prédéfinie",
    // FactorNil
    "<Facteur> ::= NIL",
};

}  // namespace

// Looks the text up by the enumerator's value. The view points into string literals, so it stays
// valid for the whole run and a caller may keep it without copying. TracingParser::rule writes the
// line feed after the text itself, which is why no entry may end with one.
std::string_view ruleText(Rule rule) {
    // The subscript is not range-checked, so the caller must pass a real rule: Count, with the
    // value 36, is one past the last entry. The cast is needed because a scoped enumeration does
    // not convert to an index by itself.
    return kRuleTexts[static_cast<std::size_t>(rule)];
}

}  // namespace parser
