// kelshell, the program the student starts: the multi-window screen that
// runs the editor, the indenter and the passes and shows their listings.
//
// All the logic is in the kelshellcore library; this file only plugs the
// real terminal in, and ends in the one place programs end.
#include "console/program.h"
#include "console/terminal.h"
#include "shell/main_loop.h"
#include "shell/terminal_platform.h"

namespace {

int kelshell(int, char**) {
    console::Terminal& terminal = console::Terminal::open();
    shell::TerminalPlatform platform(terminal);
    shell::Shell desk(terminal.screen(), platform);
    return shell::runShell(desk);
}

}  // namespace

int main(int argc, char** argv) { return console::runProgram(argc, argv, kelshell); }
