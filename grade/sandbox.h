// Running one pass on a student's program, fenced in.
//
// The child is started without a shell, in a folder of its own, in a new
// process group, with its standard input from a file (the LIRE answers) or
// empty, its standard output thrown away (the output is Resultats.klq) and
// its standard error kept in a file of that folder. Limits: processor time
// (the kernel stops the child), the size of every file it writes (past it a
// write fails, which the pass reports as a file too large), its memory, no
// core dump, and a wall-clock time beyond which it is killed, for a child
// that would wait rather than compute. Many sandboxes run at once, one per
// grading thread; a stop asked for (Ctrl-C, console/stop_request.h) kills
// them all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace grade {

struct Limits {
    int cpuSeconds = 10;                              // processor time of one run
    std::uint64_t traceBytes = std::uint64_t{64} << 20;   // KELMAR_TRACE_MAX of a run
    std::uint64_t fileBytes = std::uint64_t{256} << 20;   // any file a run writes
    std::uint64_t memoryBytes = std::uint64_t{1} << 30;   // the address space of a run
    int wallSeconds() const { return 2 * cpuSeconds + 5; }
};

struct SandboxRun {
    bool started = false;
    std::string startError;   // why it could not start (French)
    int exitStatus = -1;      // when it ended by itself
    int signal = 0;           // the signal that ended it
    bool wallTimeout = false; // killed after Limits::wallSeconds
    bool stopped = false;     // killed because grading was stopped
    double cpuSeconds = 0;    // its processor time, user and system
    std::string errorOutput;  // the first part of its standard error
};

// Makes the file size signal ignored by this program, and so by every
// child (an ignored signal stays ignored across exec): past the file size
// limit a write then fails with EFBIG, which the passes report, instead of
// killing them without a word. The broken pipe signal is ignored here only
// (children get it back at its default): progress lines sent to a reader
// that went away (kelgrade ... | head) are lost, not the grading, its
// reports or the clean-up of its runs. Called once, before any sandbox runs.
void ignoreWriteSignals();

// Runs `program` (a path) with `args` in `folder`; `input` is the file its
// standard input comes from ("" for none); `environment` entries
// ("NAME=value") are added to the inherited environment.
SandboxRun runInSandbox(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                        const std::string& input, const std::vector<std::string>& environment, const Limits& limits);

}  // namespace grade
