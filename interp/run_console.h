// What a run shows on the screen and reads from the keyboard.
//
// The interpreter writes its prompts and messages into the execution
// window's text area and reads the answers of LIRE key by key; it does so
// through this small interface so that the logic runs the same in a test,
// with scripted keys and a captured screen, as on the terminal. While it
// computes, a run on a terminal also shows its progress and looks at the
// keys for Ctrl-C (interp/run_watch.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/keys.h"

namespace interp {

struct RunStop;

class RunConsole {
public:
    virtual ~RunConsole() = default;
    // Internal (Latin-1) text at the cursor.
    virtual void write(std::string_view internal) = 0;
    void writeLine(std::string_view internal = {}) {
        write(internal);
        write("\r\n");
    }
    // The next key; nullopt at the end of the input, or when a stop has
    // been asked for.
    virtual std::optional<console::Key> readKey() = 0;
    // While an answer is typed, the cursor shows where it goes; afterwards
    // the screen's cursor is as it was.
    virtual void typing(bool on) { (void)on; }

    // Whether someone watches: then the run is ticked to show its progress.
    virtual bool showsProgress() const { return false; }
    // Reads what was typed meanwhile, so that Ctrl-C is seen.
    virtual void lookForStopKeys() {}
    // The source line being executed and the quadruples done so far.
    virtual void showProgress(int line, std::uint64_t steps) {
        (void)line;
        (void)steps;
    }
    // The run has ended: the window shows again only what the run wrote.
    virtual void endProgress() {}
    // The run stopped before its end, at `line`, after its message was shown.
    virtual void stopped(const RunStop& stop, int line) {
        (void)stop;
        (void)line;
    }
};

// The console of the process: the execution window of the terminal. Its
// progress line takes the window's last interior row, where the result
// line is written once the run ends. In batch mode a stop is also said on
// standard error in the form editors read, naming `source`.
class TerminalRunConsole final : public RunConsole {
public:
    explicit TerminalRunConsole(std::string source = {}) : source_(std::move(source)) {}
    void write(std::string_view internal) override;
    std::optional<console::Key> readKey() override;
    void typing(bool on) override;
    bool showsProgress() const override;
    void lookForStopKeys() override;
    void showProgress(int line, std::uint64_t steps) override;
    void endProgress() override;
    void stopped(const RunStop& stop, int line) override;

private:
    std::string source_;
    bool progressShown_ = false;
    bool cursorWasVisible_ = false;  // before the answer being typed
};

}  // namespace interp
