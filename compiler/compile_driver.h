// The compiler core's entry points.
//
// compileProgram is what kelcheck and kelrun call: it draws the progress
// window, opens the files, compiles the whole source, reports success and
// returns with the tables in `state`, ready for the interpreter. Every
// error ends the pass from inside (console::ProgramStop), after its block
// has been written into Fcompil.klq and failure recorded in Erreur.klq.
//
// What the interpreter finds in `state` after a successful compilation:
// the main module's tables in modules[1].tables, the tables of the module
// compiled last in modules[resident].tables (resident is 1 when there is
// no action or function), the module records 2..moduleCount with their
// names, function types and data-zone lengths, and the two constants lists;
// every other module's tables are in its file moduleTableFileName(k),
// read back with readModuleTableFile (module_file.h).
//
// compileSource is the core without window, files or result: it compiles
// from a scanner whose files are open, throwing SemanticFault on a
// semantic error, on the caller's stack (compileProgram gives the parse a
// large one). Benchmarks and tests drive it directly.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "compiler/compiler_state.h"
#include "console/text_file.h"
#include "lexer/scanner.h"

namespace compiler {

constexpr const char* kListingFile = "fsem.klq";

// `errorFlag` is true until compilation has succeeded; a caller never sees
// it true on return, since every error ends the pass.
void compileProgram(const std::string& sourceName, bool& errorFlag, CompilerState& state);

// Initialises `state`, reads the first token and compiles the program.
// `listing` receives the module listings (null for none); `showModule` is
// told the name of each module whose definition starts.
void compileSource(lexer::Scanner& scanner, CompilerState& state, console::TextOutput* listing,
                   const std::function<void(std::string_view)>& showModule = {});

}  // namespace compiler
