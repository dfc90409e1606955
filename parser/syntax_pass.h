// The syntax pass once its source is open and its trace created, as
// kelparse runs it and the fuzz targets after it: the tracing parse on the
// large stack, ending at the end of the program or at the first lexical,
// syntax or nesting error, then the listing closed and the result routine.
#pragma once

#include "console/text_file.h"
#include "lexer/scanner.h"

namespace parser {

void runSyntaxPass(lexer::PassFiles& files, console::TextOutput& trace);

}  // namespace parser
