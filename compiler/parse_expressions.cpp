// Expressions: operators with their type checks, factors, function calls.
//
// Every construct yields one operand, an object reference: a variable, a
// constant, or a new temporary holding the result of the quadruple just
// generated. Types are compared as description texts; characters and
// strings mix freely, and NIL goes only with lists.
#include "compiler/operation_codes.h"
#include "compiler/parser.h"
#include "compiler/semantic_errors.h"
#include "parser/forms.h"
#include "parser/nesting.h"

namespace compiler {

using namespace lexer;

// <Exp> ::= <Exps>[ ~< / <= / > / >= / = / <>~ <Exps>]
ObjectRef Parser::expression() {
    // At most one relational operator is taken: in a < b < c the second < is left for the caller,
    // which does not expect it as part of this expression.
    ObjectRef left = simpleExpression();
    if (!at(TK_OPREL)) return left;
    // The operator text is copied because accept() replaces the current token.
    const std::string op = text();
    accept();
    ObjectRef right = simpleExpression();
    return binaryOperation(op, TK_OPREL, left, right);
}

// <Exps> ::= [~+/-~] <Terme> { ~+/-/OU~ <Terme> }*
ObjectRef Parser::simpleExpression() {
    ObjectRef value;
    if (parser::startsTerm(scanner_.token().syn)) {
        value = term();
    } else if (at(TK_OPADD)) {
        const std::string sign = text();
        accept();
        // The sign covers the whole first term and nothing after it: -a*b+c multiplies first,
        // applies "-U" to the product, then adds c.
        value = unaryOperation(sign, term());
    } else {
        syntaxError(11);
    }
    while (at(TK_OPADD)) {
        const std::string op = text();
        accept();
        ObjectRef right = term();
        // The running result becomes the left operand, so operators group to the left: 8-3-2
        // subtracts 3 from 8, then 2 from that temporary.
        value = binaryOperation(op, TK_OPADD, value, right);
    }
    return value;
}

// <Terme> ::= <Facteur>{ ~*/Et//~ <Facteur>}*
ObjectRef Parser::term() {
    ObjectRef value = factor();
    while (at(TK_OPMUL)) {
        const std::string op = text();
        accept();
        ObjectRef right = factor();
        value = binaryOperation(op, TK_OPMUL, value, right);
    }
    return value;
}

// <Facteur> ::= Idf [( <Exp> { , <Exp> }* )] / Constante / ( <Exp> ) /
//               NON <Facteur> / Fonction prédéfinie / NIL
ObjectRef Parser::factor() {
    // Parentheses, NON and call arguments all recurse through here, so this is where nesting is
    // guarded.
    parser::NestingGuard guard(nesting_, scanner_);
    auto constant = [this](const std::string& t, std::string_view description) {
        // The constant is entered in the tables before accept(), while its token is still the
        // current one.
        ObjectRef c{static_cast<std::uint8_t>(state_.constantObject(t, kConstant, description)), true};
        accept();
        return c;
    };
    switch (scanner_.token().syn) {
    case TK_CSTENUM:
        return constant(text(), kIntegerDescription);
    case TK_CSTECHAINE:
        return constant(text(), kStringDescription);
    case TK_CSTELOG:
        return constant(text(), kBooleanDescription);
    case TK_NIL:
        return constant("NIL", kNilDescription);
    case TK_PAROUV: {
        accept();
        ObjectRef inner = expression();
        expect(TK_PARFERM, 3);
        return inner;
    }
    case TK_NON: {
        accept();
        // NON takes a single factor, so NON a = b negates a and then compares.
        ObjectRef operand = factor();
        ObjectRef result = temporary(kValueTemporary, kBooleanDescription);
        emit(cop::kNot, operand.pt, 0, result.pt, operand.bpt);
        return result;
    }
    case TK_FONC_IDF:
    case TK_ELEMENT:
    case TK_FONC_EXP2:
    case TK_FONC_EXP:
        return predefinedFunction();
    case TK_IDF: {
        const std::string name = text();
        accept();
        // The name has already been consumed; only the next token tells a call from a plain
        // identifier.
        if (at(TK_PAROUV)) return functionCall(name);
        return lookUp(name);
    }
    default:
        syntaxError(0);
    }
}

// Checks run before the temporary is created and the quadruple emitted. The left operand's
// description drives both the code's suffix and the result type, which is enough because
// compatible() has already accepted the pair.
ObjectRef Parser::binaryOperation(const std::string& op, TokenClass kind, ObjectRef left,
                                  ObjectRef right) {
    const ObjectInfo l = info(left), r = info(right);
    const std::string& dl = l.description;
    if (l.isNil() || r.isNil()) {
        // NIL has no type to compare, so the test is only that one side is a list.
        if (!startsWith(dl, kList) && !startsWith(r.description, kList)) fail(kErrAssignmentTypes);
    } else if (!compatible(dl, r.description)) {
        fail(kErrIncompatibleTypes);
    }
    // A character on the left yields a string, so character + string gives code "+S" and a string
    // temporary, while integer + integer gives "+E".
    std::string result = isCharacterOrString(dl) ? std::string(kStringDescription) : dl;
    std::string code = op;
    if (kind == TK_OPADD) {
        if (op == "+") {
            if (dl != "E" && dl != "C" && dl != "S") fail(kErrIncompatibleTypes);
            code = op + result;
        } else if (op == "-") {
            if (dl != kIntegerDescription) fail(kErrIncompatibleTypes);
            code = op + dl;
        } else if (dl != kBooleanDescription) {  // OU, !
            fail(kErrIncompatibleTypes);
        }
    } else if (kind == TK_OPMUL) {
        if (op == "*" || op == "/") {
            if (dl == kBooleanDescription) fail(kErrTypeAndOperator);
            code = op + dl;
        }
    } else {
        // Comparisons keep the bare operator as their code, such as "<", and yield a boolean
        // whatever the operands' type.
        result = kBooleanDescription;
    }
    ObjectRef temp = temporary(kValueTemporary, result);
    emit(code, left.pt, right.pt, temp.pt, left.bpt, right.bpt, true);
    return temp;
}

// A sign before the first term: "+U", "-U" (any additive operator counts).
ObjectRef Parser::unaryOperation(const std::string& sign, ObjectRef operand) {
    const ObjectInfo o = info(operand);
    if (o.isNil()) fail(kErrAssignmentTypes);
    if (o.description == kBooleanDescription) fail(kErrTypeAndOperator);
    const std::string result =
        isCharacterOrString(o.description) ? std::string(kStringDescription) : o.description;
    ObjectRef temp = temporary(kValueTemporary, result);
    emit(sign + std::string(cop::kUnarySuffix), operand.pt, 0, temp.pt, operand.bpt);
    return temp;
}

// <Facteur> ::= Idf ( <Exp> { , <Exp> }* )
// The result travels as the first cell of the argument list.
ObjectRef Parser::functionCall(const std::string& name) {
    // Being announced is enough here; compileProgram() checks for missing definitions once all
    // modules are read, so a function may be called before its definition.
    const int k = state_.findModule(name);
    if (k == 0) fail(kErrNotAnnounced);
    // Created before the arguments are parsed so that it takes the first cell, matching
    // moduleDefinition(), which puts the function's own result object ahead of its parameters.
    ObjectRef result = temporary(kValueTemporary, state_.modules[k].functionType);
    int list = 0;
    addToList(list, result);
    // The count starts at 1 for the result cell: f(a, b) ends with 3, the same n + 1 that
    // readParameters() puts in "Proc".
    int cells = 1;
    accept();
    for (;;) {
        // Quadruples that compute an argument, nested calls included, are emitted here and so
        // precede this call's own "Appel".
        addToList(list, callArgument());
        ++cells;
        if (!at(TK_VIRGULE)) break;
        accept();
    }
    expect(TK_PARFERM, 3);
    const int reference = state_.constantObject(name, kModuleReference, kModuleDescription);
    emit(cop::kCall, reference, list, cells);
    // This temporary receives its value only when "Appel" runs, so code using it must be emitted
    // afterwards.
    return result;
}

}  // namespace compiler
