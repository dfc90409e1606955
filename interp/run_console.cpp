// The run console on the process's terminal.
#include "interp/run_console.h"

#include "console/terminal.h"

namespace interp {

void TerminalRunConsole::write(std::string_view internal) {
    console::Terminal& terminal = console::Terminal::open();
    terminal.screen().write(internal);
    terminal.presentLazily();
}

std::optional<console::Key> TerminalRunConsole::readKey() { return console::Terminal::open().readKey(); }

}  // namespace interp
