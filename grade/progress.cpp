// The progress bar and the plain progress lines.
#include "grade/progress.h"

#include <chrono>

namespace grade {

namespace {

// Shows grading progress from counters shared by the grading threads. advance and submissionDone
// update them under the mutex, then call drawBar, which takes no lock itself and must be called
// with it held.
constexpr int kBarWidth = 30;
constexpr long long kRedrawMs = 100;  // the terminal need not be redrawn for every run

// A steady clock, so changing the system time cannot upset the redraw interval.
long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Progress::Progress(std::FILE* out, bool terminal, int submissions, int units)
    : out_(out), terminal_(terminal), submissions_(submissions), units_(units) {}

void Progress::advance(int units, int dropped) {
    const std::lock_guard lock(mutex_);
    done_ += units;
    units_ -= dropped;
    drawBar();
}

void Progress::submissionDone(const Submission& s) {
    const std::lock_guard lock(mutex_);
    ++graded_;
    if (terminal_) {
        drawBar();
        return;
    }
    std::fprintf(out_, "kelgrade: %s : %s, %d/%d\n", s.name.c_str(), std::string(verdictWord(s.verdict)).c_str(), s.passed,
                 s.total);
    std::fflush(out_);
}

void Progress::drawBar() {
    if (!terminal_) return;
    const long long now = nowMs();
    // The last submission skips the delay, so the final count is shown; this needs graded_ raised
    // before the call.
    if (now - lastDrawMs_ < kRedrawMs && graded_ < submissions_) return;
    lastDrawMs_ = now;
    // 45 of 120 units gives 37 %, then 30 * 37 / 100 = 11 marks. With no units left it shows 100
    // instead of dividing by zero.
    const int share = units_ > 0 ? static_cast<int>(100LL * done_ / units_) : 100;
    std::string bar(static_cast<std::size_t>(kBarWidth * share / 100), '#');
    bar.resize(kBarWidth, '.');
    std::fprintf(out_, "\r[%s] %3d %%  %d/%d copies", bar.c_str(), share, graded_, submissions_);
    std::fflush(out_);
}

void Progress::finish() {
    const std::lock_guard lock(mutex_);
    // Overwrites the bar with 70 spaces, then returns to the line's start.
    if (terminal_) std::fprintf(out_, "\r%*s\r", kBarWidth + 40, "");
    std::fflush(out_);
}

}  // namespace grade
