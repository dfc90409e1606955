// Children are started by console::runChild after the screen has been
// handed over (suspendForChild), so a pass draws its window over the
// shell's screen and the shell gets the pass's last image back. Pauses are
// for someone looking at the screen: without a terminal they cost nothing.
#include "shell/terminal_platform.h"

#include <cerrno>
#include <thread>

#include "console/files.h"
#include "console/process.h"

namespace shell {

namespace {

// The errno values a child can fail to start with; runChild reports the
// cause in words, from which the number is found again.
constexpr int kStartErrors[] = {EACCES, ENOEXEC, ENOMEM, E2BIG, ENOENT, ENOTDIR, ETXTBSY, ELOOP, ENAMETOOLONG, EPERM};

int errnoOf(const std::string& cause) {
    for (int err : kStartErrors)
        if (console::describeErrno(err) == cause) return err;
    return EIO;
}

}  // namespace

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
    const console::ChildOutcome outcome = console::runChild(name, args);
    terminal_.resumeAfterChild();
    run.started = outcome.started;
    if (!outcome.started) run.error = errnoOf(outcome.error);
    return run;
}

}  // namespace shell
