// Expressions: their tokens follow one another on the current line, and a
// line that grows too long is broken by the scanner, not here.
//
// An expression holds at most one relational operator; a sign is accepted
// before its first term only. Every way back into an expression (a
// parenthesis, NON, the arguments of a call or of a predefined function)
// goes through factor or predefinedFunction, which count the nesting.
#include "indent/layout_parser.h"

namespace indent {

using namespace lexer;

namespace {

// The classes that can start a term.
bool startsTerm(std::uint8_t syn) {
    switch (syn) {
    case TK_IDF:
    case TK_CSTENUM:
    case TK_CSTECHAINE:
    case TK_FONC_IDF:
    case TK_PAROUV:
    case TK_NON:
    case TK_CSTELOG:
    case TK_FONC_EXP:
    case TK_ELEMENT:
    case TK_FONC_EXP2:
    case TK_NIL:
        return true;
    default:
        return false;
    }
}

}  // namespace

// <Exp> ::= <Exps>[ ~< / <= / > / >= / = / <>~ <Exps>]
void LayoutParser::expression() {
    simpleExpression();
    if (at(TK_OPREL)) {
        accept();
        simpleExpression();
    }
}

// <Exp> {, <Exp> }*
void LayoutParser::expressionList() {
    expression();
    while (at(TK_VIRGULE)) {
        accept();
        expression();
    }
}

// <Exps> ::= [~+/-~] <Terme> { ~+/-/OU~ <Terme> }*
void LayoutParser::simpleExpression() {
    if (!startsTerm(scanner_.token().syn)) {
        if (!at(TK_OPADD)) fail(11);
        accept();  // the leading sign
    }
    term();
    while (at(TK_OPADD)) {
        accept();
        term();
    }
}

// <Terme> ::= <Facteur>{ ~*/Et//~ <Facteur>}*
void LayoutParser::term() {
    factor();
    while (at(TK_OPMUL)) {
        accept();
        factor();
    }
}

// <Facteur> ::= Idf / Idf ( <Exp> { , <Exp> }* ) / Constante numérique
//             / Constante chaine de caractères / ( <Exp> ) / NON <Facteur>
//             / Constante logique / Fonction prédéfinie / NIL
void LayoutParser::factor() {
    Nesting level(*this);
    switch (scanner_.token().syn) {
    case TK_IDF:
        identifierFactor();
        return;
    case TK_CSTENUM:
    case TK_CSTECHAINE:
    case TK_CSTELOG:
    case TK_NIL:
        accept();
        return;
    case TK_PAROUV:
        accept();
        expression();
        expect(TK_PARFERM, 3);
        return;
    case TK_NON:
        accept();
        factor();
        return;
    case TK_FONC_EXP:
    case TK_FONC_IDF:
    case TK_ELEMENT:
    case TK_FONC_EXP2:
        predefinedFunction();
        return;
    default:
        expect(TK_IDF, kNoMessage);
    }
}

// <Facteur> ::= Idf ( <Exp> { , <Exp> }* )  /  Idf
void LayoutParser::identifierFactor() {
    accept();
    if (!at(TK_PAROUV)) return;
    accept();
    expressionList();
    expect(TK_PARFERM, 3);
}

// Fonction prédéfinie ::= FONC_IDF ( Idf ) / ELEMENT ( <Fonction prédéfinie> [ <Exp> {, <Exp>}* ] )
//                       / FONC_EXP2 ( <Exp> , <Exp> ) / FONC_EXP ( <Exp> ) / Idf
// (an identifier stands here for the object of ELEMENT)
void LayoutParser::predefinedFunction() {
    Nesting level(*this);
    switch (scanner_.token().syn) {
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

}  // namespace indent
