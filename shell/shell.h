// The shell's global state and what it runs on.
//
// `Shell` bundles the state of one run of the shell (ShellState), the window table,
// the screen it draws on and the platform it reads keys from and starts
// programs with. The platform is an interface so that the whole shell runs
// unchanged in a unit test, on a plain Screen with scripted keys; the
// program itself plugs in the real terminal (terminal_platform.cpp).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "console/outcome_report.h"
#include "console/screen.h"
#include "shell/shell_window.h"

namespace shell {

struct ShellState {
    int currentWindow = 4;          // receives the viewing keys
    int windowCount = kDesktopWindows;  // windows taking part in drawing and cycling
    int cycleDirection = +1;        // of the last window switch; the repaint order
    std::string currentFile;        // the source the shortcut actions work on
    std::string lastTypedName;      // recalled with Up/Down in the file-name dialog
    bool promptCancelled = false;   // the last dialog was left with Esc, or its file was not found
    std::string searchWord;         // of the last search (internal text)
    int searchWindow = 0;           // window of the last search
    std::int64_t lastMatchLine = 0; // line of the last match
    char stateLetter = 'P';         // P, E, A, L, S, M, C: what the windows show
    std::string indentWidth = "4";  // second word of the indenter's command line
    std::string indentOption = "OUI";
    bool quitRequested = false;     // ends the main loop
    std::string outcomeLine;        // the outcome of the last pass, on the title line until the next action
    std::uint64_t windowsDrawn = 0; // counts whole-window drawings: which window is in front of which
};

struct ChildRun {
    bool found = false;     // the program file exists
    bool started = false;   // and could be started
    int error = 0;          // errno when it could not be started
    int exitStatus = 0;     // when it ended by itself
    int signal = 0;         // the signal that ended it, if one did
    std::string errorOutput;  // the end of what it wrote on standard error (UTF-8)
    std::optional<console::OutcomeReport> report;  // how a pass said it ended, if it did
};

class Platform {
public:
    virtual ~Platform() = default;
    // The next key, or nullopt when the input has ended.
    virtual std::optional<console::Key> readKey() = 0;
    // The report behind the last extKey(keys::kMouse) read.
    virtual console::MouseReport lastMouse() const { return {}; }
    // Shows the screen as it is and waits (the opening and closing screens).
    virtual void pause(int milliseconds) = 0;
    // Starts a program by name with its arguments and waits for it; the
    // child draws over the current screen, which holds the child's last
    // image afterwards.
    virtual ChildRun runChild(const std::string& name, const std::vector<std::string>& args) = 0;
    // The time of day for the clock box.
    virtual std::chrono::system_clock::time_point now() = 0;
};

struct Shell {
    Shell(console::Screen& s, Platform& p) : screen(s), platform(p) {}

    console::Screen& screen;
    Platform& platform;
    ShellState state;
    WindowTable windows;
    LineSource searchSource;  // the file of the last search, read on by Ctrl-L

    // The next key. The end of the input ends the program here, leaving the
    // screen as the last key left it (console::ProgramStop).
    console::Key readKey();
    ShellWindow& current() { return windows[state.currentWindow]; }
};

}  // namespace shell
