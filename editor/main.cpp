// kelpad [file]: the source editor of KELMAR-Q.
//
// It ends with status 0 on Quitter, or when its input ends while it waits
// for a key (headless runs), after the screen dump. It asks the terminal
// for the mouse from the start: the framework acts on the left button.
#include "console/program.h"
#include "console/terminal.h"
#include "editor/kelpad_app.h"
#include "editor/tv/input_source.h"

int main(int argc, char** argv) {
    return console::runProgram(argc, argv, [](int count, char** args) {
        console::Terminal& terminal = console::Terminal::open();
        terminal.enableMouse(true);
        tv::ConsoleInput input(terminal);
        kelpad::KelpadApp app(terminal.screen(), input);
        try {
            app.start(count > 1 ? args[1] : "");
            app.run();
            app.redraw();  // the screen as the quit left it
        } catch (const tv::InputEnded&) {
            // the screen stays as the last key left it
        }
        return 0;
    });
}
