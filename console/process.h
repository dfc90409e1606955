// Starting child programs.
//
// A child is looked for in the current directory, then in the directory of
// the running program, then in PATH. It is started with an argument vector,
// never through a shell, so no file name can inject a command.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace console {

// The directory of the running program, with a final '/'.
std::string programDirectory();

// The data files a program looks for beside itself when installed: the
// installed data folder (share/kelmar-q beside bin/), then the source tree's
// data/ for a program of the build of that tree (its programs, tests,
// benches), never for an installed one. Each with a final '/'.
std::vector<std::string> dataDirectories();

// Where the program `name` would be started from, or nullopt.
std::optional<std::string> findProgram(const std::string& name);

// The environment of a child: ours, with `extra` entries replacing ours of
// the same name.
std::vector<std::string> childEnvironment(const std::vector<std::string>& extra);
// The argv/envp form of `strings`, ending with a null pointer; valid while
// `strings` is unchanged.
std::vector<char*> pointersTo(std::vector<std::string>& strings);

struct ChildOutcome {
    bool started = false;   // false: it could not be started (see `err`, `error`)
    int exitStatus = -1;    // its exit status when it ended normally
    int signal = 0;         // the signal that ended it, if any
    int err = 0;            // the errno it could not start with (ENOENT: not found)
    std::string error;      // French reason it could not start
    std::string errorOutput;  // the end of what it wrote on standard error, when captured
};

// What becomes of a child's standard error: the parent's, or kept (in
// memory, so that a full disk cannot lose it) for the parent to show.
enum class ChildErrors { Inherited, Captured };

// The most of a child's standard error kept when it is captured: its end.
constexpr std::size_t kCapturedErrorBytes = 4096;

// "SIGKILL", "SIGSEGV" ..., or "le signal N" for one without a name here.
std::string signalName(int sig);

// Finds, starts and waits for `name` with `args` (args[0] is not included).
// The child inherits the standard streams and the environment; `extraEnv`
// entries ("NAME=value") are added to it.
ChildOutcome runChild(const std::string& name, const std::vector<std::string>& args,
                      const std::vector<std::string>& extraEnv = {}, ChildErrors errors = ChildErrors::Inherited);

}  // namespace console
