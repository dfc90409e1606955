// The print command: what is sent around the text, and the "not ready"
// cases, through a printer that keeps what it is sent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "../console/temp_dir.h"
#include "app_fixture.h"
#include "editor/messages.h"
#include "editor/print_command.h"
#include "editor/tv/edit_window.h"

namespace kelpad {
namespace {

using console::testing::InDirectory;
using console::testing::readFile;
using console::testing::TempDir;

// A printer that keeps what it is sent, and can refuse from a given line.
class MemoryPrinter final : public Printer {
public:
    std::vector<std::string> lines;
    int failAt = -1;
    bool finished = false;
    bool writeLine(std::string_view line) override {
        if (static_cast<int>(lines.size()) == failAt) return false;
        lines.emplace_back(line);
        return true;
    }
    bool finish() override {
        finished = true;
        return true;
    }
};

struct PrintFixture : tv::testing::AppFixture {
    TempDir dir;
    InDirectory in{dir.path()};
    tv::EditWindow* window = static_cast<tv::EditWindow*>(
        app->desktop()->insertWindow(std::make_unique<tv::EditWindow>(app->desktop()->extent(), "", 1)));
    MemoryPrinter printer;
    void print() {
        try {
            printEditor(*app, *window->editor(), printer);
        } catch (const tv::InputEnded&) {
        }
    }
};

TEST(PrintCommand, AnEmptyWindowIsNotPrinted) {
    PrintFixture f;
    f.print();
    EXPECT_TRUE(f.printer.lines.empty());
    EXPECT_NE(f.dump().find("LA FENÊTRE D'EDITION EST VIDE !"), std::string::npos);
    EXPECT_NE(f.dump().find("Insérez votre texte à imprimer"), std::string::npos);
    EXPECT_FALSE(std::ifstream(f.dir / text::kPrintFile).good());
}

TEST(PrintCommand, TheTextGoesBetweenOneEmptyLineAndThree) {
    PrintFixture f;
    f.window->editor()->setText("SOIT x UN ENTIER;\nDEBUT FIN\n");
    f.print();
    EXPECT_EQ(f.printer.lines, (std::vector<std::string>{"", "SOIT x UN ENTIER;", "DEBUT FIN", "", "", ""}));
    EXPECT_EQ(readFile(f.dir / text::kPrintFile), "SOIT x UN ENTIER;\nDEBUT FIN\n");
    EXPECT_TRUE(f.app->desktop()->windows().size() == 1u);  // the status window is gone
}

TEST(PrintCommand, APrinterThatIsNotReadyIsReported) {
    for (int failAt : {0, 2}) {
        PrintFixture f;
        f.window->editor()->setText("a\nb\nc");
        f.printer.failAt = failAt;
        f.print();
        EXPECT_NE(f.dump().find("Erreur d'impression;"), std::string::npos) << failAt;
        EXPECT_EQ(f.printer.lines.size(), static_cast<std::size_t>(failAt)) << failAt;  // nothing after the failure
    }
}

}  // namespace
}  // namespace kelpad
