// Modules and calls: the program's structure, announcements, definitions
// of actions and functions with their parameters, and APPEL.
//
// Every action and function is announced in the main module and gets its
// own record and tables. A definition takes over the second table set in
// memory, so the tables of the module defined before it go to their module
// table file at that moment; the last module's tables go there at the end.
#include "compiler/listing.h"
#include "compiler/operation_codes.h"
#include "compiler/parser.h"
#include "compiler/semantic_errors.h"

namespace compiler {

using namespace lexer;

// <Algo Q> ::= [ ~SOIT/SOIENT~ <Ps> ] DEBUT  <Lis>  FIN [;]
//              { ~<Act> / <Fonct>~ [;] }*
void Parser::compileProgram() {
    state_.nextAddress = kFirstDataWord;
    if (at(TK_SOIT)) declarationSection();
    expect(TK_DEBUT, 12);
    statementList();
    expect(TK_FIN, 10);
    state_.resident = kMainModule;
    finishModule();
    for (;;) {
        if (at(TK_POINTVIRGULE)) accept();
        if (!at(TK_ACTION) && !at(TK_FONCTION)) break;
        moduleDefinition();
        finishModule();
    }
    for (int k = 2; k <= state_.moduleCount; ++k) {
        if (!state_.modules[k].defined) fail(kErrNotDefined);
    }
    state_.dumpModuleTables(state_.current);
    if (!at(TK_FINSOURCE)) syntaxError(14);
}

void Parser::finishModule() {
    ModuleRecord& record = state_.modules[state_.current];
    record.dataZoneLength = static_cast<std::uint8_t>(state_.nextAddress);
    if (listing_ != nullptr) listing_->write(moduleListing(record.dataZoneLength, *record.tables));
}

// The names of a declaration whose type is ACTION or FONCTION ( type ).
void Parser::announce(const std::vector<std::string>& names, bool isFunction,
                      const TypeText& type) {
    for (const std::string& name : names) {
        if (state_.findLocalIdentifier(name) != 0) fail(kErrDoubleSpecification);
        if (state_.findModule(name) != 0) fail(kErrDoubleDefinition);
        if (state_.moduleCount >= kMaxModules) fail(kErrTooManyModules);
        ModuleRecord& record = state_.modules[++state_.moduleCount];
        record.name = name;
        record.defined = false;
        if (isFunction) {
            if (type.pointer && !startsWith(type.description, kList)) fail(kErrPointerNotList);
            record.functionType = type.description.substr(0, kMaxFunctionType);
        }
    }
}

// <Act> ::= ACTION Idf [ ( Idf {,Idf}* ) ] [;]
//           [ ~SOIT/SOIENT~ <Ps> ]  DEBUT  <Lis>  FIN
// <Fonct> ::= FONCTION Idf ( Idf {,Idf}*  ) : <Typ>
//             [ ~SOIT/SOIENT~ <Ps> ]  DEBUT  <Lis>  FIN
void Parser::moduleDefinition() {
    definingFunction_ = !at(TK_ACTION);
    accept();
    state_.nextAddress = kFirstDataWord;
    const std::string name = expectIdentifier(7);
    const int k = state_.findModule(name);
    if (k == 0) fail(kErrNotAnnounced);
    ModuleRecord& record = state_.modules[k];
    if (record.defined) fail(kErrDoubleDefinition);
    const std::string expectedType = record.functionType;
    record.defined = true;

    const int previous = state_.current;
    state_.current = k;
    state_.startModuleTables(previous);
    state_.resident = k;
    if (definingFunction_) {
        const int result = state_.declareIdentifier(name);
        state_.setObject(result, kDeclared, expectedType, kFirstDataWord);
        state_.openList(result, true);
    }
    if (showModule_) showModule_(name);

    readParameters(definingFunction_, k);
    if (definingFunction_) {
        expect(TK_DEUXPOINTS, 9);
        TypeText result;
        type(result);
        if (result.description != expectedType) fail(kErrFunctionType);
    }
    if (at(TK_POINTVIRGULE)) accept();
    if (at(TK_SOIT)) declarationSection();
    for (const std::string& parameter : state_.parameterList) {
        if (state_.findLocalIdentifier(parameter) == 0) fail(kErrParameterNotDeclared);
    }
    state_.parameterList.clear();
    expect(TK_DEBUT, 12);
    statementList();
    expect(TK_FIN, 10);
    emit(cop::kRet, 0, 0, 0);
}

// The formal parameters: placeholders in list 1 until their declarations
// give them objects, then "Proc" with their count.
void Parser::readParameters(bool isFunction, int module) {
    std::vector<std::string> names;
    if (isFunction || at(TK_PAROUV)) {
        expect(TK_PAROUV, 1);
        names = identifierList();
        expect(TK_PARFERM, 3);
    }
    for (std::size_t j = 1; j <= names.size(); ++j) {
        if (!isFunction && j == 1) {
            state_.openList(static_cast<int>(j), true);
        } else {
            state_.appendToList(1, static_cast<int>(j), true);
        }
    }
    const int n = static_cast<int>(names.size());
    state_.parameterList = std::move(names);
    const int slots = isFunction ? n + 1 : n;
    state_.nextAddress = kFirstDataWord + slots;
    emit(cop::kProc, slots, 1, module);
}

// <Is> ::= APPEL idf [(Exp {,<Exp>}*]
void Parser::callStatement() {
    accept();
    const std::string name = expectIdentifier(7);
    int list = 0, count = 0;
    if (at(TK_PAROUV)) {
        accept();
        for (;;) {
            addToList(list, callArgument());
            ++count;
            if (!at(TK_VIRGULE)) break;
            accept();
        }
        expect(TK_PARFERM, 3);
    }
    if (state_.findModule(name) == 0) fail(kErrNotAnnounced);
    const int reference = state_.constantObject(name, kModuleReference, kModuleDescription);
    emit(cop::kCall, reference, list, count);
}

// An actual argument; a constant is copied into a temporary of its own, so
// that the called module may assign its parameter.
ObjectRef Parser::callArgument() {
    ObjectRef argument = expression();
    ObjectInfo i = info(argument);
    if (i.statut != kConstant) return argument;
    ObjectRef copy = temporary(kValueTemporary, i.description);
    emit(cop::kAssign, copy.pt, 0, argument.pt);
    return copy;
}

}  // namespace compiler
