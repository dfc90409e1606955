// Declarations and types: the SOIT/SOIENT section of a module.
//
// A type is read into its description text as it is parsed; the names are
// then declared with it, each getting a data-zone word (or its parameter
// slot), and arrays, files and structures get the declaration quadruple
// that makes the interpreter create them. A file's header is known only
// after its names are declared, so it is attached to the last file
// declared.
#include "compiler/operation_codes.h"
#include "compiler/parser.h"
#include "compiler/semantic_errors.h"

namespace compiler {

using namespace lexer;

// <Ps> ::= <S>;{ [~SOIT/SOIENT~] <S>;}*
void Parser::declarationSection() {
    accept();
    for (;;) {
        declaration();
        expect(TK_POINTVIRGULE, 15);
        if (at(TK_IDF)) continue;
        if (!at(TK_SOIT)) return;
        accept();
    }
}

// <S> ::= Idf {,Idf}*  ~UN / UNE / : / DES~  ~ <Typ> /  ACTION / FONCTION(Typ) ~
void Parser::declaration() {
    const std::vector<std::string> names = identifierList();
    if (!at(TK_DEUXPOINTS) && !at(TK_ARTICLE)) syntaxError(9);
    accept();
    if (at(TK_ACTION) || at(TK_FONCTION)) {
        if (!state_.mainModule) fail(kErrAnnouncementInModule);
        const bool isFunction = at(TK_FONCTION);
        accept();
        TypeText result;
        if (isFunction) {
            expect(TK_PAROUV, 1);
            type(result);
            expect(TK_PARFERM, 3);
        }
        announce(names, isFunction, result);
        return;
    }
    TypeText t;
    type(t);
    declareNames(names, t);
    if (!startsWith(t.description, kFile)) return;
    if (at(TK_FONC_EXP2)) fileHeader();
    expect(TK_BUFFER, 23);
    const std::vector<std::string> buffers = identifierList();
    declareNames(buffers, TypeText{t.description.substr(1), false});
}

// ENTETE ( Types {, Types}* )
void Parser::fileHeader() {
    accept();
    expect(TK_PAROUV, 12);
    std::string letters;
    for (;;) {
        if (!at(TK_TYPE)) syntaxError(19);
        letters += keywordLetter(text());
        accept();
        if (!at(TK_VIRGULE)) break;
        accept();
    }
    expect(TK_PARFERM, 3);
    attachHeader(letters);
}

// <Typ> ::= ~ENTIER/BOOLEEN/CAR/CHAINE~ / [STRUCTURE ]( fields ) /
//           FICHIER DE element / [POINTEUR VERS [article]] LISTE [DE element] /
//           ~TABLEAU/VECTEUR~ ( Cste {, Cste}* ) [DE element]
void Parser::type(TypeText& t) {
    switch (scanner_.token().syn) {
    case TK_TYPE:
        t.description += keywordDescription(text());
        accept();
        return;
    case TK_PAROUV:
    case TK_STRUCTURE:
        if (at(TK_STRUCTURE)) accept();
        structureType(t, 0);
        return;
    case TK_FICHIER:
        fileType(t);
        return;
    case TK_VECTEUR:
    case TK_LISTE:
    case TK_POINTEUR:
        listOrArrayType(t);
        return;
    default:
        syntaxError(12);
    }
}

// ( field {, field}* )
void Parser::structureType(TypeText& t, int openingError) {
    expect(TK_PAROUV, openingError);
    t.description += kStructureOpen;
    field(t);
    while (at(TK_VIRGULE)) {
        accept();
        field(t);
    }
    expect(TK_PARFERM, 3);
    t.description += ')';
}

// field ::= Types / ~TABLEAU/VECTEUR~ ( Cste ) [DE Types]
void Parser::field(TypeText& t) {
    if (at(TK_TYPE)) {
        t.description += keywordLetter(text());
        accept();
        return;
    }
    if (!at(TK_VECTEUR)) syntaxError(12);
    t.description += text().front();
    accept();
    expect(TK_PAROUV, 1);
    bound(t);
    expect(TK_PARFERM, 3);
    if (at(TK_DE)) {
        accept();
        if (!at(TK_TYPE)) syntaxError(19);
        t.description += keywordLetter(text());
        accept();
    } else {
        t.description += kInteger;
    }
}

// <Typ> ::= FICHIER DE ~ Types / VECTEUR(Cste) DE Types /
//             <Structsimple> / <Structcomplexe> ~
void Parser::fileType(TypeText& t) {
    accept();
    expect(TK_DE, 22);
    t.description += kFile;
    if (at(TK_TYPE)) {
        t.description += keywordLetter(text());
        accept();
    } else if (at(TK_VECTEUR)) {
        field(t);
    } else {
        if (at(TK_STRUCTURE)) accept();
        structureType(t, 12);
    }
}

// <Typ> ::= [POINTEUR VERS [~UN / UNE / : / DES~] ]
//           LISTE  [ DE ~Types / <Structsimple>~]
// <Structsimple> ::= [STRUCTURE ]( Types {, Types }*)
void Parser::listOrArrayType(TypeText& t) {
    if (at(TK_POINTEUR)) {
        accept();
        expect(TK_VERS, 20);
        if (at(TK_ARTICLE)) accept();
        t.pointer = true;
    }
    if (at(TK_VECTEUR)) {
        if (t.pointer) syntaxError(12);
        t.description += text().front();
        accept();
        expect(TK_PAROUV, 1);
        bound(t);
        while (at(TK_VIRGULE)) {
            accept();
            t.description += ',';
            bound(t);
        }
        expect(TK_PARFERM, 3);
    } else {
        expect(TK_LISTE, 21);
        t.description += kList;
    }
    if (!at(TK_DE)) {
        t.description += kInteger;
        return;
    }
    accept();
    if (at(TK_TYPE)) {
        t.description += keywordLetter(text());
        accept();
        return;
    }
    if (at(TK_STRUCTURE)) accept();
    expect(TK_PAROUV, 12);
    t.description += kStructureOpen;
    for (;;) {
        if (!at(TK_TYPE)) syntaxError(19);
        t.description += keywordLetter(text());
        accept();
        if (!at(TK_VIRGULE)) break;
        accept();
    }
    expect(TK_PARFERM, 3);
    t.description += ')';
}

// One bound of an array, vector or vector field: a number other than 0.
void Parser::bound(TypeText& t) {
    if (!at(TK_CSTENUM)) syntaxError(2);
    if (text() == "0") fail(kErrZeroBound);
    t.description += text();
    accept();
}

// Position of a name in the parameter list of the module being defined,
// from 1; 0 when it is no parameter.
int Parser::parameterPosition(const std::string& name) const {
    const std::vector<std::string>& parameters = state_.parameterList;
    for (std::size_t k = 0; k < parameters.size(); ++k) {
        if (parameters[k] == name) return static_cast<int>(k) + 1;
    }
    return 0;
}

void Parser::declareNames(const std::vector<std::string>& names, const TypeText& t) {
    const std::string& d = t.description;
    int boundsList = 0;
    int dimensions = 0;
    if (isArrayOrVector(d)) {
        for (const std::string& b : boundsOf(d)) {
            addToList(boundsList, {static_cast<std::uint8_t>(
                                       state_.constantObject(b, kConstant, kIntegerDescription)),
                                   true});
            ++dimensions;
        }
        if (dimensions > kMaxBounds) fail(kErrTooManyBounds);
    }
    const int resultSlot = definingFunction_ && !state_.mainModule ? 1 : 0;
    for (const std::string& name : names) {
        if (state_.findLocalIdentifier(name) != 0) fail(kErrDoubleSpecification);
        const int object = state_.declareIdentifier(name);
        const int k = parameterPosition(name);
        int address;
        if (k != 0) {
            address = state_.newAddress(true, k + resultSlot);
            ComplementaryList& formals = state_.tables().list(1);
            const auto cell = static_cast<std::size_t>(k + resultSlot - 1);
            if (cell < formals.size()) formals[cell] = ListCell{static_cast<std::uint8_t>(object), true};
        } else {
            address = state_.newAddress(false, 0);
        }
        if (t.pointer && !startsWith(d, kList)) fail(kErrPointerNotList);
        state_.setObject(object, kDeclared, d, address);
        if (isArrayOrVector(d) && k == 0) emit(cop::kDeclareArray, object, boundsList, dimensions);
        if (startsWith(d, kFile)) emit(cop::kDeclareFile, object, 1, 0);
        if (startsWith(d, kStructureOpen)) emit(cop::kDeclareStructure, object, 0, 0);
    }
}

// The header letters of the last file declared: its description becomes
// "F" + element + "*" + letters, and its "Df" carries them as a constant.
// The description is extended where it stands when it ends TABTYP (it was
// appended by this declaration); when it was found earlier in TABTYP the
// whole description is placed by the find-or-append rule instead, so that
// every file keeps its own header.
void Parser::attachHeader(const std::string& letters) {
    TableSet& t = state_.tables();
    if (t.pteurtabob() == 0 || t.pteurquad() == 0) return;
    TabobEntry& file = t.object(t.pteurtabob());
    const std::string extension = "*" + letters;
    if (file.type + file.nombre == t.nextTypePosition()) {
        if (static_cast<int>(extension.size()) > kMaxTypeText - t.nextTypePosition()) {
            fail(kErrTabtypFull);
        }
        t.tabtyp += extension;
        file.nombre = static_cast<std::uint8_t>(file.nombre + extension.size());
    } else {
        placeDescription(t, file, std::string(t.description(file)) + extension);
    }
    const int header = state_.constantObject(letters, kConstant, kStringDescription);
    Quadruple& df = t.quadruple(t.pteurquad());
    df.pt2 = 2;
    df.pt3 = static_cast<std::uint8_t>(header);
    df.bpt3 = true;
}

}  // namespace compiler
