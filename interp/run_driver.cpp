// The run from its files to its outcome.
#include "interp/run_driver.h"

#include <cerrno>
#include <cstdio>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "console/encoding.h"
#include "console/program.h"
#include "console/terminal.h"
#include "console/outcome_report.h"
#include "lexer/pass_window.h"
#include "interp/run_stop.h"
#include "interp/run_watch.h"

namespace interp {

namespace {

template <typename File>
void createOutput(File& file, const char* name) {
    if (!file.create(name)) console::fatalFileError(name, errno);
}

// After a stop the outcome is failure whatever happens here; a file that
// cannot be completed is still told, under the stop's own message. The
// program's output first: it has priority over the trace.
template <typename File>
void closeAfterStop(Execution& x, File& file) {
    try {
        file.close();
    } catch (const OutputFailure& failure) {
        showStop(x.console, outputStop(failure, x.line));
    }
}

// The record ends after the files it points into, whatever ended the run;
// throws OutputFailure when it could not be written.
void endRecord(Execution& x, const RunOptions& options) {
    if (options.heapAtStop != nullptr)
        options.heapAtStop->assign(x.heap.arena(), x.heap.arena() + x.heap.usedBytes());
    if (x.recorder != nullptr) x.recorder->finish(x);
}

RunOutcome stop(Execution& x, const RunStop& s, const RunOptions& options) {
    x.console.endProgress();
    showStop(x.console, s);
    const int line = s.line != 0 ? s.line : x.line;
    x.console.stopped(s, line);
    console::noteFailure(line, stopMessage(s));
    closeAfterStop(x, x.results);
    closeAfterStop(x, x.traceFile);
    try {
        endRecord(x, options);
    } catch (const OutputFailure& failure) {
        showStop(x.console, outputStop(failure, x.line));
    }
    return RunOutcome::Failure;
}

// KELMAR_TRACE_MAX: bytes, 0 for no limit; the default for anything else.
std::uint64_t traceLimitFromEnvironment() {
    const char* text = std::getenv("KELMAR_TRACE_MAX");
    if (text == nullptr) return kDefaultTraceLimit;
    std::uint64_t bytes = 0;
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, bytes);
    return ec == std::errc() && ptr == end && ptr != text ? bytes : kDefaultTraceLimit;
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
    options.traceLimit = traceLimitFromEnvironment();
    return options;
}

bool replayDisabled() {
    const char* text = std::getenv("KELMAR_REPLAY");
    return text != nullptr && std::strcmp(text, "0") == 0;
}

void drawExecutionWindow() {
    lexer::frameWindow(console::toInternal(" Exécution en cours..."), 18, 5, 70, 20, 15, 4, 11);
    console::Terminal& terminal = console::Terminal::open();
    terminal.screen().window(19, 8, 69, 19);
    terminal.presentLazily();
}

RunOutcome executeProgram(compiler::CompilerState& compiled, RunConsole& console, const RunOptions& options,
                          void (*openWindow)()) {
    RunRecorder recorder;  // outlives the heap that notes its writes into it
    Execution x(compiled, console, options);
    x.traceFile.setLimit(options.traceLimit);
    if (options.stepLimit != 0) x.stepLimit = options.stepLimit;
    // An earlier run's record must not outlive the trace it described.
    std::remove(kRecordFile);
    createOutput(x.traceFile, kTraceFile);
    if (openWindow != nullptr) openWindow();
    createOutput(x.results, kResultsFile);
    x.results.echoTo(options.echoOutput);
    RunWatch watch(console);
    try {
        try {
            startExecution(x);
            if (!options.recordSource.empty() && recorder.start(x, options.recordSource, options.recordEncoders)) x.recorder = &recorder;
            runLoop(x);
        } catch (const MemoryFault&) {
            raiseBadMemory(x.line);
        }
        console.endProgress();
        // The last step ends before the main zone is released.
        if (x.recorder != nullptr) x.recorder->endRun(x);
        endExecution(x);
        endRecord(x, options);
        return RunOutcome::Success;
    } catch (const RunStop& s) {
        return stop(x, s, options);
    } catch (const OutputFailure& failure) {
        return stop(x, outputStop(failure, x.line), options);
    }
}

}  // namespace interp
