// Fuzz target: the tracing parser, driven as the syntax pass drives it.
//
// The input is a source file. The parse runs on the large stack the pass
// gives it and ends at the end of the program or at the first lexical,
// syntax or nesting error, always through the result routine.
#include <cstdint>

#include "console/text_file.h"
#include "fuzz_support.h"
#include "lexer/pass_window.h"
#include "lexer/scanner.h"
#include "lexer/source_listing.h"
#include "parser/large_stack.h"
#include "parser/trace_file.h"
#include "parser/tracing_parser.h"

namespace {

constexpr const char* kSource = "prog.Alg";

void syntaxPass() {
    lexer::drawPassWindow(" Analyse syntaxique en cours...", kSource);
    lexer::PassFiles files;
    if (!files.source.open(kSource)) fuzz::fault("the source cannot be opened");
    console::TextOutput trace;
    if (!trace.create(parser::traceFilePath(kSource))) fuzz::fault("the trace cannot be created");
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::prepareProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::freshRun(kSource, data, size);
    fuzz::runPass(syntaxPass);
    fuzz::checkWorkFiles({kSource, "Fcompil.klq", "fsynt.klq", "Erreur.klq"});
    return 0;
}
