// Times the replay of a recorded run: opening it, and each operation the
// view makes (a step, the next and the one before, the end and the start,
// the middle, searches to the far end). Targets: opening within 1 s, each
// operation within 50 ms, whatever the size of the run.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "replay/replay.h"

namespace {

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: replay_bench FOLDER LINE VARIABLE\n", stderr);
        return 2;
    }
    const int line = std::stoi(argv[2]);
    const std::string variable = argv[3];
    std::unique_ptr<replay::Replay> r;
    std::string error;
    const double open = millisecondsOf([&] { r = replay::Replay::open(argv[1], error); });
    if (!r) {
        std::fprintf(stderr, "replay_bench: %s\n", error.c_str());
        return 1;
    }
    const std::uint64_t n = r->steps();
    std::printf("%-36s %10.1f ms  (%llu steps)\n", "open", open, static_cast<unsigned long long>(n));
    double worst = 0;
    auto time = [&](const char* what, const std::function<void()>& work) {
        const double ms = millisecondsOf(work);
        worst = std::max(worst, ms);
        std::printf("%-36s %10.1f ms\n", what, ms);
    };
    time("at(1)", [&] { r->at(1); });
    time("at(2) (next)", [&] { r->at(2); });
    time("at(end)", [&] { r->at(n); });
    time("at(end - 1) (previous)", [&] { r->at(n - 1); });
    time("at(1) (back to the start)", [&] { r->at(1); });
    time("at(middle)", [&] { r->at(n / 2); });
    time("at(middle + 1)", [&] { r->at(n / 2 + 1); });
    time("at(middle - 1)", [&] { r->at(n / 2 - 1); });
    time("onLine(start -> far end, forward)", [&] { r->onLine(1, line, replay::Direction::Forward); });
    time("onLine(end -> start, backward)", [&] { r->onLine(n, line, replay::Direction::Backward); });
    time("changing(start -> far end, forward)", [&] { r->changing(1, variable, replay::Direction::Forward); });
    time("changing(end -> start, backward)", [&] { r->changing(n, variable, replay::Direction::Backward); });
    time("otherLine(middle)", [&] { r->otherLine(n / 2, replay::Direction::Forward); });
    std::printf("%-36s %10.1f ms\n", "slowest operation", worst);
    return open <= 1000 && worst <= 50 ? 0 : 1;
}
