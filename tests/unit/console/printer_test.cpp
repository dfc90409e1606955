// The printer convention: where the lines go for each value of
// KELMAR_PRINTER, and the "not ready" cases.
#include "console/printer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "temp_dir.h"

namespace console {
namespace {

using console::testing::InDirectory;
using console::testing::readFile;
using console::testing::TempDir;

// Drives a printer through its life: optional opening, lines, then finish. The device is a file
// that is appended to or a command that reads the lines on its standard input. Trouble shows as a
// false result from whichever call first meets it, so the tests look at each stage. What was
// printed is read back from a temporary directory.
TEST(Printer, AFilePrinterAppendsAndOpensOnlyWhenALineComes) {
    TempDir dir;
    {
        auto p = Printer::toFile(dir / "lpt");
        EXPECT_TRUE(p->finish());
    }
    EXPECT_FALSE(std::ifstream(dir / "lpt").good());
    // A new printer for each line shows that the second one adds to the file instead of replacing
    // it.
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
    const bool wrote = failing->writeLine("x");
    // The command exits without reading, so timing decides whether the write succeeds. What is
    // required is that one of the two calls reports the failure.
    EXPECT_FALSE(wrote && failing->finish());
}

TEST(Printer, TheVariableChoosesTheDevice) {
    TempDir dir;
    // Both variable values use relative paths, which must land in the temporary directory.
    InDirectory in(dir.path());
    ::setenv("KELMAR_PRINTER", "./imprimante", 1);
    {
        auto p = Printer::fromEnvironment();
        // No finish() here: the line has to be in the file once the printer is destroyed.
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

TEST(Printer, OpeningReachesTheDeviceBeforeAnyLine) {
    TempDir dir;
    auto file = Printer::toFile(dir / "lpt");
    EXPECT_TRUE(file->open());
    EXPECT_TRUE(file->finish());
    EXPECT_TRUE(std::ifstream(dir / "lpt").good());
    EXPECT_FALSE(Printer::toFile(dir / "absent/lpt")->open());
    EXPECT_FALSE(Printer::toCommand({"kelmar-imprimante-absente"})->open());
    EXPECT_FALSE(Printer::toCommand({})->open());
    auto failing = Printer::toCommand({"false"});
    // The command exists and starts, so opening succeeds; its failing exit status is known at
    // finish().
    EXPECT_TRUE(failing->open());
    EXPECT_FALSE(failing->finish());
}

}  // namespace
}  // namespace console
