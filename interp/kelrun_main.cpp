// kelrun, the execution pass: compiles a source with the compiler core
// and, when it compiles, runs its quadruples, leaving the memory-image
// trace in finte.klq and the program's output in Resultats.klq.
//
// The outcome is shown twice, as the system always did: once when
// compilation ends (by the compile driver) and once when execution ends.
// The exit status follows the last outcome (0 success, 1 failure), or is 2
// for a file that cannot be opened or written (console::fatalFileError).
#include <cstdio>

#include "compiler/compile_driver.h"
#include "console/program.h"
#include "console/stop_request.h"
#include "interp/run_driver.h"
#include "lexer/pass_stop.h"
#include "lexer/pass_window.h"

int main(int argc, char** argv) {
    return console::runPass(argc, argv, [](int count, char** args) {
        if (count < 2 || args[1][0] == '\0') {
            std::fputs("Programme exécuter sous KELMAR-Q\n", stdout);
            return 0;
        }
        compiler::CompilerState state;
        bool errorFlag = true;
        compiler::compileProgram(args[1], errorFlag, state);
        if (errorFlag) return 0;
        // Stopped at the compilation's result line: the run never starts.
        if (console::pendingStop() != console::StopRequest::None) lexer::stopPass(nullptr);
        lexer::presumeFailure();
        interp::TerminalRunConsole console;
        const interp::RunOutcome outcome = interp::executeProgram(
            state, console, interp::runOptionsFromEnvironment(), interp::drawExecutionWindow);
        lexer::result(outcome == interp::RunOutcome::Success ? lexer::kSuccess : lexer::kFailure);
        return 0;
    });
}
