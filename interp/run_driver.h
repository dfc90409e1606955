// Running a compiled program: the one entry of the interpreter.
//
// executeProgram does what kelrun does once the compiler has succeeded:
// it rewrites finte.klq, opens the execution window, rewrites
// Resultats.klq, gives the constants their cells, allocates the main zdd,
// runs the quadruples and, at a normal end, releases the main zdd and
// deletes the module table files. Every way the run stops (a run-time
// error, a wrong answer to LIRE, an operation outside the dispatch table,
// Ctrl-C or a signal, the trace's limit, a full disk) shows its message in
// the window and closes both files with everything written so far, the
// program's output first. It returns the outcome; recording it (the result
// routine, which waits for Enter) is the caller's, so that the
// interpreter can run without a terminal.
#pragma once

#include "compiler/compiler_state.h"
#include "interp/execution.h"
#include "interp/run_console.h"

namespace interp {

enum class RunOutcome { Success, Failure };

// KELMAR_HEAP (bytes of the heap), KELMAR_SEED (the random seed) and
// KELMAR_TRACE_MAX (bytes of the trace, 0 for no limit), or their
// defaults: 512 KiB, the time of day and kDefaultTraceLimit.
RunOptions runOptionsFromEnvironment();
// KELMAR_REPLAY=0: the run leaves no record to replay (finte.klx).
bool replayDisabled();

// `openWindow`, when given, draws the execution window; it is called
// between the creation of finte.klq and that of Resultats.klq, as the run
// always did it.
RunOutcome executeProgram(compiler::CompilerState& compiled, RunConsole& console, const RunOptions& options,
                          void (*openWindow)() = nullptr);

// The execution window: the pass window's frame drawn again with the
// title " Exécution en cours...", its text area (screen columns 19 to 69,
// rows 8 to 19) made the current window.
void drawExecutionWindow();

}  // namespace interp
