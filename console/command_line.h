// The command line every program shares: --help, --version, --batch for the
// passes, and -- to end the options (so that a file named "-x.Alg" can be
// given). An argument beginning with '-' is an option, but for "-" alone and
// a negative number.
//
// Each program describes itself once (Usage); the help adds what all the
// programs share: the common options, the screen file of runs without a
// terminal, the exit statuses. Help and version go to standard output and
// end the program with status 0, before any screen or file; an unknown
// option ends it with a short usage on standard error and status 2.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace console {

struct Usage {
    std::string_view operands;     // after the name and the options: "SOURCE"
    std::string_view description;  // what the program does (UTF-8, lines)
    std::string_view arguments;    // one line per operand
    std::string_view files;        // what it reads and writes
    std::string_view environment;  // the variables it honours, beside KELMAR_SCREEN
    bool batch = false;            // takes --batch
    bool outcome = true;           // records an outcome (the passes), rather than ending on a quit
    // A program with options of its own (each followed by its value, as
    // "-o DOSSIER"), its own help lines for them, its own exit statuses, and
    // no screen.
    std::span<const std::string_view> valueOptions = {};
    std::string_view options = {};   // help lines of those options
    std::string_view statuses = {};  // replaces the exit statuses of the passes or of the screen programs
    bool screen = true;              // draws a screen (KELMAR_SCREEN, KELMAR_HANDOFF apply)
};

struct CommandLine {
    bool batch = false;
    std::vector<std::string> operands;  // the arguments that are not options, in order
    std::vector<std::pair<std::string, std::string>> values;  // the value options given, in order
};

// Ends the program with status 2, the message and the short usage on
// standard error (a wrong operand or option value).
[[noreturn]] void usageError(const Usage& usage, const std::string& message);

// Reads argv against `usage`; --help, --version and an unknown option end
// the program from here (console::ProgramStop); --batch puts the terminal
// in batch mode (Terminal::setBatchMode).
CommandLine readCommandLine(int argc, char** argv, const Usage& usage);

// The whole help text and the version line (UTF-8), as printed.
std::string helpText(const std::string& program, const Usage& usage);
std::string versionText(const std::string& program);

}  // namespace console
