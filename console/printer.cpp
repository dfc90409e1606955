// Printing to a file or to a command's standard input.
//
// While a command runs, SIGPIPE is ignored: a printer command that dies
// early must make a write fail, not end the program. The command's own
// output goes to /dev/null so that it cannot scribble over the screen.
#include "console/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

// Two printers follow one course: building one touches no device, open or the first writeLine
// reaches it, and finish ends the job and tells how it went. One appends to a path, the other
// feeds a child process through a pipe. Both send their bytes through writeAll, and their
// destructors call finish, so a dropped printer still releases its descriptor or waits for its
// child.
extern char** environ;

namespace console {

namespace {

constexpr const char* kPrinterVariable = "KELMAR_PRINTER";
constexpr const char* kDefaultCommand = "lp";
constexpr const char* kNowhere = "/dev/null";

// A write may take only part of the bytes, so the rest is offered again: if 4 of 10 are taken, the
// next call gets the last 6. A return of 0 counts as failure, which keeps the loop from spinning.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

class FilePrinter final : public Printer {
public:
    explicit FilePrinter(std::string path) : path_(std::move(path)) {}
    ~FilePrinter() override { finish(); }
    bool open() override {
        if (fd_ < 0 && !failed_) fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        failed_ = fd_ < 0;
        return !failed_;
    }
    bool writeLine(std::string_view line) override {
        if (!open()) return false;
        failed_ = !writeAll(fd_, std::string(line) + "\n");
        return !failed_;
    }
    bool finish() override {
        if (fd_ >= 0 && ::close(fd_) != 0) failed_ = true;
        fd_ = -1;
        return !failed_;
    }

private:
    std::string path_;
    int fd_ = -1;
    bool failed_ = false;
};

class CommandPrinter final : public Printer {
public:
    explicit CommandPrinter(std::vector<std::string> words) : words_(std::move(words)) {}
    ~CommandPrinter() override { finish(); }
    bool open() override { return !failed_ && (pid_ >= 0 || start()); }
    bool writeLine(std::string_view line) override {
        if (!open()) return false;
        failed_ = !writeAll(pipe_, std::string(line) + "\n");
        return !failed_;
    }
    bool finish() override;

private:
    bool start();

    std::vector<std::string> words_;
    // Zero or more while a child is running; only then do pipe_ and savedPipe_ hold values to
    // close and restore.
    pid_t pid_ = -1;
    int pipe_ = -1;
    bool failed_ = false;
    struct sigaction savedPipe_ {};
};

bool CommandPrinter::start() {
    int fds[2];
    // O_CLOEXEC keeps the write end out of the child, whose standard input would otherwise never
    // reach end of file.
    if (words_.empty() || ::pipe2(fds, O_CLOEXEC) != 0) {
        failed_ = true;
        return false;
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kNowhere, O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, kNowhere, O_WRONLY, 0);
    // These pointers lead into words_, which must stay unchanged until the spawn returns.
    std::vector<char*> argv;
    for (std::string& w : words_) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int err = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    if (err != 0) {
        ::close(fds[1]);
        failed_ = true;
        return false;
    }
    // This comes after the spawn because an ignored signal stays ignored across exec, and the
    // command would inherit it.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &savedPipe_);
    pid_ = pid;
    pipe_ = fds[1];
    return true;
}

bool CommandPrinter::finish() {
    if (pid_ < 0) return !failed_;
    ::close(pipe_);
    // The pipe is closed before the wait: a command that reads its input to the end needs that end
    // of file to finish.
    int status = 0;
    pid_t r;
    while ((r = ::waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
    }
    // A command killed by a signal has no exit status and counts as failed.
    if (r < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) failed_ = true;
    pid_ = -1;
    ::sigaction(SIGPIPE, &savedPipe_, nullptr);
    return !failed_;
}

// Quotes have no special meaning: lp "a b" gives the three words lp, "a and b".
std::vector<std::string> splitWords(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

std::unique_ptr<Printer> Printer::toFile(std::string path) { return std::make_unique<FilePrinter>(std::move(path)); }

std::unique_ptr<Printer> Printer::toCommand(std::vector<std::string> words) {
    return std::make_unique<CommandPrinter>(std::move(words));
}

std::unique_ptr<Printer> Printer::fromEnvironment() {
    const char* value = std::getenv(kPrinterVariable);
    const std::string v = value != nullptr ? value : "";
    if (v.empty()) return toCommand({kDefaultCommand});
    if (v[0] == '/' || v[0] == '.') return toFile(v);
    // A value made only of blanks gets here, yields no words and fails in start.
    return toCommand(splitWords(v));
}

}  // namespace console
