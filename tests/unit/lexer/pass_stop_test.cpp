// A compiling pass asked to stop ends at the next line it reads, as a
// failure with its listings closed: Fcompil.klq holds what was listed and
// no error block, Erreur.klq holds 0, the window says what stopped it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "console/program.h"
#include "console/stop_request.h"
#include "lexer/scanner.h"
#include "lexer/source_listing.h"
#include "../console/forked.h"
#include "../console/temp_dir.h"

namespace lexer {
namespace {

using console::testing::readFile;
using console::testing::TempDir;

TEST(PassStop, APassAskedToStopEndsAtTheNextLineAsAFailure) {
    TempDir dir;
    dir.write("prog.Alg", "soit x un entier;\ndebut\n  x := 1\nfin\n");
    ::setenv("KELMAR_SCREEN", (dir / "screen").c_str(), 1);
    const int status = console::testing::runForked("", dir / "out", [&dir] {
        console::testing::InDirectory here(dir.path());
        PassFiles files;
        console::TextOutput tokens;
        CHILD_CHECK(tokens.create("fscan.klq"));
        files.passListing = &tokens;
        files.openSource("prog.Alg");
        files.fcompil.create(kCompilerTitle);
        Scanner scanner(files);
        scanner.nextToken(true);
        scanner.nextToken(true);  // SOIT, then X: the first line is read
        console::requestStop(console::StopRequest::Interrupt, "Ctrl-C");
        try {
            for (int i = 0; i < 20; ++i) scanner.nextToken(true);
        } catch (const console::ProgramStop& stop) {
            CHILD_CHECK(stop.exitStatus == console::kStatusFailure);
            CHILD_CHECK(console::pendingStop() == console::StopRequest::None);
            console::Terminal::close();
            ::_exit(0);
        }
        ::_exit(2);
    });
    ::unsetenv("KELMAR_SCREEN");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(dir / "Erreur.klq"), "0");
    const std::string listing = readFile(dir / "Fcompil.klq");
    EXPECT_NE(listing.find("001  soit x un entier;\n"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("002"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("Erreur"), std::string::npos) << listing;
    const std::string screen = readFile(dir / "screen");
    EXPECT_NE(screen.find("Arrêt demandé par Ctrl-C"), std::string::npos) << screen;
    EXPECT_NE(screen.find("E C H E C"), std::string::npos) << screen;
}

}  // namespace
}  // namespace lexer
