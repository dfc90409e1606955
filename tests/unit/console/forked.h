// A check that must run in a process of its own: a process has one
// terminal, one set of signal dispositions and one pending stop request.
//
// The child reports the line of its first failed CHILD_CHECK as its exit
// status.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "console/terminal.h"

namespace console::testing {

#define CHILD_CHECK(cond) \
    do {                  \
        if (!(cond)) ::_exit(__LINE__ % 250 + 1); \
    } while (0)

// Runs `program` in a child process whose standard input holds `input` and
// whose standard output goes to `output` (standard error to `output`.err);
// returns its exit status (0 when every check passed, else the line of the
// failed one, modulo 250), or 1000 and the signal that ended it. With
// `inputStaysOpen` the input does not end after `input`: a read then waits.
inline int runForked(const std::string& input, const std::string& output, const std::function<void()>& program,
                     bool inputStaysOpen = false) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    if (::write(fds[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) return -1;
    if (!inputStaysOpen) ::close(fds[1]);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (inputStaysOpen) ::close(fds[1]);
        ::dup2(fds[0], STDIN_FILENO);
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        const int err = ::open((output + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(err, STDERR_FILENO);
        program();
        Terminal::close();
        ::_exit(0);
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (inputStaysOpen) ::close(fds[1]);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

}  // namespace console::testing
