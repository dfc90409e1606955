// The program rule, the modules and the nesting bound of the walk.
#include "parser/grammar.h"

#include "parser/nesting.h"

namespace parser {

using namespace lexer;

Grammar::Nesting::Nesting(Grammar& grammar) : depth_(grammar.depth_) {
    if (depth_ >= kMaxNesting) grammar.act_.nestingTooDeep();
    ++depth_;
}

// <Algo Q> ::= [ ~SOIT/SOIENT~ <Ps> ] DEBUT  <Lis>  FIN [;]
//              { ~<Act> / <Fonct>~ [;] }*
void Grammar::parseProgram() {
    act_.rule(Rule::Program);
    fileTypeFlag_ = false;
    if (at(TK_SOIT)) declarations();
    act_.layout(LayoutPoint::DeclarationsEnded);
    body();
    for (;;) {
        if (at(TK_POINTVIRGULE)) accept();
        if (!at(TK_ACTION) && !at(TK_FONCTION)) break;
        act_.layout(LayoutPoint::ModuleNext);
        module();
    }
    if (!at(TK_FINSOURCE)) act_.fail(14);
}

// DEBUT  <Lis>  FIN  (no rule text)
void Grammar::body() {
    expect(TK_DEBUT, 12);
    act_.layout(LayoutPoint::BlockOpened);
    instructionList();
    act_.layout(LayoutPoint::BlockClosed);
    expect(TK_FIN, 10);
}

// <Act> ::= ACTION Idf [ ( Idf {,Idf}* ) ] [;]
//           [ ~SOIT/SOIENT~ <Ps> ]  DEBUT  <Lis>  FIN
// <Fonct> ::= FONCTION Idf ( Idf {,Idf}*  ) : <Typ>
//             [ ~SOIT/SOIENT~ <Ps> ]  DEBUT  <Lis>  FIN
void Grammar::module() {
    accept();
    const bool isAction = previous_.syn == TK_ACTION;
    expect(TK_IDF, 7);
    act_.layout(LayoutPoint::ModuleNamed);
    if (isAction) {
        act_.rule(Rule::Action);
        if (at(TK_PAROUV)) {
            expect(TK_PAROUV, 1);
            identifierList();
            expect(TK_PARFERM, 3);
        }
    } else {
        act_.rule(Rule::Function);
        expect(TK_PAROUV, 1);
        identifierList();
        expect(TK_PARFERM, 3);
        expect(TK_DEUXPOINTS, 9);
        type();
    }
    if (at(TK_POINTVIRGULE)) accept();
    if (at(TK_SOIT)) {
        declarations();
        act_.layout(LayoutPoint::DeclarationsEnded);
    }
    body();
}

}  // namespace parser
