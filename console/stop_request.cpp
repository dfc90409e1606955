// Stop requests: what the signal handler records and how waits learn it.
//
// Everything the handler touches is a lock-free atomic or a write(2) to a
// non-blocking pipe, so it is safe at any moment, on any thread.
#include "console/stop_request.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "console/temporary_files.h"
#include "console/terminal_internal.h"

namespace console {

namespace {

struct StopSignal {
    int number;
    StopRequest request;
    const char* cause;
};

constexpr StopSignal kStopSignals[] = {
    {SIGINT, StopRequest::Interrupt, "SIGINT"},
    {SIGQUIT, StopRequest::Interrupt, "SIGQUIT"},
    {SIGTERM, StopRequest::Terminate, "SIGTERM"},
    {SIGHUP, StopRequest::Terminate, "SIGHUP"},
};

// Requests in a row that the program did not act on before it is ended at once.
constexpr int kUnheededLimit = 3;

std::atomic<int> gPending{static_cast<int>(StopRequest::None)};
std::atomic<const char*> gCause{""};
std::atomic<int> gUnheeded{0};
std::atomic<bool> gCatching{false};
int gWakePipe[2] = {-1, -1};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<const char*>::is_always_lock_free &&
              std::atomic<bool>::is_always_lock_free);

void wake() {
    if (gWakePipe[1] < 0) return;
    const char byte = 1;
    if (::write(gWakePipe[1], &byte, 1) < 0) {
        // The pipe is full: it is readable already.
    }
}

void drainWake() {
    if (gWakePipe[0] < 0) return;
    char drain[64];
    while (::read(gWakePipe[0], drain, sizeof drain) > 0) {
    }
}

extern "C" void onStopSignal(int sig) {
    const int saved = errno;
    for (const StopSignal& s : kStopSignals) {
        if (s.number != sig) continue;
        if (gUnheeded.fetch_add(1) + 1 >= kUnheededLimit) {
            detail::restoreTerminalFromSignal();
            detail::removeKeptFiles();
            ::signal(sig, SIG_DFL);
            ::raise(sig);
        }
        requestStop(s.request, s.cause);
    }
    errno = saved;
}

}  // namespace

void catchStopRequests() {
    if (gCatching.exchange(true)) return;
    if (::pipe2(gWakePipe, O_CLOEXEC | O_NONBLOCK) != 0) gWakePipe[0] = gWakePipe[1] = -1;
    for (const StopSignal& s : kStopSignals) {
        struct sigaction current {};
        if (::sigaction(s.number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = onStopSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        ::sigaction(s.number, &action, nullptr);
    }
}

bool catchingStopRequests() { return gCatching.load(); }

void requestStop(StopRequest request, const char* cause) {
    // A Terminate is never turned back into an Interrupt.
    int expected = gPending.load();
    while (expected != static_cast<int>(StopRequest::Terminate) &&
           !gPending.compare_exchange_weak(expected, static_cast<int>(request))) {
    }
    if (expected != static_cast<int>(StopRequest::Terminate)) gCause.store(cause);
    raiseAttention();
    wake();
}

StopRequest pendingStop() { return static_cast<StopRequest>(gPending.load()); }

std::string_view stopCause() { return gCause.load(); }

void acknowledgeStop() {
    gUnheeded.store(0);
    int expected = static_cast<int>(StopRequest::Interrupt);
    gPending.compare_exchange_strong(expected, static_cast<int>(StopRequest::None));
    if (pendingStop() == StopRequest::None) drainWake();
}

int stopWakeDescriptor() { return gWakePipe[0]; }

}  // namespace console
