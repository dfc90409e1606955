// Reading keys for the whole shell: the one place the end of the input, or
// the way out of a terminal too small to show the shell, is turned into the
// end of the program.
#include "shell/shell.h"

#include "console/program.h"

namespace shell {

console::Key Shell::readKey() {
    const std::optional<console::Key> key = platform.readKey();
    if (!key || *key == console::extKey(console::keys::kQuitRequest)) console::stopProgram();
    return *key;
}

}  // namespace shell
