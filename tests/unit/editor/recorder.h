// A view that takes the focus on the desktop and writes down the commands
// that reach it, so a test can see what a key or a menu choice sent.
#pragma once

#include <vector>

#include "editor/tv/view.h"

namespace tv::testing {

class Recorder final : public View {
public:
    Recorder() : View(Rect(0, 0, 1, 1)) { options |= option::kSelectable; }
    std::vector<Command> commands;
    std::vector<KeyCode> keys;
    void handleEvent(Event& e) override {
        View::handleEvent(e);
        if (e.type == EventType::Command && e.command != cm::kQuit) {
            commands.push_back(e.command);
            clearEvent(e);
        } else if (e.type == EventType::KeyDown) {
            keys.push_back(e.key);
            clearEvent(e);
        }
    }
};

}  // namespace tv::testing
