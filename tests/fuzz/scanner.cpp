// Fuzz target: the scanner of Q, driven as the lexical pass drives it.
//
// The input is a source file. The pass lists every token until the end of
// the source or the first lexical error; either way it must end through its
// result routine, with listings that are valid UTF-8 and every token text
// within the limits the listings are laid out for.
#include <cstdint>

#include "console/text_file.h"
#include "fuzz_support.h"
#include "lexer/pass_window.h"
#include "lexer/scanner.h"
#include "lexer/source_listing.h"

namespace {

constexpr const char* kSource = "prog.Alg";

void checkToken(const lexer::Token& token) {
    if (token.sem.size() > static_cast<std::size_t>(lexer::kMaxTokenText))
        fuzz::fault("a token text of " + std::to_string(token.sem.size()) + " characters");
    if (token.syn > lexer::TK_OUVRIR) fuzz::fault("a token class " + std::to_string(token.syn));
}

void lexicalPass() {
    console::TextOutput tokens;
    if (!tokens.create("fscan.klq")) fuzz::fault("fscan.klq cannot be created");
    lexer::drawPassWindow(" Analyse lexicale en cours...", kSource);
    lexer::PassFiles files;
    files.passListing = &tokens;
    if (!files.source.open(kSource)) fuzz::fault("the source cannot be opened");
    files.fcompil.create(lexer::kCompilerTitle);
    lexer::Scanner scanner(files);
    scanner.nextToken(true);
    while (scanner.token().syn != lexer::TK_FINSOURCE) {
        checkToken(scanner.token());
        tokens.writeLine(scanner.token().sem);
        scanner.nextToken(true);
    }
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
    fuzz::runPass(lexicalPass);
    fuzz::checkWorkFiles({kSource, "Fcompil.klq", "fscan.klq", "Erreur.klq"});
    return 0;
}
