// The ticker and the work done when the run's attention is raised.
#include "interp/run_watch.h"

#include <chrono>

#include "console/stop_request.h"
#include "interp/run_stop.h"

namespace interp {

namespace {

// Often enough for a stop key to be seen within about 100 ms and the
// window to be redrawn at least five times a second.
constexpr auto kTickInterval = std::chrono::milliseconds(50);

}  // namespace

RunWatch::RunWatch(RunConsole& console) {
    if (console.showsProgress()) ticker_ = std::thread([this] { tick(); });
}

RunWatch::~RunWatch() {
    if (!ticker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    ticker_.join();
}

void RunWatch::tick() {
    std::unique_lock lock(mutex_);
    while (!changed_.wait_for(lock, kTickInterval, [this] { return ending_; })) console::raiseAttention();
}

void serviceAttention(Execution& x) {
    console::clearAttention();
    x.console.lookForStopKeys();
    if (console::pendingStop() != console::StopRequest::None) raiseStopRequested(x.line);
    x.console.showProgress(x.line, x.steps);
}

void raiseStopRequested(int line) {
    const bool ending = console::pendingStop() == console::StopRequest::Terminate;
    RunStop stop{StopKind::Stopped, ending ? 1 : 0, line, std::string(console::stopCause())};
    console::acknowledgeStop();
    throw stop;
}

}  // namespace interp
