// Times the shell's viewer on a huge memory-image trace: every viewing key
// on a window showing a file of about 500 MB, after the first End has read
// the file once. The target is under 50 ms per key.
//
//   viewer_bench FILE [MEGABYTES]
//
// The file is generated first when it does not exist (lines shaped like
// those of finte.klq). The shell's own window code runs on an in-memory
// screen; only the keys are timed, drawing included.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "console/keys.h"
#include "console/screen.h"
#include "shell/search.h"
#include "shell/shell.h"
#include "shell/view_buffer.h"
#include "shell/viewing_keys.h"
#include "shell/window_drawing.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kTargetMs = 50.0;

class NoPlatform final : public shell::Platform {
public:
    std::optional<console::Key> readKey() override { return std::nullopt; }
    void pause(int) override {}
    shell::ChildRun runChild(const std::string&, const std::vector<std::string>&) override { return {}; }
    std::chrono::system_clock::time_point now() override { return std::chrono::system_clock::now(); }
};

// Lines like a memory-image trace, with a word to search near the end.
void generate(const std::string& path, long megabytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::perror(path.c_str());
        std::exit(1);
    }
    const long target = megabytes << 20;
    std::string block;
    long written = 0, quad = 0;
    while (written < target) {
        block.clear();
        for (int i = 0; i < 1000; ++i, ++quad) {
            const long a = 536 + (quad % 4000) * 8;
            block += "\n  --> Quadruplé  (+E   [" + std::to_string(quad % 150 + 1) + " TRUE]   [5 TRUE]   [7 TRUE] )\n\n";
            block += "Génération d'un entier d'adresse " + std::to_string(a) + "\n";
            block += "et de contenu " + std::to_string(quad % 32768) + "\n";
            block += "Zdd.@" + std::to_string(a + 4) + " : " + std::to_string(a) + "\n";
        }
        if (written + static_cast<long>(block.size()) >= target) block += "Dernier quadruplé : FINAL du programme\n";
        std::fwrite(block.data(), 1, block.size(), f);
        written += static_cast<long>(block.size());
    }
    std::fclose(f);
}

struct Timing {
    std::string key;
    double worstMs = 0, totalMs = 0;
    int runs = 0;
};

double millisecondsOf(const std::function<void()>& action) {
    const auto start = Clock::now();
    action();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: viewer_bench FILE [MEGABYTES]\n");
        return 2;
    }
    const std::string path = argv[1];
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) generate(path, argc > 2 ? std::atol(argv[2]) : 500);
    ::stat(path.c_str(), &st);

    console::Screen screen;
    NoPlatform platform;
    shell::Shell s(screen, platform);
    shell::ShellWindow& w = s.windows[2];
    double loadMs = millisecondsOf([&] { shell::loadWindow(w, "finte.klq", path, "Image mémoire", true); });
    w.rect = shell::AreaRect{45, 1, 79, 23};
    w.visible = true;
    s.state.currentWindow = 2;
    shell::drawWindow(s, 2, true);
    const double firstEndMs = millisecondsOf([&] { shell::viewingKey(s, 2, console::keys::kEnd, shell::KeyBar::Main); });
    const std::int64_t lines = w.lineNo;

    namespace k = console::keys;
    struct Step {
        const char* name;
        std::uint8_t scan;
        int times;
    };
    const Step steps[] = {
        {"Home", k::kHome, 5},      {"End", k::kEnd, 5},          {"Up (on the last lines)", k::kUp, 300},
        {"PgUp", k::kPgUp, 200},    {"Down", k::kDown, 300},      {"PgDn", k::kPgDn, 200},
        {"Right", k::kRight, 50},   {"Left", k::kLeft, 25},       {"Ctrl-Home", k::kCtrlHome, 1},
        {"Home", k::kHome, 1},      {"Down (from the top)", k::kDown, 300}, {"PgDn (from the top)", k::kPgDn, 200},
        {"End", k::kEnd, 1},
    };
    std::vector<Timing> timings;
    for (const Step& step : steps) {
        Timing t{step.name};
        for (int i = 0; i < step.times; ++i) {
            const double ms = millisecondsOf([&] { shell::viewingKey(s, 2, step.scan, shell::KeyBar::Main); });
            t.worstMs = std::max(t.worstMs, ms);
            t.totalMs += ms;
            ++t.runs;
        }
        timings.push_back(t);
    }
    const double middleMs = millisecondsOf([&] { shell::goToLine(s, 2, lines / 2); });
    const double searchMs = millisecondsOf([&] {
        w.lineNo = 1;
        const shell::LineSource::Finding found = w.source.find(1, " FINAL ");
        if (!found.found) std::fprintf(stderr, "the search found nothing\n");
        shell::goToLine(s, 2, found.line);
    });

    std::printf("viewer on %s: %.0f MB, %lld lines\n", path.c_str(), static_cast<double>(st.st_size) / (1 << 20),
                static_cast<long long>(lines));
    std::printf("  load (first 100 lines)        %8.2f ms\n", loadMs);
    std::printf("  first End (reads the file)    %8.2f ms   (not part of the target)\n", firstEndMs);
    bool ok = true;
    for (const Timing& t : timings) {
        const bool within = t.worstMs < kTargetMs;
        ok = ok && within;
        std::printf("  %-28s  worst %8.3f ms, mean %7.3f ms over %3d   %s\n", t.key.c_str(), t.worstMs,
                    t.totalMs / t.runs, t.runs, within ? "ok" : "TOO SLOW");
    }
    std::printf("  go to the middle line         %8.3f ms   %s\n", middleMs, middleMs < kTargetMs ? "ok" : "TOO SLOW");
    std::printf("  search a word on the last line %7.2f ms   (reads the whole file)\n", searchMs);
    return ok ? 0 : 1;
}
