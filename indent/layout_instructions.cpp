// Instructions, laid out: one instruction per line, and the bodies of
// TANTQUE, SI, SINON and POUR one step right of their words, each closing
// word back on a line of its own.
//
// Each instruction form is selected by its first token. Before every
// instruction the statement indentation is set, so that a long instruction
// broken over several lines goes on at its own level.
#include "indent/layout_parser.h"

namespace indent {

using namespace lexer;

// <Lis> ::= <Is> { ; <Is> }*  (the semicolon ends its line)
void LayoutParser::instructionList() {
    layout_.markStatement();
    instruction();
    while (at(TK_POINTVIRGULE)) {
        accept();
        layout_.newLine();
        layout_.markStatement();
        instruction();
    }
}

// The body of a loop or a branch, one step right, and the line of the word
// that closes it.
void LayoutParser::indentedInstructionList() {
    layout_.indent();
    layout_.newLine();
    instructionList();
    layout_.outdent();
    layout_.newLine();
}

// An instruction is empty at the end of the source and before a word that
// closes a list or a semicolon.
bool LayoutParser::instructionIsEmpty() const {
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
void LayoutParser::instruction() {
    Nesting level(*this);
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
void LayoutParser::whileInstruction() {
    accept();
    expression();
    if (at(TK_DEUXPOINTS)) accept();
    indentedInstructionList();
    expect(TK_FINTANTQUE, 4);
}

// <Is> ::= SI <Exp> [:]  <Lis> [SINON  <Lis>] FSI
void LayoutParser::ifInstruction() {
    accept();
    expression();
    if (at(TK_DEUXPOINTS)) accept();
    layout_.indent();
    layout_.newLine();
    instructionList();
    if (at(TK_SINON)) {
        layout_.outdent();
        layout_.newLine();
        accept();
        layout_.indent();
        layout_.newLine();
        instructionList();
    }
    layout_.outdent();
    layout_.newLine();
    expect(TK_FSI, 5);
}

// <Is> ::= f ( <Exp> )
//          f dans { LIBERER, ALLOUER, FERMER}
void LayoutParser::procExpInstruction() {
    accept();
    expect(TK_PAROUV, 1);
    expression();
    expect(TK_PARFERM, 3);
}

// <Is> ::= Lire  ( Idf {, Idf }*   )
void LayoutParser::readInstruction() {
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
void LayoutParser::writeInstruction() {
    accept();
    expect(TK_PAROUV, 1);
    expressionList();
    expect(TK_PARFERM, 3);
}

// <Is> ::= CREER_MCAR(Idf, [Chaine])
void LayoutParser::createCharMachine() {
    accept();
    expect(TK_PAROUV, 1);
    expect(TK_IDF, 7);
    expect(TK_VIRGULE, 6);
    expect(TK_CROCHOUV, 17);
    expect(TK_CSTECHAINE, 13);
    expect(TK_CROCHFERM, 18);
    expect(TK_PARFERM, 3);
}

// <Is> ::= AFF_ELEMENT ( <Exp> [ <Exp> { , <Exp>  }* ] ,<Exp> )
void LayoutParser::setElementInstruction() {
    accept();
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
void LayoutParser::initInstruction() {
    accept();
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

// ~Exp/[[Exp {, Exp}*]] ~  (one value of an initialisation)
void LayoutParser::initItem() {
    if (!at(TK_CROCHOUV)) {
        expression();
        return;
    }
    accept();
    expressionList();
    expect(TK_CROCHFERM, 18);
}

// <IS> ::= POUR Idf := <Exp>,<Exp> [, <Exp>][:] <Lis> FINPOUR
void LayoutParser::forInstruction() {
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
    indentedInstructionList();
    expect(TK_FPOUR, 10);
}

// <Is> ::= f  ( <Exp>  , <Exp> )
//          f dans {AFF_ADR, AFF_VAL}
void LayoutParser::procExp2Instruction() {
    accept();
    expect(TK_PAROUV, 1);
    expression();
    expect(TK_VIRGULE, 6);
    expression();
    expect(TK_PARFERM, 3);
}

// <Is> ::= APPEL idf [(Exp {,<Exp>}*]
void LayoutParser::callInstruction() {
    accept();
    expect(TK_IDF, 7);
    if (at(TK_PAROUV)) {
        accept();
        expressionList();
        expect(TK_PARFERM, 3);
    }
}

// <Is> ::= f ( Idf, Idf )
//          f dans {LIRECAR, LIRENOMBRE, LIRESEQ, ECRIRESEQ, RAJOUTER }
void LayoutParser::procIdfIdfInstruction() {
    accept();
    expect(TK_PAROUV, 1);
    expect(TK_IDF, 7);
    expect(TK_VIRGULE, 6);
    expect(TK_IDF, 7);
    expect(TK_PARFERM, 3);
}

// <Is> ::= f (Idf, <Exp>, <Exp>)
//          f dans {AFF_STRUCT, AFF_ENTETE, LIREDIR, ECRIREDIR}
// (the first argument is accepted as any expression)
void LayoutParser::procExp3Instruction() {
    accept();
    expect(TK_PAROUV, 1);
    expression();
    expect(TK_VIRGULE, 6);
    expression();
    expect(TK_VIRGULE, 6);
    expression();
    expect(TK_PARFERM, 3);
}

// <Is> ::= OUVRIR ( Idf, Chaine, Chaine )
// (the three arguments are accepted as any expressions)
void LayoutParser::openInstruction() {
    accept();
    expect(TK_PAROUV, 1);
    expression();
    expect(TK_VIRGULE, 6);
    expression();
    expect(TK_VIRGULE, 6);
    expression();
    expect(TK_PARFERM, 3);
}

// <Is> ::= Idf  := <Exp>
void LayoutParser::assignment() {
    expect(TK_IDF, kNoMessage);
    expect(TK_AFFECT, 8);
    expression();
}

}  // namespace indent
