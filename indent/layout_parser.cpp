// The indenter's parser: tokens, errors, the program rule and the modules.
//
// The main program's DEBUT and FIN, and a module's after its declarations,
// stand one step left of the declarations, but never further left than the
// step itself; a module's heading takes the line the module loop opens, and
// a module without declarations has its DEBUT on that line.
#include "indent/layout_parser.h"

#include "lexer/pass_window.h"
#include "lexer/scanner.h"
#include "parser/nesting.h"
#include "parser/syntax_error.h"

namespace indent {

using namespace lexer;

void LayoutParser::expect(TokenClass syn, int error) {
    if (!at(syn)) fail(error);
    accept();
}

void LayoutParser::fail(int error) { parser::failSyntax(scanner_.files(), scanner_.tokenStartColumn(), error); }

LayoutParser::Nesting::Nesting(LayoutParser& parser) : depth_(parser.depth_) {
    if (depth_ >= parser::kMaxNesting) {
        IndentScanner& scanner = parser.scanner_;
        parser::failNesting(scanner.files(), scanner.tokenStartColumn());
    }
    ++depth_;
}

// <Algo Q> ::= [ ~SOIT/SOIENT~ <Ps> ] DEBUT  <Lis>  FIN [;]
//              { ~<Act> / <Fonct>~ [;] }*
void LayoutParser::parseProgram() {
    fileTypeFlag_ = false;
    if (at(TK_SOIT)) declarations();
    layout_.outdentIfAboveStep();
    layout_.newLine();
    body();
    for (;;) {
        if (at(TK_POINTVIRGULE)) accept();
        if (!at(TK_ACTION) && !at(TK_FONCTION)) break;
        layout_.newLine();
        module();
    }
    if (!at(TK_FINSOURCE)) fail(14);
}

// DEBUT  <Lis>  FIN, the instructions one step right of DEBUT.
void LayoutParser::body() {
    expect(TK_DEBUT, 12);
    layout_.indent();
    layout_.newLine();
    instructionList();
    layout_.outdent();
    layout_.newLine();
    expect(TK_FIN, 10);
}

// <Act> ::= ACTION Idf [ ( Idf {,Idf}* ) ] [;]
//           [ ~SOIT/SOIENT~ <Ps> ]  DEBUT  <Lis>  FIN
// <Fonct> ::= FONCTION Idf ( Idf {,Idf}*  ) : <Typ>
//             [ ~SOIT/SOIENT~ <Ps> ]  DEBUT  <Lis>  FIN
void LayoutParser::module() {
    accept();
    moduleHeading(scanner_.previous().syn == TK_ACTION);
    if (at(TK_POINTVIRGULE)) accept();
    if (at(TK_SOIT)) {
        declarations();
        layout_.outdentIfAboveStep();
        layout_.newLine();
    }
    body();
}

// The name, shown in the pass window as soon as it is accepted, then the
// parameters (and a function's result type).
void LayoutParser::moduleHeading(bool isAction) {
    expect(TK_IDF, 7);
    showModuleName(scanner_.previous().sem);
    if (isAction && !at(TK_PAROUV)) return;
    expect(TK_PAROUV, 1);
    identifierList();
    expect(TK_PARFERM, 3);
    if (isAction) return;
    expect(TK_DEUXPOINTS, 9);
    type();
}

}  // namespace indent
