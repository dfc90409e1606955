// Statements: the statement list, assignment, SI, TANTQUE, POUR, LIRE and
// ECRIRE; the predefined operations are in parse_operations.cpp.
//
// A statement's quadruples carry the line on which it begins. Branches are
// generated with their forward target open and patched once the target is
// reached: a "B" continues at the next quadruple when true and is patched
// for the false case, a "Br" is patched for its only target.
#include "compiler/keyword_names.h"
#include "compiler/operation_codes.h"
#include "compiler/parser.h"
#include "compiler/semantic_errors.h"
#include "parser/forms.h"
#include "parser/nesting.h"

namespace compiler {

using namespace lexer;

namespace {

// What LIRE and ECRIRE accept: a simple value, a structure, or an array or
// vector of simple values.
bool isReadable(const std::string& d) {
    if (d == "E" || d == "B" || d == "C" || d == "S") return true;
    if (startsWith(d, kStructureOpen)) return true;
    if (!isArrayOrVector(d)) return false;
    const char letter = arrayElement(d).front();
    return letter == kInteger || letter == kBoolean || letter == kString || letter == kCharacter;
}

}  // namespace

// <Lis> ::= <Is> { ; <Is> }*
void Parser::statementList() {
    statement();
    while (at(TK_POINTVIRGULE)) {
        accept();
        statement();
    }
}

// <Is>
void Parser::statement() {
    parser::NestingGuard guard(nesting_, scanner_);
    state_.statementLine = scanner_.linesRead();
    if (scanner_.atEndMarker() || parser::endsInstruction(scanner_.token().syn)) return;
    switch (scanner_.token().syn) {
    case TK_TANTQUE: whileStatement(); return;
    case TK_SI: ifStatement(); return;
    case TK_POUR: forStatement(); return;
    case TK_LIRE: readStatement(); return;
    case TK_ECRIRE: writeStatement(); return;
    case TK_PROC_EXP: oneArgumentOperation(); return;
    case TK_PROC_EXP2: listLinkOperation(); return;
    case TK_AFF_ELEMENT: elementAssignment(); return;
    case TK_CREER_MCAR: characterMachineCreation(); return;
    case TK_INIT: initialisation(); return;
    case TK_PROC_IDF_IDF: sequentialOperation(); return;
    case TK_PROC_EXP3: threeArgumentOperation(); return;
    case TK_OUVRIR: openStatement(); return;
    case TK_APPEL: callStatement(); return;
    default: assignment(); return;
    }
}

// <Is> ::= Idf  := <Exp>
void Parser::assignment() {
    if (!at(TK_IDF)) syntaxError(0);
    const std::string name = text();
    accept();
    if (!at(TK_AFFECT)) syntaxError(8);
    ObjectRef target = lookUp(name);
    accept();
    ObjectRef value = expression();
    const ObjectInfo t = info(target), v = info(value);
    const bool fits = v.isNil() ? startsWith(t.description, kList) : compatible(t.description, v.description);
    if (!fits) fail(kErrAssignmentTypes);
    emit(cop::kAssign, target.pt, 0, value.pt, target.bpt, true, value.bpt);
}

// The "B" of SI and TANTQUE; returns its number, to be patched.
int Parser::booleanTest(ObjectRef condition) {
    if (info(condition).description != kBooleanDescription) fail(kErrNotBoolean);
    const int q = state_.nextQuad();
    emit(cop::kBranchIf, condition.pt, q + 1, 0, condition.bpt);
    return q;
}

// <Is> ::= SI <Exp> [:]  <Lis> [SINON  <Lis>] FSI
void Parser::ifStatement() {
    accept();
    const int test = booleanTest(expression());
    if (at(TK_DEUXPOINTS)) accept();
    statementList();
    int open = test;
    if (at(TK_SINON)) {
        accept();
        open = state_.nextQuad();
        emit(cop::kBranch, 0, 0, 0);
        state_.patchTarget(test);
        statementList();
    }
    expect(TK_FSI, 5);
    state_.patchTarget(open);
}

// <Is> ::= TANTQUE <Exp>  [ : ]   <Lis> FINTANTQUE
void Parser::whileStatement() {
    accept();
    const int head = state_.nextQuad();
    ObjectRef condition = expression();
    if (at(TK_DEUXPOINTS)) accept();
    const int test = booleanTest(condition);
    statementList();
    expect(TK_FINTANTQUE, 4);
    emit(cop::kBranch, head, 0, 0);
    state_.patchTarget(test);
}

// <IS> ::= POUR Idf := <Exp>,<Exp> [, <Exp>][:] <Lis> FINPOUR
// The limit and the step are computed once; a negative step counts down.
void Parser::forStatement() {
    accept();
    const std::string name = expectIdentifier(7);
    expect(TK_AFFECT, 8);
    ObjectRef first = expression();
    ObjectRef variable = lookUp(name);
    const std::string dv = info(variable).description;
    if (dv != info(first).description || dv != kIntegerDescription) fail(kErrAssignmentTypes);
    emit(cop::kForInit, variable.pt, 0, first.pt, variable.bpt, true, first.bpt);
    expect(TK_VIRGULE, 6);
    ObjectRef limit = expression();
    if (info(limit).description != kIntegerDescription) fail(kErrNotInteger);
    ObjectRef step;
    const bool hasStep = at(TK_VIRGULE);
    if (hasStep) {
        accept();
        step = expression();
        if (info(step).description != kIntegerDescription) fail(kErrNotInteger);
    }
    const int head = state_.nextQuad();
    int test;
    if (hasStep) {
        const int zero = state_.constantObject("0", kConstant, kIntegerDescription);
        ObjectRef downward = temporary(kValueTemporary, kBooleanDescription);
        emit(cop::kLess, step.pt, zero, downward.pt, step.bpt);
        emit(cop::kBranchIf, downward.pt, head + 2, head + 4);
        ObjectRef inside = temporary(kValueTemporary, kBooleanDescription);
        emit(cop::kGreaterOrEqual, variable.pt, limit.pt, inside.pt, variable.bpt, limit.bpt);
        emit(cop::kBranch, head + 5, 0, 0);
        emit(cop::kLessOrEqual, variable.pt, limit.pt, inside.pt, variable.bpt, limit.bpt);
        test = state_.nextQuad();
        emit(cop::kBranchIf, inside.pt, test + 1, 0);
    } else {
        ObjectRef inside = temporary(kValueTemporary, kBooleanDescription);
        emit(cop::kLessOrEqual, variable.pt, limit.pt, inside.pt, variable.bpt, limit.bpt);
        test = state_.nextQuad();
        emit(cop::kBranchIf, inside.pt, test + 1, 0);
    }
    if (at(TK_DEUXPOINTS)) accept();
    statementList();
    expect(TK_FPOUR, 10);
    if (hasStep) {
        emit(cop::kAddIntegers, variable.pt, step.pt, variable.pt, variable.bpt, step.bpt, variable.bpt);
    } else {
        const int one = state_.constantObject("1", kConstant, kIntegerDescription);
        emit(cop::kAddIntegers, variable.pt, one, variable.pt, variable.bpt, true, variable.bpt);
    }
    emit(cop::kBranch, head, 0, 0);
    state_.patchTarget(test);
}

// <Is> ::= Lire  ( Idf {, Idf }*   )
void Parser::readStatement() {
    accept();
    expect(TK_PAROUV, 1);
    int list = 0, count = 0;
    std::string name = expectIdentifier(7);
    for (;;) {
        ObjectRef variable = lookUp(name);
        if (!isReadable(info(variable).description)) fail(kErrExpressionNotAllowed);
        addToList(list, variable);
        ++count;
        if (!at(TK_VIRGULE)) break;
        accept();
        name = expectIdentifier(0);
    }
    expect(TK_PARFERM, 3);
    emit(cop::operationCode(kw::kLire), list, count, 0);
}

// <Is> ::= Ecrire ( Exp/Cstechaine  {, Exp/Cstechaine }* )
void Parser::writeStatement() {
    accept();
    expect(TK_PAROUV, 1);
    int list = 0, count = 0;
    for (;;) {
        ObjectRef value = expression();
        if (!isReadable(info(value).description)) fail(kErrExpressionNotAllowed);
        addToList(list, value);
        ++count;
        if (!at(TK_VIRGULE)) break;
        accept();
    }
    expect(TK_PARFERM, 3);
    emit(cop::operationCode(kw::kEcrire), list, count, 0);
}

}  // namespace compiler
