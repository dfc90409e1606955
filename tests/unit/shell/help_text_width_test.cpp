// Every line of a help text fits the window that shows it, as the windows
// stand after each action that loads one: a line wider than the window
// loses its end, which the viewer never shows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "console/encoding.h"
#include "scripted_shell.h"
#include "shell/help_pages.h"
#include "shell/help_texts.h"
#include "shell/main_loop.h"
#include "shell/menu.h"
#include "shell/shell_keys.h"
#include "tests/unit/console/temp_dir.h"

namespace shell {
namespace {

using console::testing::InDirectory;
using console::testing::TempDir;
namespace sk = shell::keys;

// The lines of a help text too wide for `width` columns: "name:line".
std::vector<std::string> tooWide(const std::string& name, int width) {
    std::ifstream in(std::string(KELMAR_SOURCE_DATA_DIR) + "/" + name);
    std::vector<std::string> wide;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
        if (static_cast<int>(console::toInternal(line).size()) > width) wide.push_back(name + ":" + std::to_string(n));
    return wide;
}

struct Desk : testing::ScriptedShell {
    TempDir dir;
    InDirectory here{dir.path()};
    Desk() {
        testing::copyHelpTexts(dir.path());
        dir.write("somme.Alg", "DEBUT FIN\n");
        startDesktop(shell);
        shell.state.currentFile = "somme.ALG";
    }
    // The help texts shown now that overflow their window.
    std::vector<std::string> overflowing(int from = 1, int to = 6) const {
        std::vector<std::string> all;
        for (int n = from; n <= to; ++n) {
            const ShellWindow& w = shell.windows[n];
            if ((!w.visible && n != kUsageWindow) || !isHelpText(w.fileName)) continue;
            for (const std::string& line : tooWide(w.fileName, w.rect.x2 - w.rect.x1 - 1)) all.push_back(line);
        }
        return all;
    }
};

TEST(HelpTexts, EveryLineFitsTheWindowThatShowsIt) {
    Desk d;
    EXPECT_EQ(d.overflowing(), std::vector<std::string>{}) << "at start-up";
    for (std::uint8_t scan : {sk::kAltM, sk::kAltL, sk::kAltS, sk::kAltM, sk::kAltC, sk::kAltP}) {
        d.press(testing::kEnter, 4);
        d.run([&] { handleMainKey(d.shell, testing::ext(scan)); });
        EXPECT_EQ(d.overflowing(), std::vector<std::string>{}) << "after the key " << int(scan);
    }
    std::vector<std::string> usage;
    d.platform.beforeEachKey = [&] { usage = d.overflowing(kUsageWindow, kUsageWindow); };
    d.press(testing::kEsc);
    d.run([&] { showUsage(d.shell); });
    EXPECT_EQ(usage, std::vector<std::string>{}) << "in the usage screen";
}

}  // namespace
}  // namespace shell
