// The headless terminal as the programs meet it under test: keys from a
// pipe, read one byte at a time so a child gets what follows; the screen
// dump at close; the screen handed between a parent and its child.
//
// A process has one terminal, so each test runs its program in a forked
// process with the input and environment it needs; that process reports
// the line of its first failed check as its exit status.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "console/process.h"
#include "console/terminal.h"
#include "forked.h"
#include "temp_dir.h"

namespace console {
namespace {

using testing::readFile;
using testing::runForked;
using testing::TempDir;

// Runs small programs against a headless terminal in forked children and checks what each leaves
// behind: its exit status, its output file, and the screen dump or hand-off image. The path of a
// dump or image travels in an environment variable, set before the fork so that the child inherits
// it and cleared afterwards so that later tests do not. The dump and the image are read once the
// child has ended, because runForked closes the terminal after the program returns. screenLine
// cuts one row, counted from 1, out of such a text dump.
std::string screenLine(const std::string& dump, int row) {
    std::size_t start = 0;
    for (int r = 1; r < row; ++r) start = dump.find('\n', start) + 1;
    return dump.substr(start, dump.find('\n', start) - start);
}

TEST(HeadlessTerminal, KeysAreReadOneByteAtATimeSoAChildGetsTheRest) {
    TempDir dir;
    ::setenv("KELMAR_SCREEN", (dir / "screen").c_str(), 1);
    // The first three keys take "ab" and the Up sequence, five bytes in all; "hello\n" must still
    // be in the pipe for the child program.
    const int status = runForked("ab\x1b[Ahello\n", dir / "out", [] {
        Terminal& t = Terminal::open();
        CHILD_CHECK(t.mode() == TerminalMode::Headless);
        CHILD_CHECK(t.readKey() == charKey('a'));
        CHILD_CHECK(t.readKey() == charKey('b'));
        CHILD_CHECK(t.readKey() == extKey(keys::kUp));
        // The literal is split after \xe8 because the c of "che" is a hex digit and would be taken
        // into the escape.
        t.screen().write("ab et fl\xe8" "che");
        CHILD_CHECK(runChild("cat", {}).exitStatus == 0);  // reads what the terminal left
        // The child program has drained the pipe and no writer is left, so this read meets the end
        // of input and returns no key.
        CHILD_CHECK(!t.readKey());
    });
    ::unsetenv("KELMAR_SCREEN");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(dir / "out"), "hello\n");
    const std::string dump = readFile(dir / "screen");
    // The text fills 12 columns and 68 blanks complete the 80. The Latin-1 byte \xe8 comes out as
    // UTF-8 in the dump.
    EXPECT_EQ(screenLine(dump, 1), "ab et flèche" + std::string(68, ' '));
    EXPECT_EQ(screenLine(dump, 25), std::string(80, ' '));
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 25);
}

TEST(HeadlessTerminal, ADumpThatCannotBeWrittenIsSaidOnStandardError) {
    TempDir dir;
    ::setenv("KELMAR_SCREEN", (dir / "missing/screen").c_str(), 1);
    // The dump is attempted when runForked closes the terminal, after the program body. The
    // failure goes to standard error and leaves the exit status at 0.
    const int status = runForked("", dir / "out", [] { Terminal::open().screen().write("x"); });
    ::unsetenv("KELMAR_SCREEN");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(dir / "out.err"), "kelmar-q: " + (dir / "missing/screen") + ": fichier introuvable\n");
}

TEST(HeadlessTerminal, WaitForEnterIgnoresOtherKeysAndReturnsAtTheEnd) {
    TempDir dir;
    // The input decodes as x, F1, space, Esc, Enter, z. The Enter comes right behind an Esc and
    // must still count as Enter, not as part of an Alt key.
    const int status = runForked("x\x1b[11~ \x1b\rz", dir / "out", [] {
        Terminal& t = Terminal::open();
        t.waitForEnter();
        CHILD_CHECK(t.readKey() == charKey('z'));
        CHILD_CHECK(!t.pollKey());
        t.waitForEnter();  // the input has ended: returns at once
        CHILD_CHECK(!t.readKey());
    });
    EXPECT_EQ(status, 0);
}

TEST(HeadlessTerminal, PollKeyDoesNotWaitForKeysThatAreNotThere) {
    TempDir dir;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);  // a pipe kept open: no key, and no end of input either
    // The parent keeps its write end open until waitpid returns, so the child sees an empty pipe
    // that has not ended. A pollKey that waited would hang the test.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[0], STDIN_FILENO);
        ::close(fds[1]);
        const int out = ::open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        Terminal& t = Terminal::open();
        CHILD_CHECK(!t.pollKey());
        ::_exit(0);
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(fds[1]);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(HeadlessTerminal, StartsFromTheHandedScreenAndHandsItsOwnBack) {
    TempDir dir;
    Screen parent;
    parent.write("PARENT");
    // The temporary stream is destroyed at the end of this statement, which flushes the image to
    // disk before the child is forked.
    std::ofstream(dir / "image", std::ios::binary) << parent.serialize();
    ::setenv("KELMAR_HANDOFF", (dir / "image").c_str(), 1);
    const int status = runForked("", dir / "out", [] {
        Screen& s = Terminal::open().screen();
        CHILD_CHECK(s.cell(1, 1).ch == U'P');
        s.gotoXY(1, 2);
        s.write("CHILD");
    });
    ::unsetenv("KELMAR_HANDOFF");
    EXPECT_EQ(status, 0);
    Screen after;
    ASSERT_TRUE(after.deserialize(readFile(dir / "image")));
    const std::string dump = after.textDump();
    EXPECT_EQ(screenLine(dump, 1).substr(0, 6), "PARENT");
    EXPECT_EQ(screenLine(dump, 2).substr(0, 5), "CHILD");
}

TEST(HeadlessTerminal, AFileThatIsNoImageIsNeitherUsedNorOverwritten) {
    TempDir dir;
    std::ofstream(dir / "notes.txt") << "precious";
    ::setenv("KELMAR_HANDOFF", (dir / "notes.txt").c_str(), 1);
    const int status = runForked("", dir / "out", [] {
        Screen& s = Terminal::open().screen();
        CHILD_CHECK(s.cell(1, 1).ch == U' ');
        // Drawing makes the child's screen differ from the start, so an unchanged file shows that
        // closing wrote nothing to it.
        s.write("drawn");
    });
    ::unsetenv("KELMAR_HANDOFF");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(dir / "notes.txt"), "precious");
}

TEST(HeadlessTerminal, AChildTakesTheScreenAndLeavesItsOwn) {
    TempDir dir;
    Screen child;
    child.write("FROM CHILD");
    const std::string childImage = dir / "child-image";
    std::ofstream(childImage, std::ios::binary) << child.serialize();
    const int status = runForked("", dir / "out", [childImage] {
        Terminal& t = Terminal::open();
        t.screen().write("SHELL");
        const std::string path = t.suspendForChild();
        CHILD_CHECK(!path.empty());
        // The null test comes first, since comparing a std::string with a null pointer is
        // undefined.
        CHILD_CHECK(std::getenv("KELMAR_HANDOFF") != nullptr && path == std::getenv("KELMAR_HANDOFF"));
        Screen handed;
        CHILD_CHECK(handed.deserialize(readFile(path)) && handed.cell(1, 1).ch == U'S');
        // With sh -c the argument after the script becomes $0, so the image path needs no quoting
        // inside the script. The copy plays the part of a child that draws its own screen.
        CHILD_CHECK(runChild("sh", {"-c", "cp \"$0\" \"$KELMAR_HANDOFF\"", childImage}).exitStatus == 0);
        t.resumeAfterChild();
        CHILD_CHECK(t.screen().cell(1, 1).ch == U'F');
        CHILD_CHECK(std::getenv("KELMAR_HANDOFF") == nullptr);
        // Resuming ends the hand-off completely: the child's image is taken in, the variable is
        // gone and the file is removed.
        CHILD_CHECK(::access(path.c_str(), F_OK) != 0);
    });
    EXPECT_EQ(status, 0);
}

TEST(HeadlessTerminal, AChildThatLeavesNoImageLeavesTheScreenAsItWas) {
    TempDir dir;
    const int status = runForked("", dir / "out", [] {
        Terminal& t = Terminal::open();
        t.screen().write("SHELL");
        t.suspendForChild();
        CHILD_CHECK(runChild("sh", {"-c", "echo garbage > \"$KELMAR_HANDOFF\""}).exitStatus == 0);
        t.resumeAfterChild();
        // The file no longer holds an image, so the screen keeps the S of "SHELL" from before the
        // child ran.
        CHILD_CHECK(t.screen().cell(1, 1).ch == U'S');
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace console
