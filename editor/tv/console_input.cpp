// Keys from the terminal as framework events.
//
// Headless, the terminal's blocking read is the wait: nothing else happens
// between keys in a test. Interactive, the wait polls the terminal and
// sleeps on standard input up to the time limit, so the idle work runs
// about every time limit; a hang-up on the terminal ends the input. A mouse
// report from the terminal becomes the mouse action it describes, at the
// screen cell counted from (0, 0); the way out of a terminal too small, the
// command Quitter. The news that the screen took the terminal's new size is
// no event: the wait ends, and the loop finds the screen's size changed.
#include <poll.h>
#include <unistd.h>

#include <utility>

#include "console/terminal.h"
#include "editor/tv/commands.h"
#include "editor/tv/input_source.h"

namespace tv {

namespace {

// The terminal's button bits and the framework's, side by side.
constexpr std::pair<std::uint8_t, std::uint8_t> kButtons[] = {
    {console::mouse::kLeft, kLeftButton},
    {console::mouse::kRight, kRightButton},
    {console::mouse::kMiddle, kMiddleButton},
};

}  // namespace

Event mouseEventOf(const console::MouseReport& report) {
    const Point where{report.col - 1, report.row - 1};
    if (report.wheel != 0) return Event::mouseWheel(where, report.wheel);
    std::uint8_t held = 0;
    if (report.pressed)
        for (const auto& [from, to] : kButtons)
            if (report.buttons & from) held |= to;
    const EventType type = report.motion    ? EventType::MouseMove
                           : report.pressed ? EventType::MouseDown
                                            : EventType::MouseUp;
    return Event::mouseAction(type, where, held);
}

Event ConsoleInput::eventOf(const console::Key& key) const {
    if (key == console::extKey(console::keys::kMouse)) return mouseEventOf(terminal_.lastMouse());
    // Ctrl-C behind the message of a terminal too small: the editor quits
    // as Quitter does, asking about every modified window.
    if (key == console::extKey(console::keys::kQuitRequest))
        return Event::message(EventType::Command, cm::kQuit, &gQuitFromTheTerminal);
    return Event::keyDown(keyCodeOf(key, terminal_.keyModifiers()));
}

void ConsoleInput::show() { terminal_.present(); }

InputSource::Result ConsoleInput::resultOf(const console::Key& key, Event& out) const {
    if (key == console::extKey(console::keys::kResize)) return Result::Timeout;
    out = eventOf(key);
    return Result::Got;
}

InputSource::Result ConsoleInput::wait(int timeoutMs, Event& out) {
    if (terminal_.mode() == console::TerminalMode::Headless) {
        const auto key = terminal_.readKey();
        if (!key) return Result::Ended;
        return resultOf(*key, out);
    }
    terminal_.present();
    if (const auto key = terminal_.pollKey()) return resultOf(*key, out);
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    const int n = ::poll(&fd, 1, timeoutMs);
    if (n <= 0) return Result::Timeout;
    if (const auto key = terminal_.pollKey()) return resultOf(*key, out);
    if (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) return Result::Ended;
    return Result::Timeout;
}

}  // namespace tv
