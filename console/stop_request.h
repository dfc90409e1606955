// Asking a pass to stop: Ctrl-C, Ctrl-\ and the signals that end a program.
//
// A pass must never be left running by a student's endless loop, and must
// never die half-way with its files open. Once a program catches stop
// requests, SIGINT and SIGQUIT (and the keys Ctrl-C and Ctrl-\, which a
// terminal in raw mode delivers as bytes) become an Interrupt, SIGTERM and
// SIGHUP a Terminate; the handler only records the request. The program
// notices it where it can stop cleanly (a line of the source read, a
// quadruple executed, a wait for a key), closes its files with what they
// hold, records failure and ends. After an Interrupt the result line still
// waits for Enter; after a Terminate nothing waits.
//
// `attention` is the one flag the interpreter's loop reads per quadruple:
// the handler raises it with the request, and a run's ticker raises it a
// few times a second to have the screen refreshed and the keys looked at.
//
// A program that does not react (a fault of ours) is not left unstoppable:
// the third request in a row, not acknowledged, ends the process at once
// with the terminal given back.
#pragma once

#include <atomic>
#include <string_view>

namespace console {

enum class StopRequest { None, Interrupt, Terminate };

// Makes the stop signals requests from now on (those ignored by whoever
// started the program stay ignored). Idempotent.
void catchStopRequests();
bool catchingStopRequests();

// Records a request (async-signal-safe). `cause` is a static text naming
// it: "Ctrl-C", "SIGTERM" ...
void requestStop(StopRequest request, const char* cause);

// The request not yet acted on: None, Interrupt or Terminate. A Terminate
// stays; an Interrupt is cleared by acknowledgeStop().
StopRequest pendingStop();
// The cause of the last request ("" if none).
std::string_view stopCause();
// The request that stopped the pass has been acted on: a wait for Enter may
// follow. A Terminate is never cleared.
void acknowledgeStop();

// Readable while a request is pending, for a wait on several descriptors;
// -1 when requests are not caught.
int stopWakeDescriptor();

namespace detail {
inline std::atomic<bool> gAttention{false};
}

// Raised by a request or by a ticker; cheap enough to read per quadruple.
inline bool attentionRaised() { return detail::gAttention.load(std::memory_order_relaxed); }
inline void raiseAttention() { detail::gAttention.store(true, std::memory_order_relaxed); }
inline void clearAttention() { detail::gAttention.store(false, std::memory_order_relaxed); }

}  // namespace console
