// The platform of the real program: the process's terminal, real children,
// the real clock.
#pragma once

#include "console/terminal.h"
#include "shell/shell.h"

namespace shell {

class TerminalPlatform final : public Platform {
public:
    explicit TerminalPlatform(console::Terminal& terminal) : terminal_(terminal) {}

    std::optional<console::Key> readKey() override { return terminal_.readKey(); }
    console::MouseReport lastMouse() const override { return terminal_.lastMouse(); }
    void pause(int milliseconds) override;
    ChildRun runChild(const std::string& name, const std::vector<std::string>& args) override;
    std::chrono::system_clock::time_point now() override { return std::chrono::system_clock::now(); }

private:
    console::Terminal& terminal_;
};

}  // namespace shell
