// The sandbox: a child that shares the grader's memory until it execs,
// then a wait that can be cut short.
//
// The child is made as posix_spawn makes one (clone with CLONE_VM and
// CLONE_VFORK, on a stack of its own): nothing of the grader is copied, so
// its threads do not pay for every child with page tables write-protected
// and flushed on every processor, as they would after a fork. Unlike
// posix_spawn, the child sets its own limits before it execs the pass, so
// not a byte is written nor a second computed outside them. Until the exec
// it runs only system calls on what was prepared beforehand (no allocation,
// no lock), with every signal blocked. Why it could not start comes back
// through the memory it shares. The wait is on a pidfd, so a thread sleeps
// until its child ends, its wall-clock time runs out or a stop is asked
// for, and wakes at once in each case.
#include "grade/sandbox.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>

#include "console/files.h"
#include "console/process.h"
#include "console/stop_request.h"

namespace grade {

namespace {

constexpr const char* kErrorFile = ".kelgrade-stderr";
constexpr std::size_t kErrorBytesKept = 8192;
constexpr int kPollSliceMs = 100;

constexpr std::size_t kChildStackBytes = 64 * 1024;
constexpr int kSignalsToDefault[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// What the child needs, made before it is started: it may not allocate.
struct Prepared {
    std::vector<std::string> argStrings, envStrings;
    std::vector<char*> argv, envp;
    std::string folder, input, errorPath;
    struct Limit {
        int resource;
        rlimit value;
    };
    std::vector<Limit> limits;
    int startErrno = 0;  // set by the child when it could not exec
};

std::vector<Prepared::Limit> limitsOf(const Limits& limits) {
    const auto cpu = static_cast<rlim_t>(limits.cpuSeconds);
    std::vector<Prepared::Limit> l = {
        {RLIMIT_CPU, {cpu, cpu + 1}},
        {RLIMIT_FSIZE, {limits.fileBytes, limits.fileBytes}},
        {RLIMIT_CORE, {0, 0}},
    };
#ifndef KELMAR_SANITIZED
    // A sanitized build maps terabytes of shadow memory: no address-space
    // limit can be set on it.
    l.push_back({RLIMIT_AS, {limits.memoryBytes, limits.memoryBytes}});
#endif
    return l;
}

Prepared prepare(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                 const std::string& input, const std::vector<std::string>& environment, const Limits& limits) {
    Prepared p;
    p.argStrings.push_back(program);
    p.argStrings.insert(p.argStrings.end(), args.begin(), args.end());
    p.envStrings = console::childEnvironment(environment);
    p.argv = console::pointersTo(p.argStrings);
    p.envp = console::pointersTo(p.envStrings);
    p.folder = folder;
    p.input = input.empty() ? "/dev/null" : input;
    p.errorPath = folder + "/" + kErrorFile;
    p.limits = limitsOf(limits);
    return p;
}

bool openAs(int fd, const char* path, int flags) {
    const int opened = open(path, flags | O_CLOEXEC, 0600);
    if (opened < 0) return false;
    if (opened == fd) return fcntl(fd, F_SETFD, 0) == 0;
    const bool moved = dup2(opened, fd) == fd;
    close(opened);
    return moved;
}

// The child, up to the exec of the pass. Async-signal-safe calls only.
int child(void* argument) {
    Prepared& p = *static_cast<Prepared*>(argument);
    const auto fail = [&p] {
        p.startErrno = errno;
        _exit(127);
    };
    if (setpgid(0, 0) != 0) fail();
    for (const Prepared::Limit& l : p.limits)
        if (setrlimit(static_cast<__rlimit_resource>(l.resource), &l.value) != 0) fail();
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (int sig : kSignalsToDefault) sigaction(sig, &byDefault, nullptr);
    if (!openAs(0, p.input.c_str(), O_RDONLY) || !openAs(1, "/dev/null", O_WRONLY) ||
        !openAs(2, p.errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC))
        fail();
    if (chdir(p.folder.c_str()) != 0) fail();
    // Descriptors other threads opened without close-on-exec stay out.
    if (syscall(SYS_close_range, 3U, ~0U, 0U) != 0)
        for (int fd = 3; fd < 1024; ++fd) close(fd);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(p.argv[0], p.argv.data(), p.envp.data());
    fail();
    return 127;
}

// Starts the child; its pid, or -1 with p.startErrno set.
pid_t start(Prepared& p) {
    const auto stack = std::make_unique<char[]>(kChildStackBytes);
    sigset_t all, saved;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &saved);
    // The stack grows down on every processor Linux runs this on.
    const pid_t pid = clone(child, stack.get() + kChildStackBytes, CLONE_VM | CLONE_VFORK | SIGCHLD, &p);
    const int cloneErrno = errno;
    pthread_sigmask(SIG_SETMASK, &saved, nullptr);
    if (pid < 0) {
        p.startErrno = cloneErrno;
        return -1;
    }
    if (p.startErrno != 0) {  // it could not exec: it has ended already
        waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

int openPidfd(pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    errno = ENOSYS;
    return -1;
#endif
}

// Waits for the child, killing its group when time runs out or grading
// stops. Returns its wait status and fills the run's time fields.
int waitForChild(pid_t pid, const Limits& limits, SandboxRun& run) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.wallSeconds());
    const int pidfd = openPidfd(pid);
    int status = 0;
    rusage usage{};
    for (;;) {
        if (pidfd >= 0) {
            pollfd fds[2] = {{pidfd, POLLIN, 0}, {console::stopWakeDescriptor(), POLLIN, 0}};
            poll(fds, fds[1].fd >= 0 ? 2 : 1, kPollSliceMs);
        }
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) break;
        if (pidfd < 0) usleep(2000);
        const bool late = std::chrono::steady_clock::now() > deadline;
        if (late || console::pendingStop() != console::StopRequest::None) {
            run.wallTimeout = late;
            run.stopped = !late;
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            break;
        }
    }
    if (pidfd >= 0) close(pidfd);
    kill(-pid, SIGKILL);  // anything the child left behind
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return status;
}

void readErrors(const Prepared& p, SandboxRun& run) {
    const int fd = open(p.errorPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    run.errorOutput.resize(kErrorBytesKept);
    std::size_t got = 0;
    for (ssize_t n; got < kErrorBytesKept && (n = read(fd, run.errorOutput.data() + got, kErrorBytesKept - got)) > 0;)
        got += static_cast<std::size_t>(n);
    run.errorOutput.resize(got);
    close(fd);
    unlink(p.errorPath.c_str());
}

}  // namespace

void ignoreWriteSignals() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, nullptr);
    sigaction(SIGPIPE, &ignore, nullptr);
}

SandboxRun runInSandbox(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                        const std::string& input, const std::vector<std::string>& environment, const Limits& limits) {
    SandboxRun run;
    Prepared p = prepare(program, args, folder, input, environment, limits);
    const pid_t pid = start(p);
    if (pid < 0) {
        run.startError = console::describeErrno(p.startErrno);
        return run;
    }
    const int status = waitForChild(pid, limits, run);
    run.started = true;
    if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    readErrors(p, run);
    return run;
}

}  // namespace grade
