// Times the shell's viewer on a huge memory-image trace: every viewing key
// on a window showing a file of about 500 MB, after the first End has read
// the file once (target: under 50 ms per key); then the two keys that read
// the whole file beside the system's tools on the same file, each the best
// of three runs with the file in the page cache: the first End beside
// `wc -l` (target: within 1.5 times) and a search for a word found only on
// the last line beside `grep -cF` (target: within 1.2 times).
//
//   viewer_bench [FILE [MEGABYTES]]
//
// The file is generated first when it does not exist (lines shaped like
// those of finte.klq); without FILE it is generated in a temporary folder
// and removed afterwards. The shell's own window code runs on an in-memory
// screen; only the keys are timed, drawing included.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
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

double bestOfThree(const std::function<void()>& action) {
    double best = millisecondsOf(action);
    for (int i = 0; i < 2; ++i) best = std::min(best, millisecondsOf(action));
    return best;
}

// Runs a program found in PATH, its output thrown away; false when it
// could not run or failed (grep -c fails when it counts nothing).
bool runTool(const std::vector<std::string>& args, bool countsZero = false) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const int err = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (err != 0 || ::waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && (WEXITSTATUS(status) == 0 || (countsZero && WEXITSTATUS(status) == 1));
}

// Prints one comparison; true when the ratio is within `target`.
bool compare(const char* what, double viewerMs, const char* tool, double toolMs, double target) {
    const double ratio = viewerMs / toolMs;
    const bool met = ratio <= target;
    std::printf("  %-28s %8.1f ms   %-22s %8.1f ms   ratio %5.2f (target %.1f)  %s\n", what, viewerMs, tool, toolMs,
                ratio, target, met ? "met" : "MISSED");
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    if (argc < 2) {
        const char* tmp = std::getenv("TMPDIR");
        std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/viewer_bench.XXXXXX";
        if (::mkdtemp(name.data()) == nullptr) {
            std::perror(name.c_str());
            return 2;
        }
        folder = name;
    }
    const std::string path = folder.empty() ? argv[1] : folder + "/finte.klq";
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

    // The keys that read the whole file, each on a window or search that
    // knows nothing of it yet, beside the tools.
    const double wcMs = bestOfThree([&] {
        if (!runTool({"wc", "-l", path})) std::fprintf(stderr, "wc -l failed\n");
    });
    const double grepMs = bestOfThree([&] {
        if (!runTool({"grep", "-cF", " FINAL ", path}, true)) std::fprintf(stderr, "grep -cF failed\n");
    });
    const double freshEndMs = bestOfThree([&] {
        shell::loadWindow(w, "finte.klq", path, "Image mémoire", true);
        shell::viewingKey(s, 2, console::keys::kEnd, shell::KeyBar::Main);
        if (w.lineNo != lines) std::fprintf(stderr, "the first End did not reach the last line\n");
    });
    const double freshSearchMs = bestOfThree([&] {
        shell::LineSource source;
        source.reset(path);
        const shell::LineSource::Finding found = source.find(1, " FINAL ");
        if (!found.found || found.line != lines) std::fprintf(stderr, "the search did not find the last line\n");
    });
    std::printf("beside the tools (best of 3, page cache warm):\n");
    ok = compare("first End", freshEndMs, "wc -l", wcMs, 1.5) && ok;
    ok = compare("search to the last line", freshSearchMs, "grep -cF ' FINAL '", grepMs, 1.2) && ok;
    if (!folder.empty()) {
        std::remove(path.c_str());
        ::rmdir(folder.c_str());
    }
    return ok ? 0 : 1;
}
