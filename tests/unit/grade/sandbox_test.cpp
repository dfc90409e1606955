// The sandbox: its folder, its streams, its limits, and a stop that kills.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "console/stop_request.h"
#include "grade/sandbox.h"
#include "tests/unit/console/temp_dir.h"

namespace grade {
namespace {

using console::testing::TempDir;

// Runs small shell scripts through runInSandbox and checks what the child saw and how its end is
// reported. The scripts write their observations to files in a temporary folder, which the tests
// read back with this helper; a file that cannot be opened reads as an empty string. Limits are
// set low per test, so that reaching them takes little time or space. The stop test goes through
// the process-wide stop request and must acknowledge it before it ends.
std::string contentOf(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the script with /bin/sh -c in the given folder; an empty input path means that no answers
// are supplied.
SandboxRun shell(const TempDir& dir, const std::string& script, const Limits& limits = {}, const std::string& input = "",
                 const std::vector<std::string>& env = {}) {
    return runInSandbox("/bin/sh", {"-c", script}, dir.path(), input, env, limits);
}

TEST(Sandbox, RunsInItsFolderWithItsAnswersAndKeepsWhatItSaysOnStandardError) {
    // The answers lie in a second directory, so the child receives them through its standard input
    // and not as a file of its own folder.
    TempDir dir, answers;
    const std::string input = answers.write("reponses", "12\n");
    // The parent's value 7 must give way to the 1 passed in the environment list; the script
    // writes the value it sees to "graine".
    setenv("KELMAR_SEED", "7", 1);
    const SandboxRun r = shell(dir, "read x; echo \"$x\" > vu; pwd > ici; echo \"$KELMAR_SEED\" > graine; echo sortie; "
                                    "echo 'erreur ici' >&2; exit 3",
                               {}, input, {"KELMAR_SEED=1"});
    // Comes before the first ASSERT, which leaves the test on failure and would let the variable
    // reach the following tests.
    unsetenv("KELMAR_SEED");
    ASSERT_TRUE(r.started) << r.startError;
    EXPECT_EQ(r.exitStatus, 3);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(contentOf(dir / "vu"), "12\n");
    EXPECT_EQ(contentOf(dir / "ici"), dir.path() + "\n");
    EXPECT_EQ(contentOf(dir / "graine"), "1\n");
    EXPECT_EQ(r.errorOutput, "erreur ici\n");
    EXPECT_FALSE(std::filesystem::exists(dir / ".kelgrade-stderr")) << "the kept errors leave the folder";
}

TEST(Sandbox, WithoutAnswersTheInputIsEmpty) {
    TempDir dir;
    // read fails at end of input, so status 0 shows that the input was empty and that the child
    // did not wait on the terminal.
    const SandboxRun r = shell(dir, "if read x; then exit 1; fi; exit 0");
    EXPECT_EQ(r.exitStatus, 0);
}

TEST(Sandbox, TheLimitsAreInPlaceFromTheFirstInstructionOnAndNoSignalIsBlocked) {
    TempDir dir;
    Limits limits;
    limits.cpuSeconds = 3;
    limits.fileBytes = 1 << 20;
    // $$ is the shell itself, so the mask read is the one it started with. The file limit of
    // 1048576 bytes shows as 1048576 / 512 = 2048 blocks, and the 0 is the limit on core files.
    const SandboxRun r = shell(dir, "ulimit -t > limites; ulimit -c >> limites; ulimit -f >> limites; "
                                    "grep '^SigBlk' /proc/$$/status | tr -d '\\t' > signaux",
                               limits);
    ASSERT_TRUE(r.started) << r.startError;
    EXPECT_EQ(contentOf(dir / "limites"), "3\n0\n2048\n");  // -f in blocks of 512 bytes
    EXPECT_EQ(contentOf(dir / "signaux"), "SigBlk:0000000000000000\n");
}

TEST(Sandbox, ProcessorTimeIsLimited) {
    TempDir dir;
    Limits limits;
    limits.cpuSeconds = 1;
    const SandboxRun r = shell(dir, "while :; do :; done", limits);
    EXPECT_EQ(r.signal, SIGXCPU);
    // The kernel samples processor time by ticks: on a loaded machine what
    // it reports at the limit can fall a little short of it.
    EXPECT_GT(r.cpuSeconds, 0.5);
}

TEST(Sandbox, AFileStopsGrowingAtTheSizeLimitAndTheWriteFails) {
    TempDir dir;
    Limits limits;
    limits.fileBytes = 1 << 20;
    // Asks for 3000000 bytes under a limit of 1048576. The shell must live on to record the status
    // of head, which is why no signal is expected below.
    const SandboxRun r = shell(dir, "head -c 3000000 /dev/zero > gros; echo $? > statut", limits);
    EXPECT_EQ(r.signal, 0);
    struct stat st {};
    ASSERT_EQ(stat((dir / "gros").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 1 << 20);
    EXPECT_NE(contentOf(dir / "statut"), "0\n");
}

TEST(Sandbox, AStopAskedForKillsTheChildAtOnce) {
    TempDir dir;
    const auto start = std::chrono::steady_clock::now();
    // The request comes from another thread because runInSandbox blocks this one; the 200 ms give
    // the child time to start.
    std::thread asker([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        console::requestStop(console::StopRequest::Interrupt, "Ctrl-C");
    });
    const SandboxRun r = shell(dir, "sleep 30");
    asker.join();
    // Clears the pending request, which would otherwise still stand for later runs in this
    // process.
    console::acknowledgeStop();
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.signal, SIGKILL);
    // Far below the 30 seconds of the sleep, so a run that waited for the child's own end fails
    // here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(Sandbox, AProgramThatCannotStartSaysWhy) {
    TempDir dir;
    const SandboxRun r = runInSandbox(dir / "absent", {}, dir.path(), "", {}, Limits{});
    EXPECT_FALSE(r.started);
    EXPECT_FALSE(r.startError.empty());
}

}  // namespace
}  // namespace grade
