// kelgrade: a teacher grades a whole class's programs on an exercise in one
// command. The passes do the work (kelcheck compiles, kelrun runs), each in
// a sandbox; this file puts the steps in order and ends in the one place
// programs end.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include "console/files.h"
#include "console/process.h"
#include "console/program.h"
#include "console/stop_request.h"
#include "grade/class_grading.h"
#include "grade/options.h"
#include "grade/output_folder.h"
#include "grade/summary.h"

namespace {

namespace fs = std::filesystem;

// An exception rather than exit(), so that the stack unwinds and WorkRoot's destructor can remove
// its folder.
[[noreturn]] void cannot(const std::string& why) { throw console::ProgramStop{console::kStatusFileError, "kelgrade: " + why}; }

std::string program(const char* name) {
    const std::optional<std::string> path = console::findProgram(name);
    if (!path) cannot(std::string(name) + " : programme introuvable (il doit être à côté de kelgrade ou dans PATH)");
    // An absolute path keeps naming the same file if it is used from another current directory.
    return fs::absolute(*path).string();
}

// The runs' folders, under TMPDIR, removed with all they hold at the end.
class WorkRoot {
public:
    // An empty TMPDIR counts as unset. mkdtemp() replaces the X's in place, so the pattern has to
    // be a writable string and holds the real path afterwards.
    WorkRoot() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/kelgrade-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) cannot("dossier temporaire : " + console::describeErrno(errno));
        path_ = pattern;
    }
    ~WorkRoot() {
        // The error_code form does not throw on a file system error: an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would remove the folder while the other object still uses it.
    WorkRoot(const WorkRoot&) = delete;
    WorkRoot& operator=(const WorkRoot&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A stop request takes effect only where this is called, between steps, and then ends like any
// other failure.
void stopIfAsked() {
    if (console::pendingStop() != console::StopRequest::None) cannot("correction interrompue (" + std::string(console::stopCause()) + ")");
}

int kelgrade(int argc, char** argv) {
    const grade::Settings settings = grade::readSettings(argc, argv);
    std::string error;
    grade::Exercise exercise;
    if (!grade::readExercise(settings.exercise, exercise, error)) cannot(error);
    grade::SubmissionsFound found;
    if (!grade::findSubmissions(settings.submissions, settings.output, found, error)) cannot(error);
    grade::Grading g;
    // Both programs are looked up before the output folder is prepared, so a missing one leaves
    // that folder untouched.
    g.checker = program("kelcheck");
    g.runner = program("kelrun");
    // Grading keeps a pointer, so `exercise` must outlive `g`.
    g.exercise = &exercise;
    g.limits = settings.limits;
    g.outputFolder = settings.output;
    if (!grade::prepareOutputFolder(settings.output, error)) cannot(error);
    // Comes before WorkRoot, so that a stop requested once the folder exists goes through
    // stopIfAsked() and the folder is still removed.
    console::catchStopRequests();
    grade::ignoreWriteSignals();
    const WorkRoot work;
    g.workFolder = work.path();
    // hardware_concurrency() may return 0 when the count is unknown, hence the minimum of 1.
    const int threads = settings.threads > 0 ? settings.threads : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    if (!exercise.solution.empty() && !grade::runSolution(g, exercise, threads, error)) cannot(error);
    stopIfAsked();

    // One unit per submission plus one for each of its test cases: 30 submissions and 4 cases make
    // 150.
    const int units = static_cast<int>(found.submissions.size() * (1 + exercise.tests.size()));
    grade::Progress progress(stderr, isatty(STDERR_FILENO) != 0, static_cast<int>(found.submissions.size()), units);
    const grade::ClassResults results = grade::gradeClass(g, found, threads, progress);
    // Checked again before the reports, so that an interrupted grading does not write results that
    // may be incomplete.
    stopIfAsked();
    if (!grade::writeReports(settings.output, results, error)) cannot(error);
    std::fputs(grade::summaryTable(results, settings.output).c_str(), stdout);
    return console::kStatusSuccess;
}

}  // namespace

int main(int argc, char** argv) { return console::runProgram(argc, argv, kelgrade); }
