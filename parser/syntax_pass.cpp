/*
 * Creates the listing, has the first token scanned before the grammar walk that relies on it, and
 * reaches the closing and the success result only when the parse returns, since a syntax error
 * does not.
 */
#include "parser/syntax_pass.h"

#include "lexer/pass_window.h"
#include "lexer/source_listing.h"
#include "parser/large_stack.h"
#include "parser/tracing_parser.h"

namespace parser {

void runSyntaxPass(lexer::PassFiles& files, console::TextOutput& trace) {
    files.passListing = &trace;
    files.fcompil.create(lexer::kParserTitle);
    lexer::Scanner scanner(files);
    TracingParser tracingParser(scanner, trace);
    runWithLargeStack([&tracingParser] {
        tracingParser.readFirstToken();
        tracingParser.parseProgram();
    });
    files.closeAll();
    lexer::result(lexer::kSuccess);
}

}  // namespace parser
