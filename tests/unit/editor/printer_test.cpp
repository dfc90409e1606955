// The printer convention and the print command: where the lines go, what
// is sent around the text, and the "not ready" cases.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "../console/temp_dir.h"
#include "app_fixture.h"
#include "editor/messages.h"
#include "editor/print_command.h"
#include "editor/printer.h"
#include "editor/tv/edit_window.h"

namespace kelpad {
namespace {

using console::testing::InDirectory;
using console::testing::readFile;
using console::testing::TempDir;

// Checks printers that write to a file or to a command's input, the choice between them by an
// environment variable, and the print command that sends an editor's text to a printer. Lines go
// out through writeLine() and finish() closes the job; either can return false when the device is
// not ready. The print command's tests use a printer in memory, so the exact lines and the point
// of failure can be seen.
TEST(Printer, AFilePrinterAppendsAndOpensOnlyWhenALineComes) {
    TempDir dir;
    {
        auto p = Printer::toFile(dir / "lpt");
        EXPECT_TRUE(p->finish());
    }
    EXPECT_FALSE(std::ifstream(dir / "lpt").good());
    // Each line gets a new printer on the same path, so the second must append to the first one's
    // file.
    for (const char* line : {"un", "deux"}) {
        auto p = Printer::toFile(dir / "lpt");
        EXPECT_TRUE(p->writeLine(line));
        EXPECT_TRUE(p->finish());
    }
    EXPECT_EQ(readFile(dir / "lpt"), "un\ndeux\n");
    auto bad = Printer::toFile(dir / "absent/lpt");
    EXPECT_FALSE(bad->writeLine("x"));
}

TEST(Printer, ACommandPrinterFeedsTheCommandsInput) {
    TempDir dir;
    auto p = Printer::toCommand({"tee", dir / "sortie"});
    EXPECT_TRUE(p->writeLine("é"));
    EXPECT_TRUE(p->writeLine(""));
    EXPECT_TRUE(p->finish());
    EXPECT_EQ(readFile(dir / "sortie"), "é\n\n");
}

TEST(Printer, ACommandThatCannotStartOrFailsIsNotReady) {
    auto missing = Printer::toCommand({"kelmar-imprimante-absente"});
    EXPECT_FALSE(missing->writeLine("x"));
    auto failing = Printer::toCommand({"false"});
    // The write may succeed before the command exits, so the failure can show up either here or in
    // finish(). The test accepts both.
    const bool wrote = failing->writeLine("x");
    EXPECT_FALSE(wrote && failing->finish());
}

TEST(Printer, TheVariableChoosesTheDevice) {
    TempDir dir;
    // The variable's values are relative paths, so the current directory must be the temporary
    // one.
    InDirectory in(dir.path());
    ::setenv("KELMAR_PRINTER", "./imprimante", 1);
    {
        auto p = Printer::fromEnvironment();
        p->writeLine("a");
    }
    ::setenv("KELMAR_PRINTER", "tee ./par-commande", 1);
    {
        auto p = Printer::fromEnvironment();
        p->writeLine("b");
        p->finish();
    }
    ::unsetenv("KELMAR_PRINTER");
    EXPECT_EQ(readFile(dir / "imprimante"), "a\n");
    EXPECT_EQ(readFile(dir / "par-commande"), "b\n");
}

// A printer that keeps what it is sent, and can refuse from a given line.
class MemoryPrinter final : public Printer {
public:
    std::vector<std::string> lines;
    // A line count is never -1, so by default no line is refused.
    int failAt = -1;
    bool finished = false;
    bool writeLine(std::string_view line) override {
        // failAt is the number of lines accepted first. A refused line is not stored, so the count
        // stays put and later lines are refused too.
        if (static_cast<int>(lines.size()) == failAt) return false;
        lines.emplace_back(line);
        return true;
    }
    bool finish() override {
        finished = true;
        return true;
    }
};

// The base class is built first, so app exists when window is initialised. The directory is
// declared before the guard that enters it and so outlives it.
struct PrintFixture : tv::testing::AppFixture {
    TempDir dir;
    InDirectory in{dir.path()};
    tv::EditWindow* window = static_cast<tv::EditWindow*>(
        app->desktop()->insertWindow(std::make_unique<tv::EditWindow>(app->desktop()->extent(), "", 1)));
    MemoryPrinter printer;
    // A message box waits for a key that the script does not have, and the resulting InputEnded is
    // caught here so that the test can go on to inspect the screen.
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
    // The final newline of the text does not add a line of its own: one empty line, two of text
    // and three empty ones make six.
    EXPECT_EQ(f.printer.lines, (std::vector<std::string>{"", "SOIT x UN ENTIER;", "DEBUT FIN", "", "", ""}));
    EXPECT_EQ(readFile(f.dir / text::kPrintFile), "SOIT x UN ENTIER;\nDEBUT FIN\n");
    EXPECT_TRUE(f.app->desktop()->windows().size() == 1u);  // the status window is gone
}

TEST(PrintCommand, APrinterThatIsNotReadyIsReported) {
    // With 0 the leading empty line is refused; with 2 that line and "a" are accepted and "b" is
    // refused.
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
