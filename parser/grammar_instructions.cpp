// Instructions of Q.
//
// Each instruction form is selected by its first token. Where the rule text
// is written differs between forms (before the first word is accepted for
// LIRE, ECRIRE, POUR, OUVRIR and the assignment, after it for the others):
// the trace keeps that order, so each procedure states it.
#include "parser/forms.h"
#include "parser/grammar.h"

namespace parser {

using namespace lexer;

// <Lis> ::= <Is> { ; <Is> }*  (no rule text)
void Grammar::instructionList() {
    act_.layout(LayoutPoint::InstructionsStart);
    instruction();
    while (at(TK_POINTVIRGULE)) {
        accept();
        act_.layout(LayoutPoint::InstructionNext);
        instruction();
    }
}

// The body of a loop or a branch, and the word that closes it next.
void Grammar::blockOfInstructions() {
    act_.layout(LayoutPoint::BlockOpened);
    instructionList();
    act_.layout(LayoutPoint::BlockClosed);
}

// An instruction is empty at the end of the source and before a word that
// closes a list or a semicolon.
bool Grammar::instructionIsEmpty() const { return act_.atEndMarker() || endsInstruction(token_.syn); }

// <Is> ::= TANTQUE ... / SI ... / POUR ... / APPEL ... / LIRE ... / ECRIRE ...
//          / a predefined operation / Idf := <Exp> / (empty)
void Grammar::instruction() {
    Nesting level(*this);
    if (instructionIsEmpty()) return;
    switch (token_.syn) {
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
void Grammar::whileInstruction() {
    accept();
    act_.rule(Rule::Tantque);
    expression();
    if (at(TK_DEUXPOINTS)) accept();
    blockOfInstructions();
    expect(TK_FINTANTQUE, 4);
}

// <Is> ::= SI <Exp> [:]  <Lis> [SINON  <Lis>] FSI
void Grammar::ifInstruction() {
    accept();
    act_.rule(Rule::Si);
    expression();
    if (at(TK_DEUXPOINTS)) accept();
    act_.layout(LayoutPoint::BlockOpened);
    instructionList();
    if (at(TK_SINON)) {
        act_.layout(LayoutPoint::BlockClosed);
        accept();
        act_.layout(LayoutPoint::BlockOpened);
        instructionList();
    }
    act_.layout(LayoutPoint::BlockClosed);
    expect(TK_FSI, 5);
}

// <Is> ::= f ( <Exp> )
//          f dans { LIBERER, ALLOUER, FERMER}
void Grammar::procExpInstruction() {
    accept();
    act_.rule(Rule::ProcExp);
    expect(TK_PAROUV, 1);
    expression();
    expect(TK_PARFERM, 3);
}

// <Is> ::= Lire  ( Idf {, Idf }*   )
void Grammar::readInstruction() {
    act_.rule(Rule::Lire);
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
void Grammar::writeInstruction() {
    act_.rule(Rule::Ecrire);
    accept();
    expect(TK_PAROUV, 1);
    expressionList();
    expect(TK_PARFERM, 3);
}

// <Is> ::= CREER_MCAR(Idf, [Chaine])
void Grammar::createCharMachine() {
    accept();
    act_.rule(Rule::CreerMcar);
    expect(TK_PAROUV, 1);
    expect(TK_IDF, 7);
    expect(TK_VIRGULE, 6);
    expect(TK_CROCHOUV, 17);
    expect(TK_CSTECHAINE, 13);
    expect(TK_CROCHFERM, 18);
    expect(TK_PARFERM, 3);
}

// <Is> ::= AFF_ELEMENT ( <Exp> [ <Exp> { , <Exp>  }* ] ,<Exp> )
void Grammar::setElementInstruction() {
    accept();
    act_.rule(Rule::AffElement);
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
void Grammar::initInstruction() {
    accept();
    act_.rule(Rule::Init);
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
void Grammar::initItem() {
    if (!at(TK_CROCHOUV)) {
        expression();
        return;
    }
    accept();
    expressionList();
    expect(TK_CROCHFERM, 18);
}

// <IS> ::= POUR Idf := <Exp>,<Exp> [, <Exp>][:] <Lis> FINPOUR  /
void Grammar::forInstruction() {
    act_.rule(Rule::Pour);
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
    blockOfInstructions();
    expect(TK_FPOUR, 10);
}

// <Is> ::= f  ( <Exp>  , <Exp> )
//          f dans {AFF_ADR, AFF_VAL}
void Grammar::procExp2Instruction() {
    accept();
    act_.rule(Rule::ProcExp2);
    expect(TK_PAROUV, 1);
    expression();
    expect(TK_VIRGULE, 6);
    expression();
    expect(TK_PARFERM, 3);
}

// <Is> ::= APPEL idf [(Exp {,<Exp>}*]
void Grammar::callInstruction() {
    accept();
    act_.rule(Rule::Appel);
    expect(TK_IDF, 7);
    if (at(TK_PAROUV)) {
        accept();
        expressionList();
        expect(TK_PARFERM, 3);
    }
}

// <Is> ::= f ( Idf, Idf )
//          f dans {LIRECAR, LIRENOMBRE, LIRESEQ, ECRIRESEQ, RAJOUTER }
void Grammar::procIdfIdfInstruction() {
    accept();
    act_.rule(Rule::ProcIdfIdf);
    expect(TK_PAROUV, 1);
    expect(TK_IDF, 7);
    expect(TK_VIRGULE, 6);
    expect(TK_IDF, 7);
    expect(TK_PARFERM, 3);
}

// <Is> ::= f (Idf, <Exp>, <Exp>)
//          f dans {AFF_STRUCT, AFF_ENTETE, LIREDIR, ECRIREDIR}
// (the first argument is accepted as any expression)
void Grammar::procExp3Instruction() {
    accept();
    act_.rule(Rule::ProcExp3);
    threeExpressionArguments();
}

// <Is> ::= OUVRIR ( Idf, Chaine, Chaine )
// (the three arguments are accepted as any expressions)
void Grammar::openInstruction() {
    act_.rule(Rule::Ouvrir);
    accept();
    threeExpressionArguments();
}

// ( <Exp> , <Exp> , <Exp> )
void Grammar::threeExpressionArguments() {
    expect(TK_PAROUV, 1);
    expression();
    expect(TK_VIRGULE, 6);
    expression();
    expect(TK_VIRGULE, 6);
    expression();
    expect(TK_PARFERM, 3);
}

// <Is> ::= Idf  := <Exp>
void Grammar::assignment() {
    act_.rule(Rule::Assignment);
    expect(TK_IDF, kNoMessage);
    expect(TK_AFFECT, 8);
    expression();
}

}  // namespace parser
