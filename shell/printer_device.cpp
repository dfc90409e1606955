// The printer device. A command gets the lines through a pipe; while they
// are written a broken pipe is an error to report, not a signal that ends
// the shell, so SIGPIPE is ignored for the time of the job. The command's
// own output goes nowhere: it must not write over the shell's screen.
#include "shell/printer_device.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

// A job is open(), then writeLine() for each line, then close(). It shares three fields: the
// stream, the command's process id and a failure flag that stays set. A file target uses the
// stream alone; a command also has a child process that reads the other end of a pipe. Writes are
// buffered, so a line that writeLine() accepted can still be lost afterwards, and only the result
// of close() settles the job.
extern char** environ;

namespace shell {

namespace {

constexpr const char* kPrinterVariable = "KELMAR_PRINTER";
constexpr const char* kDefaultCommand = "lp";
constexpr const char* kNowhere = "/dev/null";

std::vector<std::string> words(const std::string& command) {
    std::istringstream in(command);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// SIGPIPE ignored for its lifetime.
class BrokenPipeIgnored {
public:
    BrokenPipeIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGPIPE, &ignore, &saved_);
    }
    ~BrokenPipeIgnored() { ::sigaction(SIGPIPE, &saved_, nullptr); }
    BrokenPipeIgnored(const BrokenPipeIgnored&) = delete;
    BrokenPipeIgnored& operator=(const BrokenPipeIgnored&) = delete;

private:
    struct sigaction saved_ {};
};

}  // namespace

PrinterDevice::~PrinterDevice() { close(); }

bool PrinterDevice::open() {
    const char* value = std::getenv(kPrinterVariable);
    // A value of spaces alone is not empty, so it does not fall back to the default: words() finds
    // nothing in it and open() returns false.
    const std::string target = value != nullptr && *value != '\0' ? value : kDefaultCommand;
    if (target[0] == '/' || target[0] == '.') {
        out_ = std::fopen(target.c_str(), "ab");
        return out_ != nullptr;
    }
    return openCommand(target);
}

bool PrinterDevice::openCommand(const std::string& command) {
    std::vector<std::string> argStrings = words(command);
    if (argStrings.empty()) return false;
    int pipeFds[2];
    // Close-on-exec keeps the write end out of the command; holding it as well, the command would
    // wait for an end of input that never comes.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kNowhere, O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, kNowhere, O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int err = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[0]);
    if (err != 0) {
        ::close(pipeFds[1]);
        return false;
    }
    child_ = pid;
    out_ = ::fdopen(pipeFds[1], "wb");
    if (out_ == nullptr) {
        ::close(pipeFds[1]);
        // The write end is closed by now, so the command sees the end of its input while it is
        // waited for.
        finishCommand();
        return false;
    }
    return true;
}

bool PrinterDevice::writeLine(std::string_view line) {
    if (out_ == nullptr || failed_) return false;
    BrokenPipeIgnored ignored;
    const bool ok = std::fwrite(line.data(), 1, line.size(), out_) == line.size() && std::fputc('\n', out_) != EOF;
    failed_ = !ok;
    return ok;
}

bool PrinterDevice::close() {
    bool ok = !failed_;
    if (out_ != nullptr) {
        BrokenPipeIgnored ignored;
        // fclose() flushes what is still buffered, hence the signal guard here too. It must come
        // before the wait: a command that reads to the end of its input exits only once the pipe
        // is closed.
        ok = std::fclose(out_) == 0 && ok;
        out_ = nullptr;
    }
    if (child_ > 0) ok = finishCommand() && ok;
    return ok;
}

bool PrinterDevice::finishCommand() {
    int status = 0;
    pid_t r;
    while ((r = ::waitpid(child_, &status, 0)) < 0 && errno == EINTR) {
    }
    child_ = -1;
    // A command killed by a signal counts as failed, like one with a non-zero exit status.
    return r > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace shell
