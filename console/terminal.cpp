// The life of the process's one terminal: choosing the mode, opening,
// closing on every way out.
//
// close() runs from runProgram, from atexit and from the terminate handler;
// a fatal signal cannot run it (nothing it does is async-signal-safe), so
// the signal handler only replays what was prepared for that case: the
// saved terminal modes and the terminal's reset strings, then the signal's
// default action.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "console/temporary_files.h"
#include "console/terminal_internal.h"

namespace console {

namespace {

std::unique_ptr<Terminal> gTerminal;
bool gClosed = false;
bool gBatch = false;
std::optional<std::string> gHandBackPath;  // the parent's image file, when we were handed one

constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Read by the signal handler: filled before it is armed.
struct SignalRestore {
    termios modes;
    char bytes[512];
    std::size_t length;
};
SignalRestore gRestore;
volatile sig_atomic_t gRestoreArmed = 0;

extern "C" void onFatalSignal(int sig) {
    detail::restoreTerminalFromSignal();
    detail::removeKeptFiles();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

// Catches the fatal signals that still have their default action (one
// ignored by whoever started us stays ignored).
void installSignalHandlers() {
    for (int sig : kFatalSignals) {
        struct sigaction current {};
        if (::sigaction(sig, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(sig, &action, nullptr);
    }
}

void closeAtExit() { Terminal::close(); }

std::terminate_handler gPreviousTerminate = nullptr;
void closeOnTerminate() {
    Terminal::close();
    if (gPreviousTerminate != nullptr) gPreviousTerminate();
    std::abort();
}

}  // namespace

namespace detail {

void restoreTerminalFromSignal() {
    if (!gRestoreArmed) return;
    gRestoreArmed = 0;
    if (::write(STDOUT_FILENO, gRestore.bytes, gRestore.length) < 0) {
    }
    ::tcsetattr(STDIN_FILENO, TCSANOW, &gRestore.modes);
}

void armSignalRestore(const termios& modes, std::string_view resetBytes) {
    gRestoreArmed = 0;
    gRestore.modes = modes;
    gRestore.length = std::min(resetBytes.size(), sizeof gRestore.bytes);
    std::memcpy(gRestore.bytes, resetBytes.data(), gRestore.length);
    gRestoreArmed = 1;
}

void disarmSignalRestore() { gRestoreArmed = 0; }

}  // namespace detail

Terminal& Terminal::open() {
    if (gTerminal) return *gTerminal;
    installSignalHandlers();
    if (!gBatch && ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) gTerminal = detail::makeInteractiveTerminal();
    if (!gTerminal) gTerminal = detail::makeHeadlessTerminal();
    gHandBackPath = detail::loadHandOff(gTerminal->screen_);
    std::atexit(closeAtExit);
    gPreviousTerminate = std::set_terminate(closeOnTerminate);
    return *gTerminal;
}

Terminal* Terminal::current() { return gTerminal.get(); }

void Terminal::setBatchMode() { gBatch = true; }

bool Terminal::batchMode() { return gBatch; }

void Terminal::close() {
    if (!gTerminal || gClosed) return;
    gClosed = true;
    gTerminal->shutDown();
    detail::writeScreenDump(gTerminal->screen_);
    if (gHandBackPath) detail::handBack(gTerminal->screen_, *gHandBackPath);
}

void Terminal::waitForEnter() {
    if (gBatch) return;
    while (const auto key = readKey()) {
        if (*key == charKey(keys::kEnter)) return;
    }
}

}  // namespace console
