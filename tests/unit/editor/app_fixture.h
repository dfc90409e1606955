// A framework application without a terminal: events from a script, the
// screen in memory, for tests of views and of the editor.
#pragma once

#include <memory>
#include <string>

#include "console/screen.h"
#include "editor/tv/application.h"
#include "editor/tv/desktop.h"
#include "editor/tv/input_source.h"

namespace tv::testing {

struct AppFixture {
    console::Screen screen;
    ScriptedInput input;
    std::unique_ptr<Application> app = std::make_unique<Application>(screen, input);

    // Runs the application until the script is used up.
    void run() {
        try {
            app->run();
        } catch (const InputEnded&) {
        }
    }
    // Runs a modal view until the script is used up.
    Command execute(View& v) {
        try {
            return app->executeDialog(v);
        } catch (const InputEnded&) {
            return 0;
        }
    }
    // The screen as the last event left it (painted before the wait that found the script's end).
    std::string dump() const { return screen.textDump(); }
    // Row `y` (0 = top) of the screen as UTF-8.
    std::string row(int y) const {
        const std::string all = dump();
        std::size_t start = 0;
        for (int i = 0; i < y; ++i) start = all.find('\n', start) + 1;
        return all.substr(start, all.find('\n', start) - start);
    }
};

}  // namespace tv::testing
