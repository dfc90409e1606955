// One compile or one run: a fresh folder, a copy of the source, the pass in
// its sandbox, then what is worth keeping copied out.
#include "grade/grader.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <thread>

#include "console/files.h"
#include "grade/compare.h"
#include "grade/pass_end.h"
#include "grade/text_files.h"
#include "interp/run_files.h"

namespace grade {

namespace {

namespace fs = std::filesystem;

// The name of the source in the sandbox, and in the pass's messages.
constexpr const char* kCopy = "copie.Alg";
constexpr const char* kListing = "Fcompil.klq";
constexpr const char* kTables = "fsem.klq";
constexpr const char* kResults = interp::kResultsFile;
constexpr const char* kTrace = interp::kTraceFile;
constexpr const char* kSubmissionsFolder = "copies";

// The passes refuse a larger source.
constexpr std::size_t kMaxSource = std::size_t{16} << 20;
// What the reports hold of a text, and what a submission's folder keeps.
constexpr std::size_t kListingHeld = std::size_t{64} << 10;
constexpr std::size_t kOutputHeld = std::size_t{16} << 10;
constexpr std::size_t kResultsKept = std::size_t{4} << 20;
constexpr std::size_t kTraceKept = std::size_t{1} << 20;
constexpr std::size_t kListingKept = std::size_t{16} << 20;

// A sandbox's folder, removed with everything in it when done.
class WorkFolder {
public:
    explicit WorkFolder(const std::string& parent) {
        std::string pattern = parent + "/p-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        else error_ = errno;
    }
    ~WorkFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const char* name) const { return path_ + "/" + name; }
    int error() const { return error_; }

private:
    std::string path_;
    int error_ = 0;
};

std::vector<std::string> environmentFor(const Limits& limits) {
    // A fixed seed: a program that draws numbers draws as the solution did.
    // The shell's variables, if kelgrade was started from it, mean nothing
    // here; nobody replays a graded run step by step, so none is recorded.
    return {"KELMAR_TRACE_MAX=" + std::to_string(limits.traceBytes), "KELMAR_SEED=1", "KELMAR_OUTCOME=",
            "KELMAR_HANDOFF=", "KELMAR_SCREEN=", "KELMAR_REPLAY=0"};
}

std::uint64_t largestFile(const WorkFolder& w) {
    std::uint64_t largest = 0;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(w.path(), ec)) {
        const std::uintmax_t size = e.is_regular_file(ec) ? e.file_size(ec) : 0;
        if (!ec && size > largest) largest = size;
    }
    return largest;
}

// The folder a submission's kept files go to, made if needed.
std::string keptFolder(const Grading& g, const Submission& s, const std::string& sub = "") {
    std::string path = g.outputFolder + "/" + s.folder + (sub.empty() ? "" : "/" + sub);
    std::error_code ec;
    fs::create_directories(path, ec);
    return path;
}

// A copy of the source in the sandbox. An empty error when made.
std::string placeSource(const WorkFolder& w, const std::string& source, Verdict& verdict, std::string& text) {
    verdict = Verdict::LimitExceeded;
    if (w.path().empty()) return "dossier de travail : " + console::describeErrno(w.error());
    if (!console::readWholeFile(source, text, kMaxSource)) {
        if (errno == EFBIG) return "source de plus de " + sizeText(kMaxSource);
        verdict = Verdict::LexicalError;
        return "source illisible : " + console::describeErrno(errno);
    }
    if (!console::writeWholeFile(w.file(kCopy), text)) return "dossier de travail : " + console::describeErrno(errno);
    return {};
}

struct RunOutcome {
    PassEnd end;
    std::string output;  // Resultats.klq, as much as a comparison needs
    bool outputCut = false;
    double cpuSeconds = 0;
};

// Runs kelrun on the source in `w` with `input` as its answers.
RunOutcome runSource(const Grading& g, const WorkFolder& w, const std::string& input) {
    const SandboxRun run = runInSandbox(g.runner, {"--batch", "--", kCopy}, w.path(), input, environmentFor(g.limits), g.limits);
    RunOutcome out;
    out.end = passEnd(run, g.limits, "kelrun", kCopy, largestFile(w));
    out.cpuSeconds = run.cpuSeconds;
    readHead(w.file(kResults), kMaxExpectedOutput, out.output, out.outputCut);
    return out;
}

// What the passes' message leaves unsaid about a source that is no program.
std::string whatTheSourceIs(const std::string& text) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return " (fichier vide)";
    if (text.find('\0') != std::string::npos) return " (fichier binaire, pas un texte)";
    return {};
}

std::string held(const std::string& text, std::size_t most, bool& cut) {
    cut = cut || text.size() > most;
    return text.size() > most ? text.substr(0, most) : text;
}

}  // namespace

Submission newSubmission(const HandedIn& handed) {
    Submission s;
    s.name = handed.name;
    s.folder = std::string(kSubmissionsFolder) + "/" + handed.name;
    return s;
}

bool compileSubmission(const Grading& g, const HandedIn& handed, Submission& s) {
    s.total = static_cast<int>(g.exercise->tests.size());
    const WorkFolder w(g.workFolder);
    std::string text;
    std::string problem = placeSource(w, handed.source, s.verdict, text);
    if (!problem.empty()) {
        s.message = problem;
        return false;
    }
    const SandboxRun run = runInSandbox(g.checker, {"--batch", "--", kCopy}, w.path(), "", environmentFor(g.limits), g.limits);
    const PassEnd end = passEnd(run, g.limits, "kelcheck", kCopy, largestFile(w));
    readHead(w.file(kListing), kListingHeld, s.listing, s.listingCut);
    const std::string kept = keptFolder(g, s);
    copyHead(w.file(kListing), kept + "/" + kListing, kListingKept);
    copyHead(w.file(kTables), kept + "/" + kTables, kListingKept);
    if (!end.completed) {
        s.verdict = end.verdict;
        s.line = end.line;
        s.column = end.column;
        s.message = end.message + whatTheSourceIs(text);
        return false;
    }
    s.tests.resize(g.exercise->tests.size());
    return true;
}

TestRun runTestCase(const Grading& g, const HandedIn& handed, const Submission& s, std::size_t test) {
    const Exercise& ex = *g.exercise;
    TestRun t;
    t.name = ex.tests[test].name;
    const WorkFolder w(g.workFolder);
    Verdict placed{};
    std::string text;
    if (std::string problem = placeSource(w, handed.source, placed, text); !problem.empty()) {
        t.verdict = TestVerdict::Stopped;
        t.stop = placed;
        t.stopMessage = problem;
        return t;
    }
    const RunOutcome run = runSource(g, w, ex.inputs[test]);
    t.cpuSeconds = run.cpuSeconds;
    const std::string kept = keptFolder(g, s, t.name);
    copyHead(w.file(kResults), kept + "/" + kResults, kResultsKept);
    copyHead(w.file(kTrace), kept + "/" + kTrace, kTraceKept);
    if (!run.end.completed) {
        t.verdict = TestVerdict::Stopped;
        t.stop = run.end.verdict;
        t.stopLine = run.end.line;
        t.stopMessage = run.end.message;
    } else {
        t.verdict = run.outputCut ? TestVerdict::Failed : compareOutputs(ex.expected[test], run.output, ex.scale.comparison);
    }
    if (t.verdict != TestVerdict::Passed) {
        t.expected = held(ex.expected[test], kOutputHeld, t.expectedCut);
        t.obtainedCut = run.outputCut;
        t.obtained = held(run.output, kOutputHeld, t.obtainedCut);
    }
    return t;
}

namespace {

// The expected output of test `i` from the solution; what went wrong, or "".
std::string solveTest(const Grading& g, Exercise& ex, std::size_t i) {
    const WorkFolder w(g.workFolder);
    Verdict placed{};
    std::string text;
    std::string problem = placeSource(w, ex.solution, placed, text);
    if (!problem.empty()) return problem;
    const RunOutcome run = runSource(g, w, ex.inputs[i]);
    if (!run.end.completed)
        return std::string(verdictWord(run.end.verdict)) +
               (run.end.line != 0 ? " ligne " + std::to_string(run.end.line) : "") + " : " + run.end.message;
    if (run.outputCut) return "sortie de plus de " + sizeText(kMaxExpectedOutput);
    ex.expected[i] = run.output;
    return {};
}

}  // namespace

bool runSolution(const Grading& g, Exercise& ex, int threads, std::string& error) {
    // The runs are independent: they go at once, like the submissions'.
    std::vector<std::string> problems(ex.tests.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next++) < ex.tests.size();)
            if (ex.fromSolution[i]) problems[i] = solveTest(g, ex, i);
    };
    std::vector<std::thread> pool;
    const int count = std::clamp(static_cast<int>(ex.tests.size()), 1, std::max(1, threads));
    for (int t = 0; t < count; ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    for (std::size_t i = 0; i < ex.tests.size(); ++i) {
        if (!problems[i].empty()) {
            error = ex.solution + ", test " + ex.tests[i].name + " : " + problems[i];
            return false;
        }
    }
    return true;
}

}  // namespace grade
