// Children are started by console::runChild after the screen has been
// handed over (suspendForChild), so a pass draws its window over the
// shell's screen and the shell gets the pass's last image back, with their
// standard error kept, so the shell can show what went wrong, and with a
// file for the report of their outcome (console/outcome_report.h). Pauses are
// for someone looking at the screen: without a terminal they cost nothing.
#include "shell/terminal_platform.h"

#include <cerrno>
#include <thread>

#include "console/process.h"

namespace shell {

void TerminalPlatform::pause(int milliseconds) {
    if (terminal_.mode() != console::TerminalMode::Interactive) return;
    terminal_.present();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

ChildRun TerminalPlatform::runChild(const std::string& name, const std::vector<std::string>& args) {
    ChildRun run;
    if (!console::findProgram(name)) return run;
    run.found = true;
    terminal_.suspendForChild();
    // Its standard error is kept, to be shown on the error line: on the
    // terminal it would be drawn over at once.
    const console::OutcomeChannel channel;
    std::vector<std::string> env;
    if (!channel.environmentEntry().empty()) env.push_back(channel.environmentEntry());
    const console::ChildOutcome outcome = console::runChild(name, args, env, console::ChildErrors::Captured);
    terminal_.resumeAfterChild();
    run.report = channel.take();
    run.started = outcome.started;
    if (!outcome.started) run.error = outcome.err != 0 ? outcome.err : EIO;
    run.exitStatus = outcome.exitStatus;
    run.signal = outcome.signal;
    run.errorOutput = outcome.errorOutput;
    return run;
}

}  // namespace shell
