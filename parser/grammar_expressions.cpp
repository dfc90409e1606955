// Expressions of Q.
//
// An expression holds at most one relational operator; a sign is accepted
// before its first term only. Every way back into an expression (a
// parenthesis, NON, the arguments of a call or of a predefined function)
// goes through factor or predefinedFunction, which hold the nesting guard.
#include "parser/forms.h"
#include "parser/grammar.h"

namespace parser {

using namespace lexer;

// <Exp> ::= <Exps>[ ~< / <= / > / >= / = / <>~ <Exps>]
void Grammar::expression() {
    act_.rule(Rule::Expression);
    simpleExpression();
    if (at(TK_OPREL)) {
        accept();
        simpleExpression();
    }
}

// <Exp> {, <Exp> }*  (no rule text)
void Grammar::expressionList() {
    expression();
    while (at(TK_VIRGULE)) {
        accept();
        expression();
    }
}

// <Exps> ::= [~+/-~] <Terme> { ~+/-/OU~ <Terme> }*  / <Terme> { ~+/-/OU~ <Terme> }*
void Grammar::simpleExpression() {
    act_.rule(Rule::SimpleExpression);
    if (!startsTerm(token_.syn)) {
        if (!at(TK_OPADD)) act_.fail(11);
        accept();  // the leading sign
    }
    term();
    while (at(TK_OPADD)) {
        accept();
        term();
    }
}

// <Terme> ::= <Facteur>{ ~*/Et//~ <Facteur>}*
void Grammar::term() {
    act_.rule(Rule::Term);
    factor();
    while (at(TK_OPMUL)) {
        accept();
        factor();
    }
}

// <Facteur> ::= Idf / Idf ( <Exp> { , <Exp> }* ) / Constante numérique
//             / Constante chaine de caractères / ( <Exp> ) / NON <Facteur>
//             / Constante logique / Fonction prédéfinie / NIL
void Grammar::factor() {
    Nesting level(*this);
    switch (token_.syn) {
    case TK_IDF:
        identifierFactor();
        return;
    case TK_CSTENUM:
        act_.rule(Rule::FactorNumber);
        accept();
        return;
    case TK_CSTECHAINE:
        act_.rule(Rule::FactorString);
        accept();
        return;
    case TK_PAROUV:
        act_.rule(Rule::FactorParenthesis);
        accept();
        expression();
        expect(TK_PARFERM, 3);
        return;
    case TK_NON:
        act_.rule(Rule::FactorNon);
        accept();
        factor();
        return;
    case TK_CSTELOG:
        act_.rule(Rule::FactorLogical);
        accept();
        return;
    case TK_FONC_EXP:
    case TK_FONC_IDF:
    case TK_ELEMENT:
    case TK_FONC_EXP2:
        act_.rule(Rule::FactorPredefined);
        predefinedFunction();
        return;
    case TK_NIL:
        act_.rule(Rule::FactorNil);
        accept();
        return;
    default:
        expect(TK_IDF, kNoMessage);
    }
}

// <Facteur> ::= Idf ( <Exp> { , <Exp> }* )  /  Idf
// The rule is known only once the token after the identifier is seen.
void Grammar::identifierFactor() {
    accept();
    if (!at(TK_PAROUV)) {
        act_.rule(Rule::FactorIdf);
        return;
    }
    act_.rule(Rule::FactorCall);
    accept();
    expressionList();
    expect(TK_PARFERM, 3);
}

// Fonction prédéfinie ::= FONC_IDF ( Idf ) / ELEMENT ( <Fonction prédéfinie> [ <Exp> {, <Exp>}* ] )
//                       / FONC_EXP2 ( <Exp> , <Exp> ) / FONC_EXP ( <Exp> ) / Idf
// (no rule text; an identifier stands here for the object of ELEMENT)
void Grammar::predefinedFunction() {
    Nesting level(*this);
    switch (token_.syn) {
    case TK_FONC_IDF:
        accept();
        expect(TK_PAROUV, 1);
        expect(TK_IDF, 7);
        expect(TK_PARFERM, 3);
        return;
    case TK_ELEMENT:
        accept();
        expect(TK_PAROUV, 1);
        predefinedFunction();
        expect(TK_CROCHOUV, 17);
        expressionList();
        expect(TK_CROCHFERM, 18);
        expect(TK_PARFERM, 3);
        return;
    case TK_FONC_EXP2:
        accept();
        expect(TK_PAROUV, 1);
        expression();
        expect(TK_VIRGULE, 6);
        expression();
        expect(TK_PARFERM, 3);
        return;
    case TK_FONC_EXP:
        accept();
        expect(TK_PAROUV, 1);
        expression();
        expect(TK_PARFERM, 3);
        return;
    default:
        expect(TK_IDF, kNoMessage);
    }
}

}  // namespace parser
