// The syntax pass as kelparse drives it, for the targets that run it: on
// the large stack the pass gives the parser, ending at the end of the
// program or at the first lexical, syntax or nesting error, always through
// the result routine.
#pragma once

#include "console/text_file.h"
#include "fuzz_support.h"
#include "lexer/pass_window.h"
#include "lexer/scanner.h"
#include "lexer/source_listing.h"
#include "parser/large_stack.h"
#include "parser/trace_file.h"
#include "parser/tracing_parser.h"

namespace fuzz {

inline void syntaxPass(const char* source) {
    lexer::drawPassWindow(" Analyse syntaxique en cours...", source);
    lexer::PassFiles files;
    if (!files.source.open(source)) fault("the source cannot be opened");
    console::TextOutput trace;
    if (!trace.create(parser::traceFilePath(source))) fault("the trace cannot be created");
    files.passListing = &trace;
    files.fcompil.create(lexer::kParserTitle);
    lexer::Scanner scanner(files);
    parser::TracingParser tracingParser(scanner, trace);
    parser::runWithLargeStack([&tracingParser] {
        tracingParser.readFirstToken();
        tracingParser.parseProgram();
    });
    files.closeAll();
    lexer::result(lexer::kSuccess);
}

}  // namespace fuzz
