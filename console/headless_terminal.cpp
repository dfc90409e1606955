// The terminal when there is no one to look at it: standard input or output
// is not a terminal (a pipe, a file, a test). Nothing is drawn; the screen
// lives in memory and is written to KELMAR_SCREEN when the program ends, so
// a test can compare the screen a run leaves.
#include <unistd.h>

#include "console/key_reader.h"
#include "console/terminal_internal.h"

namespace console::detail {

namespace {

class HeadlessTerminal final : public Terminal {
public:
    TerminalMode mode() const override { return TerminalMode::Headless; }
    void present() override {}
    void presentLazily() override {}

    std::optional<Key> readKey() override { return take(reader_.read(true)); }
    std::optional<Key> pollKey() override { return take(reader_.read(false)); }

    std::string suspendForChild() override { return handOffToChild(screen_); }
    void resumeAfterChild() override { takeBackFromChild(screen_); }

private:
    std::optional<Key> take(std::optional<Key> key) {
        if (key) keyModifiers_ = reader_.lastModifiers();
        if (key == extKey(keys::kMouse)) lastMouse_ = reader_.lastMouse();
        return key;
    }

    KeyReader reader_{STDIN_FILENO};
};

}  // namespace

std::unique_ptr<Terminal> makeHeadlessTerminal() { return std::make_unique<HeadlessTerminal>(); }

}  // namespace console::detail
