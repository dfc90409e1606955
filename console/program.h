// The one place a program ends.
//
// The design stops a pass at its first error: the error routine writes its
// report, records the outcome and then the pass ends. Library code does not
// call exit (a test, or the interpreter after the compiler, may need to go
// on); it throws ProgramStop, which `runProgram` catches in main: it closes
// the terminal first, then prints the message, if any, on standard error,
// and returns the exit status.
#pragma once

#include <functional>
#include <string>

namespace console {

struct ProgramStop {
    int exitStatus = 0;
    std::string message;  // for standard error; empty for none
};

// A fatal input or output failure: "<program>: <file>: <cause>", status 2.
[[noreturn]] void fatalFileError(const std::string& file, int err);
[[noreturn]] void fatalFileError(const std::string& file, const std::string& cause);
// The normal end of a pass after its outcome was recorded.
[[noreturn]] void stopProgram();

// The name used in messages (set by runProgram from argv[0]'s last part).
const std::string& programName();

// Runs `body` and turns a ProgramStop into the exit status, after the
// terminal is closed.
int runProgram(int argc, char** argv, const std::function<int(int, char**)>& body);

}  // namespace console
