// Watching a run while it executes: a stop asked for, and a window that
// shows the run is alive.
//
// The dispatch loop reads one flag per quadruple (console::attentionRaised)
// and calls serviceAttention when it is up. The flag is raised by a stop
// request (Ctrl-C, SIGINT, SIGTERM, SIGHUP) and, on a terminal, by a ticker
// thread a few times a second; the ticker only raises the flag, everything
// else (reading the keys, drawing) happens on the run's own thread, between
// two quadruples. So an endless loop is seen running and stopped at once,
// and a run that is not watched costs one load and one branch per quadruple.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "interp/execution.h"

namespace interp {

// The ticker of a run on a terminal (nothing on a console that shows no
// progress); stopped when the watch ends.
class RunWatch {
public:
    explicit RunWatch(RunConsole& console);
    ~RunWatch();
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

private:
    void tick();

    std::thread ticker_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool ending_ = false;
};

// Between two quadruples, once attention was raised: looks at the keys,
// stops the run when a stop is pending, and shows the progress.
void serviceAttention(Execution& x);

// Stops the run at `line` for the stop that is pending (acknowledged, so
// the result line may wait for Enter after Ctrl-C).
[[noreturn]] void raiseStopRequested(int line);

}  // namespace interp
