// The tracing parser of kelparse: the grammar walk (parser/grammar.h) with
// a trace.
//
// Where the walk applies a rule, its rule text goes into the trace; after
// every token it accepts, the class of the new current token ("Unité : n").
// A token that does not fit raises the syntax error numbered at that point,
// which ends the pass.
#pragma once

#include "console/text_file.h"
#include "lexer/scanner.h"
#include "lexer/token.h"
#include "parser/grammar.h"
#include "parser/rules.h"

namespace parser {

class TracingParser final : private GrammarActions {
public:
    TracingParser(lexer::Scanner& scanner, console::TextOutput& trace)
        : scanner_(scanner), trace_(trace) {}

    // Scans the first token and lists its class.
    void readFirstToken() { accept(); }
    // Parses the whole source, from the first token to the end of the
    // source. Returns only when the program is valid.
    void parseProgram() { Grammar(*this).parseProgram(); }

private:
    const lexer::Token& token() const override { return scanner_.token(); }
    const lexer::Token& previous() const override { return scanner_.previous(); }
    bool atEndMarker() const override { return scanner_.atEndMarker(); }
    void accept() override;
    [[noreturn]] void fail(int error) override;
    [[noreturn]] void nestingTooDeep() override;
    void rule(Rule rule) override;
    void writeUnit();

    lexer::Scanner& scanner_;
    console::TextOutput& trace_;
};

}  // namespace parser
