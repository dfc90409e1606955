// Keys from the terminal as framework events.
//
// Headless, the terminal's blocking read is the wait: nothing else happens
// between keys in a test. Interactive, the wait polls the terminal and
// sleeps on standard input up to the time limit, so the idle work runs
// about every time limit; a hang-up on the terminal ends the input.
#include <poll.h>
#include <unistd.h>

#include "console/terminal.h"
#include "editor/tv/input_source.h"

namespace tv {

void ConsoleInput::show() { terminal_.present(); }

InputSource::Result ConsoleInput::wait(int timeoutMs, Event& out) {
    if (terminal_.mode() == console::TerminalMode::Headless) {
        const auto key = terminal_.readKey();
        if (!key) return Result::Ended;
        out = Event::keyDown(keyCodeOf(*key, terminal_.keyModifiers()));
        return Result::Got;
    }
    terminal_.present();
    if (const auto key = terminal_.pollKey()) {
        out = Event::keyDown(keyCodeOf(*key, terminal_.keyModifiers()));
        return Result::Got;
    }
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    const int n = ::poll(&fd, 1, timeoutMs);
    if (n <= 0) return Result::Timeout;
    if (const auto key = terminal_.pollKey()) {
        out = Event::keyDown(keyCodeOf(*key, terminal_.keyModifiers()));
        return Result::Got;
    }
    if (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) return Result::Ended;
    return Result::Timeout;
}

}  // namespace tv
