// Every way a run stops before its end, and the texts it shows.
//
// The operations throw RunStop where they find the fault; the driver
// (run_driver.h) catches it in one place, shows its text in the execution
// window, closes the output files with everything written so far and
// records the outcome. Numbered run-time errors keep the numbers and
// messages the students know; the few stops the old system did not have
// (an operation not available yet, unreadable module tables, a reference
// outside the heap, a stop asked for, a trace grown past its limit, a full
// disk) use the same heading with a message of their own.
#pragma once

#include <string>
#include <string_view>

#include "interp/output_file.h"
#include "interp/run_console.h"

namespace interp {

// The numbered run-time errors.
enum RuntimeErrorCode : int {
    kErrNilPointer = 1,
    kErrEndOfNumbers = 2,
    kErrEndOfCharacters = 3,
    kErrIndexOutOfBounds = 5,
    kErrTypeMismatch = 6,
    kErrNoSuchModule = 7,
    kErrParameterCount = 8,
    kErrDivisionByZero = 9,
    kErrMemoryShortage = 11,
    kErrUnsetValue = 12,
    kErrTooManyFiles = 13,
    kErrFileNotOpen = 14,
    kErrNoSuchPosition = 15,
    kErrStringIndex = 16,
};

enum class StopKind {
    RuntimeError,      // a numbered error at a source line
    ReadError,         // a wrong answer to LIRE (or no answer: end of input)
    UnknownOperation,  // a COP outside the dispatch table
    BadTables,         // a module table file missing or malformed at a reload
    BadMemory,         // a reference outside the heap
    FileError,         // a file that cannot be opened, read or written (data files, the outputs)
    Stopped,           // Ctrl-C, or a signal that ends programs
    TraceLimit,        // the trace would pass its limit
};

struct RunStop {
    StopKind kind = StopKind::RuntimeError;
    int code = 0;        // RuntimeError; for Stopped, 1 when the program is to end without waiting
    int line = 0;        // source line (NUM), for the kinds that show one
    std::string detail;  // the COP, the file and the cause (internal text), what stopped the run, the limit
};

[[noreturn]] void raiseRuntimeError(int code, int line);
[[noreturn]] void raiseReadError();
[[noreturn]] void raiseUnknownOperation(std::string_view cop);
[[noreturn]] void raiseBadTables(std::string_view detail, int line);
[[noreturn]] void raiseBadMemory(int line);
// `file` and `cause` are internal text.
[[noreturn]] void raiseFileError(std::string_view file, std::string_view cause, int line);
// The stop of a run that reached RunOptions::stepLimit (tests only).
[[noreturn]] void raiseStepLimit(int line);
// The stop for an output that could not be written or reached its limit.
RunStop outputStop(const OutputFailure& failure, int line);

// The message line of error `code`, UTF-8; empty for a code without one.
std::string_view runtimeMessage(int code);

// Shows the stop in the execution window: the heading with the line and
// the message, "Erreur dans une lecture", or "Opération Inconnue :".
void showStop(RunConsole& console, const RunStop& stop);

// What the window says of the stop, without its heading, as one plain line
// (UTF-8): "Division par zéro".
std::string stopMessage(const RunStop& stop);

}  // namespace interp
