// The indenter's parser: errors, and what each point of the walk does to
// the layout.
//
// SOIT stands at the level of what it declares for, each declaration on a
// line of its own one step further right; the main program's DEBUT and FIN,
// and a module's after its declarations, stand one step left of the
// declarations, but never further left than the step itself. A module's
// heading takes the line the module loop opens, and a module without
// declarations has its DEBUT on that line. One instruction per line, the
// bodies of DEBUT, TANTQUE, SI, SINON and POUR one step right of their
// words, each closing word back on a line of its own. Before every
// instruction or declaration the statement indentation is set, so that a
// long one broken over several lines goes on at its own level.
#include "indent/layout_parser.h"

#include "lexer/pass_window.h"
#include "parser/syntax_error.h"

namespace indent {

using parser::LayoutPoint;

void LayoutParser::fail(int error) { parser::failSyntax(scanner_.files(), scanner_.tokenStartColumn(), error); }

void LayoutParser::nestingTooDeep() { parser::failNesting(scanner_.files(), scanner_.tokenStartColumn()); }

void LayoutParser::layout(LayoutPoint point) {
    switch (point) {
    case LayoutPoint::DeclarationsStart:
    case LayoutPoint::DeclarationEnded:
    case LayoutPoint::ModuleNext:
        layout_.newLine();
        return;
    case LayoutPoint::DeclarationsOpened:
        layout_.indent();
        layout_.newLine();
        layout_.markStatement();
        return;
    case LayoutPoint::DeclarationNext:
    case LayoutPoint::InstructionsStart:
        layout_.markStatement();
        return;
    case LayoutPoint::DeclarationsEnded:
        layout_.outdentIfAboveStep();
        layout_.newLine();
        return;
    case LayoutPoint::ModuleNamed:
        // The name shows in the pass window as soon as it is accepted.
        lexer::showModuleName(scanner_.previous().sem);
        return;
    case LayoutPoint::BlockOpened:
        layout_.indent();
        layout_.newLine();
        return;
    case LayoutPoint::BlockClosed:
        layout_.outdent();
        layout_.newLine();
        return;
    case LayoutPoint::InstructionNext:
        layout_.newLine();
        layout_.markStatement();
        return;
    }
}

}  // namespace indent
