// What a run shows on the screen and reads from the keyboard.
//
// The interpreter writes its prompts and messages into the execution
// window's text area and reads the answers of LIRE key by key; it does so
// through this small interface so that the logic runs the same in a test,
// with scripted keys and a captured screen, as on the terminal.
#pragma once

#include <optional>
#include <string_view>

#include "console/keys.h"

namespace interp {

class RunConsole {
public:
    virtual ~RunConsole() = default;
    // Internal (Latin-1) text at the cursor.
    virtual void write(std::string_view internal) = 0;
    void writeLine(std::string_view internal = {}) {
        write(internal);
        write("\r\n");
    }
    // The next key; nullopt at the end of the input.
    virtual std::optional<console::Key> readKey() = 0;
};

// The console of the process: the execution window of the terminal.
class TerminalRunConsole final : public RunConsole {
public:
    void write(std::string_view internal) override;
    std::optional<console::Key> readKey() override;
};

}  // namespace interp
