// The compile driver: window, files, compilation, result.
#include "compiler/compile_driver.h"

#include <cerrno>

#include "compiler/parser.h"
#include "compiler/semantic_errors.h"
#include "console/encoding.h"
#include "console/files.h"
#include "console/program.h"
#include "console/terminal.h"
#include "lexer/pass_window.h"
#include "lexer/source_listing.h"
#include "parser/large_stack.h"

namespace compiler {

namespace {

constexpr int kModuleFieldWidth = 26;

// The module being compiled, at (25, 9) of the pass window.
void showModuleInWindow(std::string_view name) {
    // The field is blanked before the name is written, otherwise a short name would leave the tail
    // of a longer one behind it.
    console::Terminal& terminal = console::Terminal::open();
    console::Screen& s = terminal.screen();
    s.gotoXY(25, 9);
    s.write(std::string(kModuleFieldWidth, ' '));
    s.gotoXY(25, 9);
    s.write(name);
    terminal.presentLazily();
}

}  // namespace

void compileSource(lexer::Scanner& scanner, CompilerState& state, console::TextOutput* listing,
                   const std::function<void(std::string_view)>& showModule) {
    // Resetting the state would also wipe the folder for the module files, which the caller chose,
    // so it is carried across the reset.
    std::string directory = std::move(state.moduleFileDirectory);
    state = CompilerState();
    state.moduleFileDirectory = std::move(directory);
    // Zero means that no module came before: nothing is dumped and the main module gets a new
    // table set, which has to exist before the parser declares anything.
    state.startModuleTables(0);
    scanner.nextToken(false);
    Parser parser(scanner, state, listing, showModule);
    parser.compileProgram();
}

void compileProgram(const std::string& sourceName, bool& errorFlag, CompilerState& state) {
    lexer::drawPassWindow(" Compilation en cours...", console::toInternal(sourceName));
    errorFlag = true;
    lexer::PassFiles files;
    console::TextOutput listing;
    files.passListing = &listing;
    files.openSource(sourceName);
    if (!listing.create(kListingFile)) console::fatalFileError(kListingFile, errno);
    files.fcompil.create(lexer::kCompilerTitle);
    lexer::Scanner scanner(files);
    // The semantic fault is caught inside the function that runs on the large stack, so it does
    // not have to cross runWithLargeStack. Reporting it ends the pass with ProgramStop, and the
    // lines after this call are reached only on success.
    parser::runWithLargeStack([&] {
        try {
            compileSource(scanner, state, &listing, showModuleInWindow);
        } catch (const SemanticFault& fault) {
            reportSemanticError(scanner, fault.number);
        }
    });
    errorFlag = false;
    // The listings are complete before the outcome is recorded.
    files.closeAll();
    lexer::result(lexer::kSuccess);
}

}  // namespace compiler
