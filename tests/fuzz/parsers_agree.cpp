// Fuzz target: the syntax pass, the indenter and the compiler agree on
// every source.
//
// The syntax pass and the indenter walk the same grammar; for any input
// they must accept the same sources and stop at the same error, of the same
// number, at the same line and column. All three write Fcompil.klq, the
// numbered source with the error block under the line it stops at and the
// arrow at its column: past their titles, the listings of the syntax pass
// and the indenter must be identical, and so must the compiler's wherever
// it stops on a lexical or syntax error (it may stop earlier, on a semantic
// one), and it never finds one in a source the syntax pass accepts.
//
// Three differences are meant, all because the indenter's text replaces the
// source and must lose nothing of it: a '$' with more than blanks after it
// ends the source for the passes, and a character the arranged text could
// not hold (indent/unwritable.h) is only read by them, where the indenter
// refuses both; and a line that fills the line buffer, which the passes
// refuse once its end blank is added, the indenter takes whole. Sources
// holding any of them are left out.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "compiler/compile_driver.h"
#include "compiler/compiler_state.h"
#include "console/files.h"
#include "console/text_file.h"
#include "fuzz_support.h"
#include "indent/indent_scanner.h"
#include "indent/layout.h"
#include "indent/layout_parser.h"
#include "indent/unwritable.h"
#include "indent/work_file.h"
#include "lexer/pass_window.h"
#include "lexer/scanner.h"
#include "lexer/source_listing.h"
#include "parser/large_stack.h"
#include "syntax_pass.h"

namespace {

constexpr const char* kSource = "prog.Alg";
constexpr std::uint8_t kStep = 3;

// The indenter as kelfmt runs it, but leaving the source as it is.
void indentPass(const std::string& raw) {
    lexer::drawPassWindow(" Indentation en cours...", kSource);
    lexer::PassFiles files;
    if (!files.source.open(kSource)) fuzz::fault("the source cannot be opened");
    console::TextOutput work;
    if (!work.create(indent::workFilePath(kSource))) fuzz::fault("Res.pas cannot be created");
    files.passListing = &work;
    files.fcompil.create(lexer::kIndenterTitle);
    indent::Layout layout(work, kStep);
    indent::IndentScanner scanner(files, layout, false, indent::unwritableColumns(raw));
    indent::LayoutParser layoutParser(scanner, layout);
    parser::runWithLargeStack([&layoutParser] {
        layoutParser.readFirstToken();
        layoutParser.parseProgram();
    });
    files.closeAll();
    lexer::result(lexer::kSuccess);
}

// Fcompil.klq without its title line, and Erreur.klq.
struct Outcome {
    std::string listing, result;
    // The listing stops on a lexical or syntax error: its heading starts a
    // line (a source line starts with its number).
    bool syntaxOrLexical() const {
        return listing.find("\n >>> Erreur syntaxique") != std::string::npos ||
               listing.find("\n >>> Erreur Lexicale") != std::string::npos;
    }
};

Outcome outcome() {
    const std::string listing = fuzz::readFile("Fcompil.klq");
    const std::size_t title = listing.find('\n');
    return {title == std::string::npos ? std::string() : listing.substr(title + 1), fuzz::readFile("Erreur.klq")};
}

// A '$' followed by anything but blanks, '$' and line ends.
bool cutByAnEndMarker(std::string_view source) {
    const std::size_t marker = source.find('$');
    return marker != std::string_view::npos &&
           source.find_first_not_of(" \t$\r\n", marker) != std::string_view::npos;
}

// A line of more characters than the passes take with their end blank
// (counted in bytes: more than enough).
bool fillsTheLineBuffer(std::string_view source) {
    constexpr std::size_t kLongest = lexer::kMaxAcceptedLine - 2;
    for (std::size_t start = 0; start <= source.size();) {
        const std::size_t end = std::min(source.find('\n', start), source.size());
        if (end - start > kLongest) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::prepareProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (cutByAnEndMarker(bytes) || fillsTheLineBuffer(bytes) || !indent::unwritableColumns(bytes).empty()) return 0;
    fuzz::freshRun(kSource, data, size);
    fuzz::runPass([] { fuzz::syntaxPass(kSource); });
    const Outcome parsed = outcome();
    std::string raw;
    if (!console::readWholeFile(kSource, raw)) fuzz::fault("the source cannot be read");
    for (const char* stale : {"Erreur.klq", "Fcompil.klq"}) std::remove(stale);
    fuzz::runPass([&raw] { indentPass(raw); });
    const Outcome indented = outcome();
    if (parsed.result != indented.result) fuzz::fault("one pass accepts the source, the other refuses it");
    if (parsed.listing != indented.listing) fuzz::fault("the passes stop at different errors or places");
    for (const char* stale : {"Erreur.klq", "Fcompil.klq"}) std::remove(stale);
    compiler::CompilerState state;
    bool errorFlag = true;
    fuzz::runPass([&state, &errorFlag] { compiler::compileProgram(kSource, errorFlag, state); });
    const Outcome compiled = outcome();
    if (compiled.syntaxOrLexical() && compiled.listing != parsed.listing)
        fuzz::fault("the compiler stops at another lexical or syntax error than the syntax pass");
    if (parsed.result == "1" && compiled.syntaxOrLexical()) fuzz::fault("the compiler refuses the syntax of a source the syntax pass accepts");
    return 0;
}
