// The parser's token helpers and its shared small operations.
#include "compiler/parser.h"

#include "compiler/semantic_errors.h"
#include "parser/syntax_error.h"

namespace compiler {

using namespace lexer;

// Token and lookup helpers shared by the grammar procedures, working on one scanner and one
// CompilerState. A caller tests the current token and then consumes it, so a mismatch is detected
// while the unexpected token is still current. Failure does not come back as a value:
// syntaxError() does not return, and a failed lookup throws SemanticFault.
Parser::Parser(Scanner& scanner, CompilerState& state, console::TextOutput* listing,
               std::function<void(std::string_view)> showModule)
    : scanner_(scanner), state_(state), listing_(listing), showModule_(std::move(showModule)) {}

void Parser::syntaxError(int n) { parser::syntaxError(scanner_, n); }

void Parser::expect(TokenClass c, int syntaxErrorNumber) {
    if (!at(c)) syntaxError(syntaxErrorNumber);
    accept();
}

std::string Parser::expectIdentifier(int syntaxErrorNumber) {
    if (!at(TK_IDF)) syntaxError(syntaxErrorNumber);
    // text() refers to the current token, so the name is copied before accept() moves on.
    std::string name = text();
    accept();
    return name;
}

// Idf {, Idf}*
std::vector<std::string> Parser::identifierList() {
    std::vector<std::string> names;
    names.push_back(expectIdentifier(16));
    while (at(TK_VIRGULE)) {
        accept();
        names.push_back(expectIdentifier(16));
    }
    return names;
}

ObjectRef Parser::lookUp(const std::string& name) const {
    ObjectRef ref = state_.findIdentifier(name);
    // A pt of 0 means no such identifier, so callers never receive that reference.
    if (ref.pt == 0) fail(kErrUndeclared);
    return ref;
}

ObjectRef Parser::temporary(char statut, std::string_view description) {
    return {static_cast<std::uint8_t>(state_.newTemporary(statut, description)), true};
}

void Parser::addToList(int& list, ObjectRef value) {
    // Callers start with list at 0, meaning none opened yet; the first value stores the new list's
    // number through the reference, and later values extend it.
    if (list == 0) {
        list = state_.openList(value.pt, value.bpt);
    } else {
        state_.appendToList(list, value.pt, value.bpt);
    }
}

}  // namespace compiler
