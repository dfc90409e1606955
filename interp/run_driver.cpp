// The run from its files to its outcome.
#include "interp/run_driver.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "console/encoding.h"
#include "console/program.h"
#include "console/terminal.h"
#include "lexer/pass_window.h"
#include "interp/run_stop.h"

namespace interp {

namespace {

void createOutput(OutputFile& file, const char* name) {
    if (!file.create(name)) console::fatalFileError(name, errno);
}

void closeOutputs(Execution& x) {
    x.results.close();
    x.traceFile.close();
}

RunOutcome stop(Execution& x, const RunStop& s) {
    showStop(x.console, s);
    closeOutputs(x);
    return RunOutcome::Failure;
}

}  // namespace

RunOptions runOptionsFromEnvironment() {
    RunOptions options;
    if (const char* heap = std::getenv("KELMAR_HEAP")) {
        std::size_t bytes = 0;
        const char* end = heap + std::strlen(heap);
        auto [ptr, ec] = std::from_chars(heap, end, bytes);
        if (ec == std::errc() && ptr == end && ptr != heap) options.heapSize = bytes;
    }
    options.seed = runSeed();
    return options;
}

void drawExecutionWindow() {
    lexer::frameWindow(console::toInternal(" Exécution en cours..."), 18, 5, 70, 20, 15, 4, 11);
    console::Terminal& terminal = console::Terminal::open();
    terminal.screen().window(19, 8, 69, 19);
    terminal.presentLazily();
}

RunOutcome executeProgram(compiler::CompilerState& compiled, RunConsole& console, const RunOptions& options,
                          void (*openWindow)()) {
    Execution x(compiled, console, options);
    createOutput(x.traceFile, kTraceFile);
    if (openWindow != nullptr) openWindow();
    createOutput(x.results, kResultsFile);
    try {
        try {
            startExecution(x);
            runLoop(x);
        } catch (const MemoryFault&) {
            raiseBadMemory(x.line);
        }
        endExecution(x);
        return RunOutcome::Success;
    } catch (const RunStop& s) {
        return stop(x, s);
    }
}

}  // namespace interp
