// Where the application's events come from.
//
// The event loop asks for the next event with a time limit, so that it can
// run its idle work (the clock, the commands that depend on the desktop)
// while the user thinks. The console source reads the terminal's keys; a
// scripted source feeds a prepared list of events, which is how the views
// are tested without a terminal.
#pragma once

#include <deque>
#include <string_view>

#include "editor/tv/event.h"

namespace console {
class Terminal;
struct Key;
struct MouseReport;
}

namespace tv {

// Marks the Quitter command made of the way out of a terminal too small
// (its info): it closes whatever dialog is open first.
inline char gQuitFromTheTerminal = 0;

class InputSource {
public:
    enum class Result { Got, Timeout, Ended };
    virtual ~InputSource() = default;
    // Shows the screen, then waits at most `timeoutMs` for an event.
    virtual Result wait(int timeoutMs, Event& out) = 0;
    // Shows the screen now (before a long piece of work).
    virtual void show() {}
};

// Thrown by the event loop when the input has ended: the program is over.
struct InputEnded {};

// The keys of the process's terminal. Headless, a wait blocks until a key
// comes or the input ends; interactive, it returns at the time limit.
class ConsoleInput final : public InputSource {
public:
    explicit ConsoleInput(console::Terminal& terminal) : terminal_(terminal) {}
    Result wait(int timeoutMs, Event& out) override;
    void show() override;

private:
    Event eventOf(const console::Key& key) const;
    Result resultOf(const console::Key& key, Event& out) const;

    console::Terminal& terminal_;
};

// The mouse action a terminal's report stands for: the buttons held, at
// the cell counted from (0, 0); a release holds none; a turn of the wheel.
Event mouseEventOf(const console::MouseReport& report);

// A prepared list of events; the input ends after the last one.
class ScriptedInput final : public InputSource {
public:
    void push(const Event& e) { events_.push_back(e); }
    void key(KeyCode code) { push(Event::keyDown(code)); }
    void text(std::string_view latin1) {
        for (char c : latin1) key(static_cast<std::uint8_t>(c) == '\n' ? kb::kEnter : static_cast<std::uint8_t>(c));
    }
    Result wait(int, Event& out) override {
        if (events_.empty()) return Result::Ended;
        out = events_.front();
        events_.pop_front();
        return Result::Got;
    }
    bool empty() const { return events_.empty(); }

private:
    std::deque<Event> events_;
};

}  // namespace tv
