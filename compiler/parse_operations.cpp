// Predefined operations on the machines: lists, arrays and vectors,
// structures, files, the character machine and the number machine.
//
// Each operation checks that its arguments suit it, in the order the
// arguments are read (a check runs once the argument it needs has been
// parsed, so its arrow points at the token after that argument), and
// generates one quadruple whose COP comes from the keyword.
#include <array>

#include "compiler/keyword_names.h"
#include "compiler/operation_codes.h"
#include "compiler/parser.h"
#include "compiler/semantic_errors.h"

namespace compiler {

using namespace lexer;

namespace {

// What the first argument of an operation taking a target must be.
enum class TargetKind { File, Array, List, CharacterMachine, NumberMachine, Structure };

struct TargetRule {
    std::string_view keyword;
    TargetKind kind;
};

constexpr std::array<TargetRule, 11> kTargetRules = {{
    {"LIRESEQ", TargetKind::File},           {"ECRIRESEQ", TargetKind::File},
    {"RAJOUTER", TargetKind::File},          {"INIT_TABLEAU", TargetKind::Array},
    {"INIT_VECTEUR", TargetKind::Array},     {"CREER_LISTE", TargetKind::List},
    {"CREER_MCAR", TargetKind::CharacterMachine}, {"LIRECAR", TargetKind::CharacterMachine},
    {"CREER_MNOMBRE", TargetKind::NumberMachine}, {"LIRENOMBRE", TargetKind::NumberMachine},
    {"INIT_STRUCT", TargetKind::Structure},
}};

TargetKind targetKind(std::string_view keyword) {
    for (const TargetRule& r : kTargetRules) {
        if (r.keyword == keyword) return r.kind;
    }
    return TargetKind::Structure;
}

// Whether a target of description d suits the kind, and the element
// description the operation works with.
bool suits(TargetKind kind, const std::string& d, std::string& element) {
    switch (kind) {
    case TargetKind::File:
        element = fileElement(d);
        return startsWith(d, kFile);
    case TargetKind::Array:
        element = arrayElement(d);
        return isArrayOrVector(d);
    case TargetKind::List:
        element = listElement(d);
        return startsWith(d, kList);
    case TargetKind::CharacterMachine:
        element = "C";
        return d == kCharacterMachine;
    case TargetKind::NumberMachine:
        element = "E";
        return d == kNumberMachine;
    case TargetKind::Structure:
        element = d;
        return startsWith(d, kStructureOpen);
    }
    return false;
}

// The number a bound or field text stands for, capped well above any group.
long boundValue(std::string_view digits) {
    long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > 100000) return value;
    }
    return value;
}

}  // namespace

// The first argument of CREER_MCAR, the TK_INIT and the TK_PROC_IDF_IDF
// operations: a declared identifier whose description suits the keyword.
Parser::Target Parser::target(const std::string& keyword) {
    Target t;
    t.ref = lookUp(expectIdentifier(7));
    t.description = info(t.ref).description;
    if (!suits(targetKind(keyword), t.description, t.element)) fail(kErrOperationParameters);
    return t;
}

// <Is> ::= f ( <Exp> ), f dans { LIBERER, ALLOUER, FERMER}
void Parser::oneArgumentOperation() {
    const std::string keyword = text();
    accept();
    expect(TK_PAROUV, 1);
    ObjectRef operand = expression();
    const std::string d = info(operand).description;
    if (keyword == kw::kFermer) {
        if (!startsWith(d, kFile)) fail(kErrNotFile);
    } else if (!startsWith(d, kList)) {
        fail(kErrNotList);
    }
    expect(TK_PARFERM, 3);
    emit(cop::operationCode(keyword), 0, 0, operand.pt, true, true, operand.bpt);
}

// <Is> ::= f  ( <Exp>  , <Exp> ), f dans {AFF_ADR, AFF_VAL}
void Parser::listLinkOperation() {
    const std::string keyword = text();
    accept();
    expect(TK_PAROUV, 1);
    ObjectRef pointer = expression();
    expect(TK_VIRGULE, 6);
    ObjectRef value = expression();
    const ObjectInfo p = info(pointer), x = info(value);
    bool fits = startsWith(p.description, kList);
    if (keyword == kw::kAffAdr) {
        fits = fits && (x.description == p.description || x.isNil());
    } else {
        fits = fits && x.description == listElement(p.description);
    }
    if (!fits) fail(kErrOperationParameters);
    expect(TK_PARFERM, 3);
    emit(cop::operationCode(keyword), pointer.pt, 0, value.pt, pointer.bpt, true, value.bpt);
}

// <Is> ::= AFF_ELEMENT ( <Exp> [ <Exp> { , <Exp>  }* ] ,<Exp> )
// The indexes are not required to be integers.
void Parser::elementAssignment() {
    const std::string keyword = text();
    accept();
    expect(TK_PAROUV, 1);
    ObjectRef array = expression();
    expect(TK_CROCHOUV, 17);
    int indexes = 0, count = 0;
    for (;;) {
        addToList(indexes, expression());
        ++count;
        if (!at(TK_VIRGULE)) break;
        accept();
    }
    const std::string d = info(array).description;
    if (count != static_cast<int>(boundsOf(d).size())) fail(kErrIndexCount);
    if (!isArrayOrVector(d)) fail(kErrOperationParameters);
    expect(TK_CROCHFERM, 18);
    expect(TK_VIRGULE, 6);
    ObjectRef value = expression();
    if (!compatible(info(value).description, arrayElement(d))) fail(kErrOperationParameters);
    expect(TK_PARFERM, 3);
    emit(cop::operationCode(keyword), array.pt, indexes, value.pt, array.bpt, true, value.bpt);
}

// <Is> ::= CREER_MCAR(Idf, [Chaine])
void Parser::characterMachineCreation() {
    const std::string keyword = text();
    accept();
    expect(TK_PAROUV, 1);
    const Target machine = target(keyword);
    expect(TK_VIRGULE, 6);
    expect(TK_CROCHOUV, 17);
    if (!at(TK_CSTECHAINE)) syntaxError(13);
    const int content = state_.constantObject(text(), kConstant, kStringDescription);
    accept();
    expect(TK_CROCHFERM, 18);
    expect(TK_PARFERM, 3);
    emit(cop::operationCode(keyword), machine.ref.pt, content, 0, machine.ref.bpt);
}

// <Is> ::= CREER_LISTE  ( Idf , [[  ~Exp/[[Exp {, Exp}*]] ~
//          {, ~Exp/[[Exp {, Exp}*]] ~}*  ]] )
// All values go to one list, groups flattened; PT3 counts the top-level
// items. Too many items or group values for the target stop with error 17.
void Parser::initialisation() {
    const std::string keyword = text();
    accept();
    expect(TK_PAROUV, 1);
    const Target t = target(keyword);
    const bool structure = keyword == kw::kInitStruct;
    const std::vector<std::string> fields = structureFields(t.element);
    expect(TK_VIRGULE, 6);
    expect(TK_CROCHOUV, 17);
    int list = 0, items = 0;
    for (;;) {
        if (structure && items >= static_cast<int>(fields.size())) fail(kErrOperationParameters);
        const std::string field = structure ? fields[static_cast<std::size_t>(items)] : t.element;
        ++items;
        if (at(TK_CROCHOUV)) {
            initialisationGroup(keyword, t, field, list);
        } else {
            ObjectRef value = expression();
            if (!compatible(info(value).description, field)) fail(kErrOperationParameters);
            addToList(list, value);
        }
        if (!at(TK_VIRGULE)) break;
        accept();
    }
    expect(TK_CROCHFERM, 18);
    expect(TK_PARFERM, 3);
    emit(cop::operationCode(keyword), t.ref.pt, list, items, t.ref.bpt);
}

// [ x {, x}* ]: for INIT_STRUCT the values of an array field "T"/"V" n
// letter, at most n of them; otherwise the fields of a structure element,
// one value each.
void Parser::initialisationGroup(const std::string& keyword, const Target& target,
                                 const std::string& field, int& list) {
    std::vector<std::string> expected;
    long limit = 0;
    if (keyword == kw::kInitStruct) {
        if (!isArrayOrVector(field)) fail(kErrOperationParameters);
        limit = boundValue(std::string_view(field).substr(1));
    } else {
        if (!startsWith(target.element, kStructureOpen)) fail(kErrOperationParameters);
        expected = structureFields(target.element);
        limit = static_cast<long>(expected.size());
    }
    accept();
    long count = 0;
    for (;;) {
        ObjectRef value = expression();
        if (++count > limit) fail(kErrOperationParameters);
        const std::string wanted = keyword == kw::kInitStruct
                                       ? std::string(1, field.back())
                                       : expected[static_cast<std::size_t>(count - 1)];
        if (!compatible(info(value).description, wanted)) fail(kErrOperationParameters);
        addToList(list, value);
        if (!at(TK_VIRGULE)) break;
        accept();
    }
    expect(TK_CROCHFERM, 18);
}

// <Is> ::= f ( Idf, Idf ), f dans {LIRECAR, LIRENOMBRE, LIRESEQ, ECRIRESEQ, RAJOUTER }
void Parser::sequentialOperation() {
    const std::string keyword = text();
    accept();
    expect(TK_PAROUV, 1);
    const Target t = target(keyword);
    expect(TK_VIRGULE, 6);
    ObjectRef variable = lookUp(expectIdentifier(7));
    const std::string dv = info(variable).description;
    if (keyword == kw::kLireNombre || keyword == kw::kLireCar) {
        if (dv != t.element) fail(kErrIncompatibleTypes);
    } else if (dv != t.element) {
        fail(kErrParameterIncompatible);
    }
    expect(TK_PARFERM, 3);
    emit(cop::operationCode(keyword), t.ref.pt, variable.pt, 0, t.ref.bpt, variable.bpt);
}

// <Is> ::= f (Idf, <Exp>, <Exp>), f dans {AFF_STRUCT, AFF_ENTETE, LIREDIR, ECRIREDIR}
void Parser::threeArgumentOperation() {
    const std::string keyword = text();
    accept();
    expect(TK_PAROUV, 1);
    ObjectRef a = expression();
    const std::string d = info(a).description;
    const bool direct = keyword == kw::kLireDir || keyword == kw::kEcrireDir;
    if (keyword == kw::kAffStruct && !startsWith(d, kStructureOpen)) fail(kErrNotStructure);
    if (keyword == kw::kAffEntete) {
        if (!startsWith(d, kFile)) fail(kErrNotFile);
        if (!hasHeader(d)) fail(kErrNoHeader);
    }
    if (direct && !startsWith(d, kFile)) fail(kErrParameterNotFile);
    expect(TK_VIRGULE, 6);
    ObjectRef b = expression();
    std::string wanted;
    int pt2 = b.pt;
    bool bpt2 = b.bpt;
    if (direct) {
        if (info(b).description != fileElement(d)) fail(kErrParameterIncompatible);
    } else {
        const int n = fieldNumberOf(b);
        wanted = fieldDescription(d, keyword == kw::kAffEntete, n);
        pt2 = n;
        bpt2 = true;
    }
    expect(TK_VIRGULE, 6);
    ObjectRef c = expression();
    const std::string dc = info(c).description;
    if (direct) {
        if (dc != kIntegerDescription) fail(kErrParameterIncompatible);
    } else if (keyword == kw::kAffStruct ? !compatible(dc, wanted) : dc != wanted) {
        fail(kErrAssignmentTypes);
    }
    expect(TK_PARFERM, 3);
    emit(cop::operationCode(keyword), a.pt, pt2, c.pt, a.bpt, bpt2, c.bpt);
}

// <Is> ::= OUVRIR ( Idf, Chaine, Chaine )
void Parser::openStatement() {
    const std::string keyword = text();
    accept();
    expect(TK_PAROUV, 1);
    ObjectRef file = expression();
    if (!startsWith(info(file).description, kFile)) fail(kErrParameterNotFile);
    expect(TK_VIRGULE, 6);
    ObjectRef name = expression();
    if (!isCharacterOrString(info(name).description)) fail(kErrParameterIncompatible);
    expect(TK_VIRGULE, 6);
    ObjectRef mode = expression();
    const std::string& modeText = scanner_.previous().sem;
    if (modeText != "N" && modeText != "A") fail(kErrParameterIncompatible);
    expect(TK_PARFERM, 3);
    emit(cop::operationCode(keyword), file.pt, name.pt, mode.pt, file.bpt, name.bpt, mode.bpt);
}

}  // namespace compiler
