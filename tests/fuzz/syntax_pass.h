// The syntax pass as kelparse drives it, for the targets that run it.
#pragma once

#include "console/text_file.h"
#include "fuzz_support.h"
#include "lexer/pass_window.h"
#include "lexer/source_listing.h"
#include "parser/syntax_pass.h"
#include "parser/trace_file.h"

namespace fuzz {

inline void syntaxPass(const char* source) {
    lexer::drawPassWindow(" Analyse syntaxique en cours...", source);
    lexer::PassFiles files;
    if (!files.source.open(source)) fault("the source cannot be opened");
    console::TextOutput trace;
    if (!trace.create(parser::traceFilePath(source))) fault("the trace cannot be created");
    parser::runSyntaxPass(files, trace);
}

}  // namespace fuzz
