// Child programs: where they are looked for and how they are started.
#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>

#include <csignal>
#include <cstdlib>

#include "console/process.h"
#include "temp_dir.h"

namespace console {
namespace {

using testing::InDirectory;
using testing::TempDir;

// Checks the search for a program by name and the running of a child, mostly with small shell
// commands whose exit status carries the answer. Searches are made predictable by switching the
// working directory and PATH for the length of a test, with guard objects that put PATH back
// afterwards. The outcome of a child keeps apart three endings: it never started, it exited with a
// status, or a signal ended it. This script is the smallest program that the search can accept.
constexpr const char* kScript = "#!/bin/sh\nexit 0\n";

// PATH set to one directory for its lifetime.
class PathSetTo {
public:
    // The old value is copied into a string, because the pointer from getenv may not survive the
    // setenv that follows.
    explicit PathSetTo(const std::string& path) : saved_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        ::setenv("PATH", path.c_str(), 1);
    }
    ~PathSetTo() { ::setenv("PATH", saved_.c_str(), 1); }
    // A copy would restore PATH a second time, possibly in the middle of another guard's lifetime.
    PathSetTo(const PathSetTo&) = delete;
    PathSetTo& operator=(const PathSetTo&) = delete;

private:
    std::string saved_;
};

TEST(Process, ProgramDirectoryIsWhereTheRunningProgramIs) {
    const std::string dir = programDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(dir + "console_tests"));
}

TEST(Process, FindsTheCurrentDirectoryThenTheProgramsThenPath) {
    TempDir work, bin;
    // The process id keeps parallel runs apart, since one copy is written beside the real test
    // program.
    const std::string name = "kelmar-probe-" + std::to_string(::getpid());
    const std::string inPath = bin.write(name, kScript, 0755);
    InDirectory here(work.path());
    PathSetTo path(bin.path());
    EXPECT_EQ(findProgram(name), inPath);

    // The copies appear from the lowest priority to the highest, so each new one must win over
    // those already there.
    const std::string besideUs = programDirectory() + name;
    std::ofstream(besideUs) << kScript;
    ::chmod(besideUs.c_str(), 0755);
    EXPECT_EQ(findProgram(name), besideUs);

    work.write(name, kScript, 0755);
    EXPECT_EQ(findProgram(name), "./" + name);
    // This copy lies outside the temporary directories and has to be removed by hand.
    std::filesystem::remove(besideUs);
}

TEST(Process, OnlyExecutableRegularFilesCount) {
    TempDir work, bin;
    const std::string inPath = bin.write("tool", kScript, 0755);
    work.write("tool", kScript, 0644);  // not executable
    InDirectory here(work.path());
    PathSetTo path(bin.path());
    // The copy in the current directory lacks execute permission; it is passed over and the search
    // goes on to PATH.
    EXPECT_EQ(findProgram("tool"), inPath);
    std::filesystem::create_directory(bin / "adir");
    EXPECT_EQ(findProgram("adir"), std::nullopt);
    EXPECT_EQ(findProgram("no-such-program"), std::nullopt);
    EXPECT_EQ(findProgram(""), std::nullopt);
    EXPECT_EQ(findProgram(bin / "tool"), inPath);  // a path is taken as it is
}

TEST(Process, RunsAChildFromPathAndReportsHowItEnded) {
    EXPECT_EQ(runChild("true", {}).exitStatus, 0);
    const ChildOutcome failed = runChild("false", {});
    EXPECT_TRUE(failed.started);
    EXPECT_EQ(failed.exitStatus, 1);
    // $$ is the shell's own process id, so the shell itself dies by the signal.
    const ChildOutcome killed = runChild("sh", {"-c", "kill -TERM $$"});
    EXPECT_TRUE(killed.started);
    EXPECT_EQ(killed.signal, SIGTERM);
}

TEST(Process, ArgumentsReachTheChildAsTheyAreWithoutAShell) {
    EXPECT_EQ(runChild("test", {"a b; rm -rf x $(y)", "=", "a b; rm -rf x $(y)"}).exitStatus, 0);
    // The counterpart that must fail: it shows that the 0 above comes from a real comparison.
    EXPECT_EQ(runChild("test", {"a", "=", "b"}).exitStatus, 1);
}

TEST(Process, ExtraEnvironmentReplacesOrAdds) {
    ::setenv("KELMAR_TEST_VALUE", "old", 1);
    EXPECT_EQ(runChild("sh", {"-c", "test \"$KELMAR_TEST_VALUE\" = new"}, {"KELMAR_TEST_VALUE=new"}).exitStatus, 0);
    EXPECT_EQ(runChild("sh", {"-c", "test \"$KELMAR_OTHER\" = 1"}, {"KELMAR_OTHER=1"}).exitStatus, 0);
    ::unsetenv("KELMAR_TEST_VALUE");
}

TEST(Process, AChildThatCannotStartIsExplainedInFrench) {
    const ChildOutcome missing = runChild("no-such-program-anywhere", {});
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.error, "programme introuvable");
    EXPECT_EQ(missing.err, ENOENT);

    TempDir dir;
    // Executable by its mode, but with neither a program header nor a "#!" line, so the system
    // refuses to run it.
    dir.write("junk", std::string("\x01\x02\x03\x04", 4), 0755);
    const ChildOutcome junk = runChild(dir / "junk", {});
    EXPECT_FALSE(junk.started);
    EXPECT_EQ(junk.error, "format de programme invalide");
    EXPECT_EQ(junk.err, ENOEXEC);
}

// What a child says on standard error is kept for the parent, its end when
// it says much, and never blocks the child however much it writes.
TEST(Process, AChildsStandardErrorCanBeKept) {
    const ChildOutcome said = runChild("sh", {"-c", "echo un >&2; echo deux >&2; exit 2"}, {}, ChildErrors::Captured);
    EXPECT_EQ(said.exitStatus, 2);
    EXPECT_EQ(said.errorOutput, "un\ndeux\n");

    // 300000 bytes are more than a pipe usually holds, so the child can finish only if the parent
    // keeps reading while it runs.
    const ChildOutcome much = runChild("sh", {"-c", "head -c 300000 /dev/zero | tr '\\0' x >&2; echo fin >&2"}, {},
                                       ChildErrors::Captured);
    EXPECT_EQ(much.exitStatus, 0);
    EXPECT_EQ(much.errorOutput.size(), kCapturedErrorBytes);
    // The last bytes written are still there, so it is the beginning that was dropped to stay
    // within the limit.
    EXPECT_EQ(much.errorOutput.substr(much.errorOutput.size() - 5), "xfin\n");

    const ChildOutcome killed = runChild("sh", {"-c", "kill -KILL $$"}, {}, ChildErrors::Captured);
    EXPECT_EQ(killed.signal, SIGKILL);
}

}  // namespace
}  // namespace console
