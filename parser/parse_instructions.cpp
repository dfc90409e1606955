// Instructions of Q.
//
// Each instruction form is selected by its first token. Where the rule text
// is written differs between forms (before the first word is accepted for
// LIRE, ECRIRE, POUR, OUVRIR and the assignment, after it for the others):
// the trace keeps that order, so each procedure states it.
#include "parser/nesting.h"
#include "parser/tracing_parser.h"

namespace parser {

using namespace lexer;

// <Lis> ::= <Is> { ; <Is> }*  (no rule text)
void TracingParser::instructionList() {
    instruction();
    while (at(TK_POINTVIRGULE)) {
        accept();
        instruction();
    }
}

// An instruction is empty at the end of the source and before a word that
// closes a list or a semicolon.
bool TracingParser::instructionIsEmpty() const {
    if (scanner_.atEndMarker()) return true;
    switch (scanner_.token().syn) {
    case TK_FINTANTQUE:
    case TK_SINON:
    case TK_FSI:
    case TK_FIN:
    case TK_FPOUR:
    case TK_POINTVIRGULE:
        return true;
    default:
        return false;
    }
}

// <Is> ::= TANTQUE ... / SI ... / POUR ... / APPEL ... / LIRE ... / ECRIRE ...
//          / a predefined operation / Idf := <Exp> / (empty)
void TracingParser::instruction() {
    NestingGuard level(depth_, scanner_);
    if (instructionIsEmpty()) return;
    switch (scanner_.token().syn) {
    case TK_TANTQUE: whileInstruction(); break;
    case TK_SI: ifInstruction(); break;
    case TK_PROC_EXP: procExpInstruction(); break;
    case TK_LIRE: readInstruction(); break;
    case TK_ECRIRE: writeInstruction(); break;
    case TK_CREER_MCAR: createCharMachine(); break;
    case TK_AFF_ELEMENT: setElementInstruction(); break;
    case TK_INIT: initInstruction(); break;
    case TK_POUR: forInstruction(); break;
    case TK_PROC_EXP2: procExp2Instruction(); break;
    case TK_APPEL: callInstruction(); break;
    case TK_PROC_IDF_IDF: procIdfIdfInstruction(); break;
    case TK_PROC_EXP3: procExp3Instruction(); break;
    case TK_OUVRIR: openInstruction(); break;
    default: assignment(); break;
    }
}

// <Is> ::= TANTQUE <Exp>  [ : ]   <Lis> FINTANTQUE
void TracingParser::whileInstruction() {
    accept();
    writeRule(Rule::Tantque);
    expression();
    if (at(TK_DEUXPOINTS)) accept();
    instructionList();
    expect(TK_FINTANTQUE, 4);
}

// <Is> ::= SI <Exp> [:]  <Lis> [SINON  <Lis>] FSI
void TracingParser::ifInstruction() {
    accept();
    writeRule(Rule::Si);
    expression();
    if (at(TK_DEUXPOINTS)) accept();
    instructionList();
    if (at(TK_SINON)) {
        accept();
        instructionList();
    }
    expect(TK_FSI, 5);
}

// <Is> ::= f ( <Exp> )
//          f dans { LIBERER, ALLOUER, FERMER}
void TracingParser::procExpInstruction() {
    accept();
    writeRule(Rule::ProcExp);
    expect(TK_PAROUV, 1);
    expression();
    expect(TK_PARFERM, 3);
}

// <Is> ::= Lire  ( Idf {, Idf }*   )
void TracingParser::readInstruction() {
    writeRule(Rule::Lire);
    accept();
    expect(TK_PAROUV, 1);
    expect(TK_IDF, 7);
    while (at(TK_VIRGULE)) {
        accept();
        expect(TK_IDF, kNoMessage);
    }
    expect(TK_PARFERM, 3);
}

// <Is> ::= Ecrire ( Exp/Cstechaine  {, Exp/Cstechaine }* )
void TracingParser::writeInstruction() {
    writeRule(Rule::Ecrire);
    accept();
    expect(TK_PAROUV, 1);
    expressionList();
    expect(TK_PARFERM, 3);
}

// <Is> ::= CREER_MCAR(Idf, [Chaine])
void TracingParser::createCharMachine() {
    accept();
    writeRule(Rule::CreerMcar);
    expect(TK_PAROUV, 1);
    expect(TK_IDF, 7);
    expect(TK_VIRGULE, 6);
    expect(TK_CROCHOUV, 17);
    expect(TK_CSTECHAINE, 13);
    expect(TK_CROCHFERM, 18);
    expect(TK_PARFERM, 3);
}

// <Is> ::= AFF_ELEMENT ( <Exp> [ <Exp> { , <Exp>  }* ] ,<Exp> )
void TracingParser::setElementInstruction() {
    accept();
    writeRule(Rule::AffElement);
    expect(TK_PAROUV, 1);
    expression();
    expect(TK_CROCHOUV, 17);
    expressionList();
    expect(TK_CROCHFERM, 18);
    expect(TK_VIRGULE, 6);
    expression();
    expect(TK_PARFERM, 3);
}

// <Is> ::= CREER_LISTE  ( Idf , [[  ~Exp/[[Exp {, Exp}*]] ~
//          {, ~Exp/[[Exp {, Exp}*]] ~}*  ]] )
void TracingParser::initInstruction() {
    accept();
    writeRule(Rule::Init);
    expect(TK_PAROUV, 1);
    expect(TK_IDF, 7);
    expect(TK_VIRGULE, 6);
    expect(TK_CROCHOUV, 17);
    initItem();
    while (at(TK_VIRGULE)) {
        accept();
        initItem();
    }
    expect(TK_CROCHFERM, 18);
    expect(TK_PARFERM, 3);
}

// ~Exp/[[Exp {, Exp}*]] ~  (no rule text: one value of an initialisation)
void TracingParser::initItem() {
    if (!at(TK_CROCHOUV)) {
        expression();
        return;
    }
    accept();
    expressionList();
    expect(TK_CROCHFERM, 18);
}

// <IS> ::= POUR Idf := <Exp>,<Exp> [, <Exp>][:] <Lis> FINPOUR  /
void TracingParser::forInstruction() {
    writeRule(Rule::Pour);
    accept();
    expect(TK_IDF, 7);
    expect(TK_AFFECT, 8);
    expression();
    expect(TK_VIRGULE, 6);
    expression();
    if (at(TK_VIRGULE)) {  // the step
        accept();
        expression();
    }
    if (at(TK_DEUXPOINTS)) accept();
    instructionList();
    expect(TK_FPOUR, 10);
}

// <Is> ::= f  ( <Exp>  , <Exp> )
//          f dans {AFF_ADR, AFF_VAL}
void TracingParser::procExp2Instruction() {
    accept();
    writeRule(Rule::ProcExp2);
    expect(TK_PAROUV, 1);
    expression();
    expect(TK_VIRGULE, 6);
    expression();
    expect(TK_PARFERM, 3);
}

// <Is> ::= APPEL idf [(Exp {,<Exp>}*]
void TracingParser::callInstruction() {
    accept();
    writeRule(Rule::Appel);
    expect(TK_IDF, 7);
    if (at(TK_PAROUV)) {
        accept();
        expressionList();
        expect(TK_PARFERM, 3);
    }
}

// <Is> ::= f ( Idf, Idf )
//          f dans {LIRECAR, LIRENOMBRE, LIRESEQ, ECRIRESEQ, RAJOUTER }
void TracingParser::procIdfIdfInstruction() {
    accept();
    writeRule(Rule::ProcIdfIdf);
    expect(TK_PAROUV, 1);
    expect(TK_IDF, 7);
    expect(TK_VIRGULE, 6);
    expect(TK_IDF, 7);
    expect(TK_PARFERM, 3);
}

// <Is> ::= f (Idf, <Exp>, <Exp>)
//          f dans {AFF_STRUCT, AFF_ENTETE, LIREDIR, ECRIREDIR}
// (the first argument is accepted as any expression)
void TracingParser::procExp3Instruction() {
    accept();
    writeRule(Rule::ProcExp3);
    threeExpressionArguments();
}

// <Is> ::= OUVRIR ( Idf, Chaine, Chaine )
// (the three arguments are accepted as any expressions)
void TracingParser::openInstruction() {
    writeRule(Rule::Ouvrir);
    accept();
    threeExpressionArguments();
}

// ( <Exp> , <Exp> , <Exp> )
void TracingParser::threeExpressionArguments() {
    expect(TK_PAROUV, 1);
    expression();
    expect(TK_VIRGULE, 6);
    expression();
    expect(TK_VIRGULE, 6);
    expression();
    expect(TK_PARFERM, 3);
}

// <Is> ::= Idf  := <Exp>
void TracingParser::assignment() {
    writeRule(Rule::Assignment);
    expect(TK_IDF, kNoMessage);
    expect(TK_AFFECT, 8);
    expression();
}

}  // namespace parser
