// Declarations and types of Q.
//
// A FICHIER type is followed, in the declaration that holds it, by its
// optional ENTETE part and its BUFFER names: the type sets the file-type
// flag and the declaration consumes it, so the rule of a file type stays
// one procedure as the trace shows it.
#include "parser/grammar.h"

namespace parser {

using namespace lexer;

// <Ps> ::= <S>;{ [~SOIT/SOIENT~] <S>;}*
void Grammar::declarations() {
    act_.rule(Rule::Declarations);
    act_.layout(LayoutPoint::DeclarationsStart);
    if (!at(TK_SOIT)) act_.fail(12);
    accept();
    act_.layout(LayoutPoint::DeclarationsOpened);
    declaration();
    expect(TK_POINTVIRGULE, 15);
    act_.layout(LayoutPoint::DeclarationEnded);
    while (at(TK_SOIT) || at(TK_IDF)) {
        act_.layout(LayoutPoint::DeclarationNext);
        if (at(TK_SOIT)) accept();
        declaration();
        expect(TK_POINTVIRGULE, 15);
        act_.layout(LayoutPoint::DeclarationEnded);
    }
}

// X {,X}*  (no rule text), each X a token of class `syn`, `error` when one
// is missing
void Grammar::listOf(lexer::TokenClass syn, int error) {
    expect(syn, error);
    while (at(TK_VIRGULE)) {
        accept();
        expect(syn, error);
    }
}

// Idf {,Idf}*
void Grammar::identifierList() { listOf(TK_IDF, 16); }

// <S> ::= Idf {,Idf}*  ~UN / UNE / : / DES~  ~ <Typ> /  ACTION / FONCTION(Typ) ~
void Grammar::declaration() {
    act_.rule(Rule::Declaration);
    identifierList();
    if (!at(TK_DEUXPOINTS) && !at(TK_ARTICLE)) act_.fail(9);
    accept();
    if (at(TK_ACTION)) {  // the announcement of an action
        accept();
        return;
    }
    if (at(TK_FONCTION)) {  // the announcement of a function and its result type
        accept();
        expect(TK_PAROUV, 1);
        type();
        expect(TK_PARFERM, 3);
        return;
    }
    type();
    if (fileTypeFlag_) fileBufferPart();
}

// [ENTETE ( Types {, Types }*)] BUFFER Idf {,Idf}*  (no rule text: part of
// the file type's rule)
void Grammar::fileBufferPart() {
    if (at(TK_FONC_EXP2)) {  // the word ENTETE
        accept();
        expect(TK_PAROUV, 12);
        typeNameList();
        expect(TK_PARFERM, 3);
    }
    fileTypeFlag_ = false;
    expect(TK_BUFFER, 23);
    identifierList();
}

// Types {, Types }*
void Grammar::typeNameList() { listOf(TK_TYPE, 19); }

// ~ Types / VECTEUR(Cste) [DE Types] ~  (no rule text: a field of a file or
// structure type)
void Grammar::field() {
    if (at(TK_TYPE)) {
        expect(TK_TYPE, 19);
        return;
    }
    expect(TK_VECTEUR, 12);
    expect(TK_PAROUV, 1);
    expect(TK_CSTENUM, 2);
    expect(TK_PARFERM, 3);
    if (at(TK_DE)) {
        accept();
        expect(TK_TYPE, 19);
    }
}

// Field {, Field }* )  (no rule text)
void Grammar::fieldList() {
    field();
    while (at(TK_VIRGULE)) {
        accept();
        field();
    }
    expect(TK_PARFERM, 3);
}

// <Typ> ::= ~ENTIER/BOOLEEN/CAR/CHAINE~ / FICHIER ... / [STRUCTURE ]( ... )
//           / [POINTEUR VERS ...] LISTE ... / VECTEUR ...
void Grammar::type() {
    switch (token_.syn) {
    case TK_TYPE:
        act_.rule(Rule::SimpleType);
        accept();
        return;
    case TK_FICHIER:
        fileType();
        return;
    case TK_PAROUV:
    case TK_STRUCTURE:
        structureType();
        return;
    case TK_VECTEUR:
    case TK_LISTE:
    case TK_POINTEUR:
        listType();
        return;
    default:
        act_.fail(12);
    }
}

// <Typ> ::= FICHIER DE
//           ~ Types / VECTEUR(Cste) DE Types /
//             <Structsimple> / <Structcomplexe> ~
//           BUFFER Idf {,Idf}* [ENTETE ( Types {, Types }*)]
void Grammar::fileType() {
    act_.rule(Rule::FileType);
    fileTypeFlag_ = true;
    accept();
    expect(TK_DE, 22);
    fileElementType();
}

// The element type after FICHIER DE (no rule text).
void Grammar::fileElementType() {
    if (at(TK_TYPE)) {
        accept();
        return;
    }
    if (at(TK_VECTEUR)) {
        accept();
        expect(TK_PAROUV, 1);
        expect(TK_CSTENUM, 2);
        expect(TK_PARFERM, 3);
        if (at(TK_DE)) {
            accept();
            expect(TK_TYPE, 19);
        }
        return;
    }
    if (at(TK_STRUCTURE)) accept();
    expect(TK_PAROUV, 12);
    fieldList();
}

// <Typ> ::= [STRUCTURE ]( ~ Types / VECTEUR(cste) DE Types ~
//           {, ~ Types / VECTEUR (Cste) DE Types ~  }*)
void Grammar::structureType() {
    act_.rule(Rule::StructureType);
    if (at(TK_STRUCTURE)) accept();
    expect(TK_PAROUV, kNoMessage);
    fieldList();
}

// <Typ> ::= [POINTEUR VERS [~UN / UNE / : / DES~] ]
//           LISTE  [ DE ~Types / <Structsimple>~]
// <Structsimple> ::= [STRUCTURE ]( Types {, Types }*)
// <Types> ::= ~ENTIER / BOOLEEN / CAR / CHAINE~
// (also the vectors: VECTEUR ( Cste {, Cste}* ) [ DE ... ])
void Grammar::listType() {
    act_.rule(Rule::ListType);
    bool pointer = false;
    if (at(TK_POINTEUR)) {
        accept();
        expect(TK_VERS, 20);
        if (at(TK_ARTICLE)) accept();
        pointer = true;
    }
    if (at(TK_VECTEUR)) {
        if (pointer) act_.fail(12);  // a pointer to a vector is refused
        accept();
        expect(TK_PAROUV, 1);
        expect(TK_CSTENUM, 2);
        while (at(TK_VIRGULE)) {  // one bound per dimension
            accept();
            expect(TK_CSTENUM, 2);
        }
        expect(TK_PARFERM, 3);
    } else {
        expect(TK_LISTE, 21);
    }
    if (at(TK_DE)) {
        accept();
        listElementType();
    }
}

// ~Types / <Structsimple>~  (no rule text: the elements of a list or vector)
void Grammar::listElementType() {
    if (at(TK_TYPE)) {
        accept();
        return;
    }
    if (at(TK_STRUCTURE)) accept();
    expect(TK_PAROUV, 12);
    typeNameList();
    expect(TK_PARFERM, 3);
}

}  // namespace parser
