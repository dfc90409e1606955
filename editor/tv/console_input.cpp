// Keys from the terminal as framework events.
//
// Headless, the terminal's blocking read is the wait: nothing else happens
// between keys in a test. Interactive, the wait polls the terminal and
// sleeps on standard input up to the time limit, so the idle work runs
// about every time limit; a hang-up on the terminal ends the input. A mouse
// report from the terminal becomes the mouse action it describes, at the
// screen cell counted from (0, 0); the way out of a terminal too small, the
// command Quitter.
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
    std::uint8_t held = 0;
    if (report.pressed)
        for (const auto& [from, to] : kButtons)
            if (report.buttons & from) held |= to;
    const EventType type = report.motion    ? EventType::MouseMove
                           : report.pressed ? EventType::MouseDown
                                            : EventType::MouseUp;
    return Event::mouseAction(type, Point{report.col - 1, report.row - 1}, held);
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

InputSource::Result ConsoleInput::wait(int timeoutMs, Event& out) {
    if (terminal_.mode() == console::TerminalMode::Headless) {
        const auto key = terminal_.readKey();
        if (!key) return Result::Ended;
        out = eventOf(*key);
        return Result::Got;
    }
    terminal_.present();
    if (const auto key = terminal_.pollKey()) {
        out = eventOf(*key);
        return Result::Got;
    }
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    const int n = ::poll(&fd, 1, timeoutMs);
    if (n <= 0) return Result::Timeout;
    if (const auto key = terminal_.pollKey()) {
        out = eventOf(*key);
        return Result::Got;
    }
    if (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) return Result::Ended;
    return Result::Timeout;
}

}  // namespace tv
