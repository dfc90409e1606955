// kelpad in memory, in a fresh current directory: keys from a script, the
// screen in memory, and the editor windows (the clipboard aside).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../console/temp_dir.h"
#include "editor/kelpad_app.h"
#include "editor/tv/desktop.h"

namespace kelpad::testing {

struct KelpadFixture {
    console::testing::TempDir dir;
    console::testing::InDirectory in{dir.path()};
    console::Screen screen;
    tv::ScriptedInput input;
    std::unique_ptr<KelpadApp> app;
    bool quit = false;  // the last run ended on Quitter, not at the script's end

    void start(const std::string& file = "") {
        app = std::make_unique<KelpadApp>(screen, input);
        try {
            app->start(file);
        } catch (const tv::InputEnded&) {
            return;
        }
        run();
    }
    void run() {
        quit = false;
        try {
            app->run();
            quit = true;
        } catch (const tv::InputEnded&) {
        }
    }
    std::string dump() const { return screen.textDump(); }
    std::vector<tv::EditWindow*> editors() const {
        std::vector<tv::EditWindow*> out;
        for (tv::Window* w : app->desktop()->windows())
            if (w != app->clipboardWindow()) out.push_back(static_cast<tv::EditWindow*>(w));
        return out;
    }
};

}  // namespace kelpad::testing
