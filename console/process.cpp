// Finding and starting child programs.
//
// A child is started with posix_spawn and an argument vector, never a
// shell, so a file name is only ever a file name. While it runs, the parent
// ignores the keyboard's interrupt and quit signals (the child, which owns
// the terminal then, takes them with their default action), as a shell does
// for the command it waits for.
#include "console/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "console/files.h"

extern char** environ;

namespace console {

namespace {

constexpr const char* kNotFound = "programme introuvable";
constexpr const char* kInstalledData = "../share/kelmar-q/";
constexpr int kDefaultedSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGWINCH};

bool isExecutableFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The directories searched, in order: current, the running program's, PATH.
std::vector<std::string> searchDirectories() {
    std::vector<std::string> dirs = {"./", programDirectory()};
    const char* path = std::getenv("PATH");
    std::string_view rest = path == nullptr ? std::string_view() : std::string_view(path);
    while (path != nullptr) {
        const std::size_t colon = rest.find(':');
        std::string dir(rest.substr(0, colon));
        if (dir.empty()) dir = ".";  // an empty PATH entry is the current directory
        dirs.push_back(dir.back() == '/' ? dir : dir + "/");
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return dirs;
}

// Ignores SIGINT and SIGQUIT for its lifetime.
class InterruptsIgnored {
public:
    InterruptsIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGINT, &ignore, &savedInt_);
        ::sigaction(SIGQUIT, &ignore, &savedQuit_);
    }
    ~InterruptsIgnored() {
        ::sigaction(SIGINT, &savedInt_, nullptr);
        ::sigaction(SIGQUIT, &savedQuit_, nullptr);
    }
    InterruptsIgnored(const InterruptsIgnored&) = delete;
    InterruptsIgnored& operator=(const InterruptsIgnored&) = delete;

private:
    struct sigaction savedInt_ {}, savedQuit_ {};
};

// Spawn attributes: default actions and an empty mask for the child.
class SpawnAttributes {
public:
    SpawnAttributes() {
        ::posix_spawnattr_init(&attr_);
        sigset_t defaulted, empty;
        sigemptyset(&defaulted);
        for (int sig : kDefaultedSignals) sigaddset(&defaulted, sig);
        sigemptyset(&empty);
        ::posix_spawnattr_setsigdefault(&attr_, &defaulted);
        ::posix_spawnattr_setsigmask(&attr_, &empty);
        ::posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnAttributes() { ::posix_spawnattr_destroy(&attr_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    const posix_spawnattr_t* get() const { return &attr_; }

private:
    posix_spawnattr_t attr_;
};

// Where a child's standard error is kept: a file in memory, read once the
// child has ended (a pipe could fill up and stop a child that writes much).
class ErrorCapture {
public:
    ErrorCapture() : fd_(::memfd_create("kelmar-erreurs", MFD_CLOEXEC)) {}
    ~ErrorCapture() {
        if (fd_ >= 0) ::close(fd_);
    }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    // Makes the child's standard error the capture; false when there is none.
    bool attach(posix_spawn_file_actions_t& actions) const {
        return fd_ >= 0 && ::posix_spawn_file_actions_adddup2(&actions, fd_, STDERR_FILENO) == 0;
    }
    // The end of what was written.
    std::string tail() const {
        struct stat st;
        if (fd_ < 0 || ::fstat(fd_, &st) != 0) return {};
        const auto size = static_cast<std::size_t>(st.st_size);
        const std::size_t kept = std::min(size, kCapturedErrorBytes);
        std::string text(kept, '\0');
        const ssize_t n = ::pread(fd_, text.data(), kept, static_cast<off_t>(size - kept));
        text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return text;
    }

private:
    int fd_;
};

// File actions for posix_spawn, released with it.
class FileActions {
public:
    FileActions() { ::posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t& get() { return actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace

// The environment of the child: ours, with `extra` entries replacing ours of
// the same name.
std::vector<std::string> childEnvironment(const std::vector<std::string>& extra) {
    auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> env;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        bool replaced = false;
        for (const std::string& x : extra) replaced = replaced || nameOf(x) == nameOf(*e);
        if (!replaced) env.emplace_back(*e);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

std::string programDirectory() {
    static const std::string dir = [] {
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        if (n <= 0) return std::string("./");
        const std::string self(buffer, static_cast<std::size_t>(n));
        const std::string d = directoryPart(self);
        return d.empty() ? std::string("./") : d;
    }();
    return dir;
}

std::vector<std::string> dataDirectories() {
    std::vector<std::string> dirs = {programDirectory() + kInstalledData};
#if defined(KELMAR_SOURCE_DATA_DIR) && defined(KELMAR_BUILD_DIR)
    // A program of the build, not an installed copy.
    if (programDirectory() == std::string(KELMAR_BUILD_DIR) + "/bin/")
        dirs.push_back(std::string(KELMAR_SOURCE_DATA_DIR) + "/");
#endif
    return dirs;
}

std::optional<std::string> findProgram(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (name.find_first_of("/\\") != std::string::npos) {
        const auto path = findExistingFile(name);
        if (path && isExecutableFile(*path)) return path;
        return std::nullopt;
    }
    for (const std::string& dir : searchDirectories()) {
        const std::string candidate = dir + name;
        if (isExecutableFile(candidate)) return candidate;
    }
    return std::nullopt;
}

ChildOutcome runChild(const std::string& name, const std::vector<std::string>& args,
                      const std::vector<std::string>& extraEnv, ChildErrors errors) {
    ChildOutcome outcome;
    const auto path = findProgram(name);
    if (!path) {
        outcome.err = ENOENT;
        outcome.error = kNotFound;
        return outcome;
    }
    std::vector<std::string> argStrings = {name};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<std::string> envStrings = childEnvironment(extraEnv);
    std::vector<char*> argv = pointersTo(argStrings), envp = pointersTo(envStrings);

    ErrorCapture capture;
    FileActions actions;
    const bool captured = errors == ChildErrors::Captured && capture.attach(actions.get());
    InterruptsIgnored ignored;
    SpawnAttributes attributes;
    pid_t pid = 0;
    const int err = ::posix_spawn(&pid, path->c_str(), captured ? &actions.get() : nullptr, attributes.get(),
                                  argv.data(), envp.data());
    if (err != 0) {
        outcome.err = err;
        outcome.error = describeErrno(err);
        return outcome;
    }
    outcome.started = true;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return outcome;
    }
    if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    if (captured) outcome.errorOutput = capture.tail();
    return outcome;
}

}  // namespace console
