// Predefined functions: NBRNOMBRE, NBRCAR, FINFICH, ALLOC_BLOC (an
// identifier), VALEUR, SUIVANT, LONGCHAINE, ALEACHAINE, ALEANOMBRE (an
// expression), CARACT, STRUCT, ENTETE (two expressions) and ELEMENT.
//
// Each checks its arguments' descriptions and yields a temporary: 'X' for a
// value of its own, 'Y' for a part of another object (a list's value or
// successor, an array element, a structure or header field).
#include <array>

#include "compiler/keyword_names.h"
#include "compiler/operation_codes.h"
#include "compiler/parser.h"
#include "compiler/semantic_errors.h"
#include "parser/nesting.h"

namespace compiler {

using namespace lexer;

namespace {

// What a one-argument function requires of its argument and yields.
enum class Requirement { NumberMachine, CharacterMachine, File, List, String, Integer };

struct FunctionRule {
    std::string_view keyword;
    Requirement requirement;
    int error;
    char statut;
    std::string_view result;  // empty: computed from the argument
};

constexpr std::array<FunctionRule, 9> kFunctionRules = {{
    {"NBRNOMBRE", Requirement::NumberMachine, kErrNotNumberMachine, kValueTemporary, "E"},
    {"NBRCAR", Requirement::CharacterMachine, kErrNotCharMachine, kValueTemporary, "E"},
    {"FINFICH", Requirement::File, kErrNotFile, kValueTemporary, "B"},
    {"ALLOC_BLOC", Requirement::File, kErrNotFile, kValueTemporary, "E"},
    {"VALEUR", Requirement::List, kErrParameterIncompatible, kPartTemporary, ""},
    {"SUIVANT", Requirement::List, kErrParameterIncompatible, kPartTemporary, ""},
    {"LONGCHAINE", Requirement::String, kErrParameterIncompatible, kValueTemporary, "E"},
    {"ALEACHAINE", Requirement::Integer, kErrParameterIncompatible, kValueTemporary, "S"},
    {"ALEANOMBRE", Requirement::Integer, kErrParameterIncompatible, kValueTemporary, "E"},
}};

const FunctionRule& ruleOf(std::string_view keyword) {
    for (const FunctionRule& r : kFunctionRules) {
        if (r.keyword == keyword) return r;
    }
    return kFunctionRules.back();
}

bool meets(Requirement r, std::string_view d) {
    switch (r) {
    case Requirement::NumberMachine: return d == kNumberMachine;
    case Requirement::CharacterMachine: return d == kCharacterMachine;
    case Requirement::File: return startsWith(d, kFile);
    case Requirement::List: return startsWith(d, kList);
    case Requirement::String: return startsWith(d, kString);
    case Requirement::Integer: return startsWith(d, kInteger);
    }
    return false;
}

// The description of the result of a list function.
std::string resultOf(const FunctionRule& rule, const std::string& argument) {
    if (!rule.result.empty()) return std::string(rule.result);
    return rule.keyword == kw::kValeur ? listElement(argument) : argument;
}

}  // namespace

// Fonction prédéfinie; an identifier in the place of one (the array of
// ELEMENT) is looked up.
ObjectRef Parser::predefinedFunction() {
    parser::NestingGuard guard(nesting_, scanner_);
    switch (scanner_.token().syn) {
    case TK_FONC_IDF: return identifierFunction();
    case TK_FONC_EXP: return expressionFunction();
    case TK_FONC_EXP2: return twoArgumentFunction();
    case TK_ELEMENT: return elementFunction();
    default: return lookUp(expectIdentifier(0));
    }
}

// f ( Idf ), f in {NBRNOMBRE, NBRCAR, FINFICH, ALLOC_BLOC}
ObjectRef Parser::identifierFunction() {
    const std::string keyword = text();
    const FunctionRule& rule = ruleOf(keyword);
    accept();
    expect(TK_PAROUV, 1);
    ObjectRef argument = lookUp(expectIdentifier(7));
    if (!meets(rule.requirement, info(argument).description)) fail(rule.error);
    expect(TK_PARFERM, 3);
    ObjectRef result = temporary(rule.statut, rule.result);
    emit(cop::operationCode(keyword), argument.pt, 0, result.pt, argument.bpt);
    return result;
}

// f ( <Exp> ), f in {VALEUR, SUIVANT, LONGCHAINE, ALEACHAINE, ALEANOMBRE}
ObjectRef Parser::expressionFunction() {
    const std::string keyword = text();
    const FunctionRule& rule = ruleOf(keyword);
    accept();
    expect(TK_PAROUV, 1);
    ObjectRef argument = expression();
    const std::string d = info(argument).description;
    if (!meets(rule.requirement, d)) fail(rule.error);
    expect(TK_PARFERM, 3);
    ObjectRef result = temporary(rule.statut, resultOf(rule, d));
    emit(cop::operationCode(keyword), argument.pt, 0, result.pt, argument.bpt);
    return result;
}

// The field number of STRUCT, ENTETE, AFF_STRUCT, AFF_ENTETE: a constant,
// read from the text of the argument's last token.
int Parser::fieldNumberOf(ObjectRef argument) {
    if (info(argument).statut != kConstant) fail(kErrFieldNotConstant);
    return fieldNumber(scanner_.previous().sem);
}

// Field n of a structure description, or header letter n of a file's.
std::string Parser::fieldDescription(const std::string& d, bool header, int n) {
    const std::vector<std::string> fields = structureFields(d);
    const std::string letters = headerLetters(d);
    const int available = static_cast<int>(header ? letters.size() : fields.size());
    if (n < 1 || n > available) fail(kErrNoSuchField);
    const auto k = static_cast<std::size_t>(n - 1);
    return header ? std::string(1, letters[k]) : fields[k];
}

// f ( <Exp>, <Exp> ), f in {CARACT, STRUCT, ENTETE}
ObjectRef Parser::twoArgumentFunction() {
    const std::string keyword = text();
    accept();
    expect(TK_PAROUV, 1);
    ObjectRef first = expression();
    const std::string d = info(first).description;
    if (keyword == kw::kCaract && !startsWith(d, kString)) fail(kErrNotString);
    if (keyword == kw::kStruct && !startsWith(d, kStructureOpen)) fail(kErrNotStructure);
    if (keyword == kw::kEntete) {
        if (!startsWith(d, kFile)) fail(kErrNotFile);
        if (!hasHeader(d)) fail(kErrNoHeader);
    }
    expect(TK_VIRGULE, 6);
    ObjectRef second = expression();
    std::string resultDescription = std::string(kStringDescription);
    char statut = kValueTemporary;
    int pt2 = second.pt;
    bool bpt2 = second.bpt;
    if (keyword == kw::kCaract) {
        if (info(second).description != kIntegerDescription) fail(kErrNotInteger);
    } else {
        const int n = fieldNumberOf(second);
        resultDescription = fieldDescription(d, keyword == kw::kEntete, n);
        statut = kPartTemporary;
        pt2 = n;
        bpt2 = true;
    }
    expect(TK_PARFERM, 3);
    ObjectRef result = temporary(statut, resultDescription);
    emit(cop::operationCode(keyword), first.pt, pt2, result.pt, first.bpt, bpt2);
    return result;
}

// ELEMENT ( array [ <Exp> {, <Exp>}* ] ), the array an identifier or a
// predefined function's result.
ObjectRef Parser::elementFunction() {
    accept();
    expect(TK_PAROUV, 1);
    ObjectRef array = predefinedFunction();
    expect(TK_CROCHOUV, 17);
    int indexes = 0, count = 0;
    for (;;) {
        ObjectRef index = expression();
        if (info(index).description != kIntegerDescription) fail(kErrIndexNotInteger);
        addToList(indexes, index);
        ++count;
        if (!at(TK_VIRGULE)) break;
        accept();
    }
    const std::string d = info(array).description;
    if (!isArrayOrVector(d)) fail(kErrParameterIncompatible);
    if (count != static_cast<int>(boundsOf(d).size())) fail(kErrIndexCount);
    expect(TK_CROCHFERM, 18);
    expect(TK_PARFERM, 3);
    ObjectRef result = temporary(kPartTemporary, arrayElement(d));
    emit(cop::kElement, array.pt, indexes, result.pt, array.bpt, array.bpt);
    return result;
}

}  // namespace compiler
