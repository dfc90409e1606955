// The buffer's moves, step by step as the viewer defines them.
//
// Reads go into a fresh vector first and the window changes only once they
// have succeeded, so a file that vanished under a window costs one message
// and no inconsistent view.
#include "shell/view_buffer.h"

#include <algorithm>
#include <vector>

namespace shell {

namespace {

// The window's slots refilled from `lines` (the rest emptied).
void fillSlots(ShellWindow& w, std::vector<std::string>&& lines) {
    // Always padding to the full slot count lets the slides take iterators at slot 50 without
    // checking the size; `count` alone tells which slots hold lines.
    lines.resize(kBufferSlots);
    w.lines = std::move(lines);
}

// Rounds up for a non-negative `a` and a positive `b`: 120 over 50 gives 169 / 50 = 3.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return (a + b - 1) / b; }

// Lines skipped before a buffer that is to hold line `line` near its end.
std::int64_t stretchStart(std::int64_t line) {
    return std::max<std::int64_t>(0, kSlideStep * (ceilDiv(line, kSlideStep) - 2));
}

}  // namespace

const std::string& ShellWindow::slot(int n) const {
    static const std::string kEmpty;
    // Slots count from 1. One outside the filled range yields a shared empty string, so the
    // returned reference is valid either way.
    if (n < 1 || n > count || n > static_cast<int>(lines.size())) return kEmpty;
    return lines[static_cast<std::size_t>(n - 1)];
}

int loadWindow(ShellWindow& w, const std::string& fileName, const std::string& path,
               const std::string& title, bool newBuffer) {
    if (newBuffer) w.zoomRect = kFullArea;
    w.fileName = fileName;
    w.title = title.substr(0, kNameWidth);
    w.lastRead = 0;
    w.top = w.leftCol = w.barRow = 1;
    w.lineNo = 1;
    w.source.reset(path);
    std::vector<std::string> lines;
    const LineSource::Reading r = w.source.read(1, kBufferSlots, lines);
    // On failure count and lastRead are both 0 and atEof is true, so the viewing keys' conditions
    // for a slide in either direction are false.
    w.count = r.error == 0 ? static_cast<int>(lines.size()) : 0;
    w.lastRead = w.count;
    w.atEof = r.error != 0 || r.atEof;
    fillSlots(w, r.error == 0 ? std::move(lines) : std::vector<std::string>{});
    return r.error;
}

int slideForward(ShellWindow& w) {
    std::vector<std::string> next;
    const LineSource::Reading r = w.source.read(w.lastRead + 1, kSlideStep, next);
    if (r.error != 0) return r.error;
    // Needs at least 50 filled slots, or the range would end before it begins.
    std::vector<std::string> lines(w.lines.begin() + kSlideStep, w.lines.begin() + std::min(w.count, kBufferSlots));
    lines.resize(kSlideStep);
    for (std::string& line : next) lines.push_back(std::move(line));
    w.count = static_cast<int>(lines.size());
    w.lastRead += static_cast<std::int64_t>(next.size());
    w.atEof = r.atEof;
    fillSlots(w, std::move(lines));
    // The same lines stay in view under new slot numbers: top 60 becomes 10. On entry top must be
    // above 50 to remain a valid slot.
    w.top -= kSlideStep;
    w.updateLineNo();
    return 0;
}

int slideBack(ShellWindow& w) {
    const std::int64_t skipped = w.lastRead - w.count - kSlideStep;
    std::vector<std::string> lines;
    const LineSource::Reading r = w.source.read(skipped + 1, kSlideStep, lines);
    if (r.error != 0) return r.error;
    const int read = static_cast<int>(lines.size());
    lines.resize(kSlideStep);
    lines.insert(lines.end(), w.lines.begin(), w.lines.begin() + kSlideStep);
    // Must come before count is overwritten, since it needs the old value: 150 - 100 + 50 = 100.
    w.lastRead = w.lastRead - w.count + kSlideStep;
    w.count = kSlideStep + read;
    w.atEof = r.atEof;
    fillSlots(w, std::move(lines));
    w.top += kSlideStep;
    w.updateLineNo();
    return 0;
}

int reloadStart(ShellWindow& w) {
    std::vector<std::string> lines;
    const LineSource::Reading r = w.source.read(1, kBufferSlots, lines);
    if (r.error != 0) return r.error;
    w.count = static_cast<int>(lines.size());
    w.lastRead = w.count;
    w.atEof = r.atEof;
    fillSlots(w, std::move(lines));
    w.top = w.barRow = 1;
    w.updateLineNo();
    return 0;
}

int reloadEnd(ShellWindow& w) {
    const LineSource::Counting total = w.source.countLines();
    if (total.error != 0) return total.error;
    const std::int64_t skipped = stretchStart(total.lines);
    std::vector<std::string> lines;
    const LineSource::Reading r = w.source.read(skipped + 1, kBufferSlots, lines);
    if (r.error != 0) return r.error;
    const int h = std::max(w.innerHeight(), 1);
    w.atEof = true;
    w.lastRead = total.lines;
    w.count = static_cast<int>(lines.size());
    fillSlots(w, std::move(lines));
    // With 70 lines in the buffer and h = 21, top is 21 * 3 = 63 and the bar goes to row 8, which
    // is slot 70, the last line. Fewer lines than h give top 1.
    w.top = std::max(h * (w.count / h), 1);
    w.barRow = std::min(w.count - w.top + 1, h);
    w.updateLineNo();
    return 0;
}

int moveToLine(ShellWindow& w, std::int64_t line) {
    // A line already in the buffer needs no read; the buffer covers lastRead - count + 1 to
    // lastRead.
    if (!(w.lastRead - w.count < line && line <= w.lastRead)) {
        const std::int64_t skipped = stretchStart(line);
        std::vector<std::string> lines;
        const LineSource::Reading r = w.source.read(skipped + 1, kBufferSlots, lines);
        if (r.error != 0) return r.error;
        w.count = static_cast<int>(lines.size());
        w.atEof = r.atEof;
        w.lastRead = skipped + w.count;
        fillSlots(w, std::move(lines));
    }
    const int h = std::max(w.innerHeight(), 1);
    const auto k = static_cast<int>(line - (w.lastRead - w.count));
    // Pages start at slots 1, h + 1, 2h + 1 and so on. Slot 70 with h = 21 gives top 64 and bar
    // row 7.
    w.top = h * ((k - 1) / h) + 1;
    w.barRow = k - w.top + 1;
    w.updateLineNo();
    // A page that runs past the buffer is filled by a slide. The slide lowers top by 50 and leaves
    // barRow alone, so the bar stays on the requested line.
    if (!w.atEof && w.count < w.top + h) return slideForward(w);
    return 0;
}

}  // namespace shell
