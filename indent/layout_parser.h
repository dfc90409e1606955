// The indenter's parser: the grammar walk (parser/grammar.h), laid out as
// it goes.
//
// Where the walk marks a point of the layout, it starts new lines and moves
// the indentation around the parts it recognises (declarations under SOIT,
// bodies under DEBUT, TANTQUE, SI, SINON and POUR, one instruction per
// line). The tokens themselves are written by the scanner as they are
// accepted. The checks, their error numbers and the nesting limit are the
// walk's: the indenter stops at the same error, at the same place, as the
// syntax pass.
#pragma once

#include "indent/indent_scanner.h"
#include "indent/layout.h"
#include "lexer/token.h"
#include "parser/grammar.h"

namespace indent {

class LayoutParser final : private parser::GrammarActions {
public:
    LayoutParser(IndentScanner& scanner, Layout& layout) : scanner_(scanner), layout_(layout) {}

    void readFirstToken() { scanner_.nextToken(); }
    // Parses and lays out the whole source. Returns only when the program
    // is valid; the last token is then still to be written.
    void parseProgram() { parser::Grammar(*this).parseProgram(); }

private:
    const lexer::Token& token() const override { return scanner_.token(); }
    const lexer::Token& previous() const override { return scanner_.previous(); }
    bool atEndMarker() const override { return scanner_.atEndMarker(); }
    void accept() override { scanner_.nextToken(); }
    [[noreturn]] void fail(int error) override;
    [[noreturn]] void nestingTooDeep() override;
    void layout(parser::LayoutPoint point) override;

    IndentScanner& scanner_;
    Layout& layout_;
};

}  // namespace indent
