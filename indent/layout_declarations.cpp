// Declarations and types, laid out: SOIT at the level of what it declares
// for, each declaration on a line of its own one step further right.
//
// The step added for the declarations is taken back by the caller, which
// knows where DEBUT goes. A FICHIER type is followed, in the declaration
// that holds it, by its optional ENTETE part and its BUFFER names: the type
// sets the file-type flag and the declaration consumes it.
#include "indent/layout_parser.h"

namespace indent {

using namespace lexer;

// <Ps> ::= <S>;{ [~SOIT/SOIENT~] <S>;}*
// A repeated SOIT or SOIENT opens the line of the declaration it precedes.
void LayoutParser::declarations() {
    layout_.newLine();
    if (!at(TK_SOIT)) fail(12);
    accept();
    layout_.indent();
    layout_.newLine();
    layout_.markStatement();
    declaration();
    expect(TK_POINTVIRGULE, 15);
    layout_.newLine();
    while (at(TK_SOIT) || at(TK_IDF)) {
        layout_.markStatement();
        if (at(TK_SOIT)) accept();
        declaration();
        expect(TK_POINTVIRGULE, 15);
        layout_.newLine();
    }
}

// Idf {,Idf}*
void LayoutParser::identifierList() {
    expect(TK_IDF, 16);
    while (at(TK_VIRGULE)) {
        accept();
        expect(TK_IDF, 16);
    }
}

// <S> ::= Idf {,Idf}*  ~UN / UNE / : / DES~  ~ <Typ> /  ACTION / FONCTION(Typ) ~
void LayoutParser::declaration() {
    identifierList();
    if (!at(TK_DEUXPOINTS) && !at(TK_ARTICLE)) fail(9);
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

// [ENTETE ( Types {, Types }*)] BUFFER Idf {,Idf}*
void LayoutParser::fileBufferPart() {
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
void LayoutParser::typeNameList() {
    expect(TK_TYPE, 19);
    while (at(TK_VIRGULE)) {
        accept();
        expect(TK_TYPE, 19);
    }
}

// ~ Types / VECTEUR(Cste) [DE Types] ~  (a field of a file or structure type)
void LayoutParser::field() {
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

// Field {, Field }* )
void LayoutParser::fieldList() {
    field();
    while (at(TK_VIRGULE)) {
        accept();
        field();
    }
    expect(TK_PARFERM, 3);
}

// <Typ> ::= ~ENTIER/BOOLEEN/CAR/CHAINE~ / FICHIER ... / [STRUCTURE ]( ... )
//           / [POINTEUR VERS ...] LISTE ... / VECTEUR ...
void LayoutParser::type() {
    switch (scanner_.token().syn) {
    case TK_TYPE:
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
        fail(12);
    }
}

// <Typ> ::= FICHIER DE ~ Types / VECTEUR(Cste) DE Types /
//             <Structsimple> / <Structcomplexe> ~
void LayoutParser::fileType() {
    fileTypeFlag_ = true;
    accept();
    expect(TK_DE, 22);
    fileElementType();
}

// The element type after FICHIER DE.
void LayoutParser::fileElementType() {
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
void LayoutParser::structureType() {
    if (at(TK_STRUCTURE)) accept();
    expect(TK_PAROUV, kNoMessage);
    fieldList();
}

// <Typ> ::= [POINTEUR VERS [~UN / UNE / : / DES~] ]
//           LISTE  [ DE ~Types / <Structsimple>~]
// (also the vectors: VECTEUR ( Cste {, Cste}* ) [ DE ... ])
void LayoutParser::listType() {
    bool pointer = false;
    if (at(TK_POINTEUR)) {
        accept();
        expect(TK_VERS, 20);
        if (at(TK_ARTICLE)) accept();
        pointer = true;
    }
    if (at(TK_VECTEUR)) {
        if (pointer) fail(12);  // a pointer to a vector is refused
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

// ~Types / <Structsimple>~  (the elements of a list or vector)
void LayoutParser::listElementType() {
    if (at(TK_TYPE)) {
        accept();
        return;
    }
    if (at(TK_STRUCTURE)) accept();
    expect(TK_PAROUV, 12);
    typeNameList();
    expect(TK_PARFERM, 3);
}

}  // namespace indent
