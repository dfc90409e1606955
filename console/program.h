// The one place a program ends.
//
// The design stops a pass at its first error: the error routine writes its
// report, records the outcome and then the pass ends. Library code does not
// call exit (a test, or the interpreter after the compiler, may need to go
// on); it throws ProgramStop, which `runProgram` catches in main: it closes
// the terminal first, then prints the message, if any, on standard error,
// and returns the exit status.
//
// Exit statuses, the same for every program: 0 when the outcome is success,
// 1 when it is failure (an error in the source, a run-time error, an
// interrupted run, a limit reached), 2 when an input or output failure or a
// wrong option stops the program before an outcome. The result routine
// records the outcome here, so that no caller has to carry it to main.
#pragma once

#include <functional>
#include <string>

namespace console {

constexpr int kStatusSuccess = 0;
constexpr int kStatusFailure = 1;
constexpr int kStatusFileError = 2;

struct ProgramStop {
    int exitStatus = 0;
    std::string message;  // for standard error; empty for none
};

// A fatal input or output failure: "<program>: <file>: <cause>", status 2.
[[noreturn]] void fatalFileError(const std::string& file, int err);
[[noreturn]] void fatalFileError(const std::string& file, const std::string& cause);
// The normal end of a pass after its outcome was recorded: the status
// follows the outcome.
[[noreturn]] void stopProgram();

// The outcome of the pass, as recorded last (a pass that records success,
// then failure, ends with failure's status).
void recordOutcome(bool success);
// kStatusSuccess, or kStatusFailure once failure was recorded last.
int outcomeStatus();

// The name used in messages (set by runProgram from argv[0]'s last part).
const std::string& programName();

// Runs `body` and turns a ProgramStop into the exit status, after the
// terminal is closed. A body that returns 0 ends with the status of the
// recorded outcome.
int runProgram(int argc, char** argv, const std::function<int(int, char**)>& body);

// runProgram for the passes, which stop cleanly on Ctrl-C and on the
// signals that end a program (console/stop_request.h).
int runPass(int argc, char** argv, const std::function<int(int, char**)>& body);

}  // namespace console
