// The stop of a pass on request.
#include "lexer/pass_stop.h"

#include <chrono>

#include "console/program.h"
#include "console/stop_request.h"
#include "console/terminal.h"
#include "lexer/pass_window.h"

namespace lexer {

namespace {

constexpr std::string_view kStopMessage = "Arrêt demandé par ";
constexpr auto kKeyLookInterval = std::chrono::milliseconds(40);

// Reading the keys costs system calls: once per interval, not per line.
void lookForStopKeysNowAndThen() {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point last{};
    const Clock::time_point now = Clock::now();
    if (now - last < kKeyLookInterval) return;
    last = now;
    console::Terminal::open().lookForStopKeys();
}

}  // namespace

std::string stopMessage() { return std::string(kStopMessage) + std::string(console::stopCause()); }

void stopIfRequested(PassFiles& files) {
    lookForStopKeysNowAndThen();
    if (console::pendingStop() != console::StopRequest::None) stopPass(&files);
}

void stopPass(PassFiles* files) {
    if (files != nullptr) files->closeAll();
    const std::string message = stopMessage();
    // Acted on: the result line may wait for Enter again (not after a
    // SIGTERM, which stays pending).
    console::acknowledgeStop();
    failWithMessage(message);
    console::stopProgram();
}

}  // namespace lexer
