// The compiler core's parser: the grammar of Q with semantic actions.
//
// It parses the same language as the tracing parser, with the same
// structure and the same syntax error numbers, but instead of a trace it
// checks types and generates quadruples into the tables of CompilerState.
// One token of lookahead, no backtracking, no recovery: a syntax error ends
// the pass through the shared routine, a semantic error is thrown as
// SemanticFault for the driver to report. Each grammar procedure carries
// its rule as its first comment. The procedures are spread over one file
// per part of the language: modules, declarations, expressions, predefined
// functions, statements, predefined operations.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/compiler_state.h"
#include "console/text_file.h"
#include "lexer/scanner.h"

namespace compiler {

class Parser {
public:
    // `listing` receives each module's listing when its body is compiled
    // (null for none); `showModule` is told the name of each module whose
    // definition starts (null for none).
    Parser(lexer::Scanner& scanner, CompilerState& state, console::TextOutput* listing,
           std::function<void(std::string_view)> showModule);

    // <Algo Q>: the whole program, from its first token to the end of the
    // source, with the final checks and the last module table file.
    void compileProgram();

private:
    // A type being read: its description and whether POINTEUR was given.
    struct TypeText {
        std::string description;
        bool pointer = false;
    };
    // A target argument of a predefined operation, with the element
    // description the operation works with.
    struct Target {
        ObjectRef ref;
        std::string description;
        std::string element;
    };
    // Tokens.
    bool at(lexer::TokenClass c) const { return scanner_.token().syn == c; }
    const std::string& text() const { return scanner_.token().sem; }
    void accept() { scanner_.nextToken(false); }
    void expect(lexer::TokenClass c, int syntaxErrorNumber);
    std::string expectIdentifier(int syntaxErrorNumber);
    [[noreturn]] void syntaxError(int n);
    std::vector<std::string> identifierList();
    ObjectInfo info(ObjectRef ref) const { return state_.objectInfo(ref); }
    ObjectRef lookUp(const std::string& name) const;
    ObjectRef temporary(char statut, std::string_view description);
    void emit(std::string_view cop, int pt1, int pt2, int pt3, bool bpt1 = true, bool bpt2 = true,
              bool bpt3 = true) {
        state_.emitQuad(cop, pt1, pt2, pt3, bpt1, bpt2, bpt3);
    }

    // Modules (parse_modules.cpp).
    void finishModule();
    void announce(const std::vector<std::string>& names, bool isFunction, const TypeText& type);
    void moduleDefinition();
    void readParameters(bool isFunction, int module);
    void callStatement();
    ObjectRef callArgument();

    // Declarations and types (parse_declarations.cpp).
    void declarationSection();
    void declaration();
    void fileHeader();
    void type(TypeText& t);
    void structureType(TypeText& t, int openingError);
    void field(TypeText& t);
    void fileType(TypeText& t);
    void listOrArrayType(TypeText& t);
    void bound(TypeText& t);
    void declareNames(const std::vector<std::string>& names, const TypeText& t);
    int parameterPosition(const std::string& name) const;
    void attachHeader(const std::string& letters);

    // Expressions (parse_expressions.cpp).
    ObjectRef expression();
    ObjectRef simpleExpression();
    ObjectRef term();
    ObjectRef factor();
    ObjectRef binaryOperation(const std::string& op, lexer::TokenClass kind, ObjectRef left,
                              ObjectRef right);
    ObjectRef unaryOperation(const std::string& sign, ObjectRef operand);
    ObjectRef functionCall(const std::string& name);

    // Predefined functions (parse_functions.cpp).
    ObjectRef predefinedFunction();
    ObjectRef identifierFunction();
    ObjectRef expressionFunction();
    ObjectRef twoArgumentFunction();
    ObjectRef elementFunction();
    int fieldNumberOf(ObjectRef argument);
    std::string fieldDescription(const std::string& d, bool header, int n);

    // Statements (parse_statements.cpp).
    void statementList();
    void statement();
    void assignment();
    int booleanTest(ObjectRef condition);
    void ifStatement();
    void whileStatement();
    void forStatement();
    void readStatement();
    void writeStatement();

    // Predefined operations (parse_operations.cpp).
    void oneArgumentOperation();
    void listLinkOperation();
    void elementAssignment();
    void characterMachineCreation();
    void initialisation();
    void initialisationGroup(const std::string& keyword, const Target& target,
                             const std::string& field, int& list);
    void sequentialOperation();
    void threeArgumentOperation();
    void openStatement();
    Target target(const std::string& keyword);
    void addToList(int& list, ObjectRef value);

    lexer::Scanner& scanner_;
    CompilerState& state_;
    console::TextOutput* listing_;
    std::function<void(std::string_view)> showModule_;
    bool definingFunction_ = false;  // the module being defined is a function
    int nesting_ = 0;  // depth of recursion, bounded by parser::NestingGuard
};

}  // namespace compiler
