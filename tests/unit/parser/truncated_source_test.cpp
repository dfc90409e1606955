// Any cut of a valid program ends the parse cleanly: with success or with
// one error block and failure, never a crash, a hang or a second block.
// The parse runs in-process, in a temporary directory, with the keyboard
// taken from /dev/null so the result line's wait returns at once.
#include <gtest/gtest.h>

#include "tests/unit/console/temp_dir.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/program.h"
#include "lexer/scanner.h"
#include "lexer/source_listing.h"
#include "parser/large_stack.h"
#include "parser/tracing_parser.h"

namespace {

namespace fs = std::filesystem;

// Declarations of several types, loops, calls, built-in operations, an action and a function
// follow one another, so successive cuts end the source inside many different constructs.
constexpr const char* kProgram =
    "SOIT a, b UN ENTIER; t UN VECTEUR(3, 4) DE STRUCTURE(ENTIER, CHAINE);\n"
    "  f UN FICHIER DE (ENTIER, VECTEUR(2) DE CAR) ENTETE (ENTIER) BUFFER b1;\n"
    "  p UN POINTEUR VERS UNE LISTE DE ENTIER; g UNE FONCTION(ENTIER);\n"
    "DEBUT\n"
    "  LIRE(a, b); ECRIRE('somme', a + b);\n"
    "  TANTQUE a < b : a := a + 1 FINTANTQUE;\n"
    "  SI NON (a = b) ET VRAI SINON b := -a + 2 * b FSI;\n"
    "  POUR a := 1, 10, 2 : APPEL act(a, ELEMENT(t[a, 1])) FPOUR;\n"
    "  CREER_MCAR(m, ['x']); CREER_LISTE(l, [1, [2, 3]]); AFF_ELEMENT(t[1, 2], 5);\n"
    "  AFF_VAL(p, 1); LIRECAR(m, c); LIREDIR(f, 1, b1); OUVRIR(f, 'd', 'L');\n"
    "  b := g(a) + LONGCHAINE('abc') + NBRCAR(m) + CARACT(m, 1) + NIL\n"
    "FIN;\n"
    "ACTION act(x, y); DEBUT ALLOUER(p) FIN\n"
    "FONCTION g(x) : ENTIER SOIT z UN ENTIER; DEBUT g := x FIN\n";

using console::testing::readFile;

// Each search restarts one character past the previous match, not past its end, so overlapping
// matches count too: "aa" is found twice in "aaa".
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class TruncatedSource : public ::testing::Test {
protected:
    void SetUp() override {
        // This replaces stdin for the whole test process, and TearDown does not put the former one
        // back.
        ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
        // mkdtemp writes the generated name over the six X's in place, hence the writable local
        // string whose value is then the directory's path.
        std::string pattern = (fs::temp_directory_path() / "kelparse_test.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // Saved before the change of directory, since TearDown needs it to go back.
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override {
        // The process leaves the directory before it is removed; the relative file names in
        // parse() depend on this directory being current.
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }

    // Parses `source`; returns Erreur.klq's content.
    std::string parse(const std::string& source) {
        std::ofstream("prog.Alg", std::ios::binary) << source;
        // Without this, a stop that wrote no Erreur.klq would hand back the one left by the
        // previous cut.
        fs::remove("Erreur.klq");
        lexer::PassFiles files;
        console::TextOutput trace;
        EXPECT_TRUE(files.source.open("prog.Alg"));
        EXPECT_TRUE(trace.create("fsynt.klq"));
        files.passListing = &trace;
        files.fcompil.create(lexer::kParserTitle);
        lexer::Scanner scanner(files);
        parser::TracingParser tracingParser(scanner, trace);
        try {
            // Both calls belong inside the work: reading the first token can stop the program just
            // as the parse can, and either stop comes out at the catch below.
            parser::runWithLargeStack([&tracingParser] {
                tracingParser.readFirstToken();
                tracingParser.parseProgram();
            });
            files.closeAll();
            // This value stands for success and is made up here, not read from a file; after a
            // stop the caller gets what the file really holds.
            return "1";
        } catch (const console::ProgramStop& stop) {
            EXPECT_EQ(stop.exitStatus, console::kStatusFailure);
            return readFile("Erreur.klq");
        }
    }

    fs::path dir_, previous_;
};

TEST_F(TruncatedSource, WholeProgramParses) {
    EXPECT_EQ(parse(kProgram), "1");
}

// Cuts run from 0, the empty source, to one byte short of the whole program, which has its own
// test above.
TEST_F(TruncatedSource, EveryCutEndsWithOneErrorBlockOrSuccess) {
    const std::string program = kProgram;
    for (std::size_t cut = 0; cut < program.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const std::string outcome = parse(program.substr(0, cut));
        // Read once parse() has returned and its file objects are destroyed, so the listing is
        // complete on disk.
        const std::string listing = readFile("Fcompil.klq");
        const int blocks = count(listing, " >>> Erreur ");
        if (outcome == "1") {
            EXPECT_EQ(blocks, 0);
        } else {
            // Both signs of failure are needed: the status left in Erreur.klq, and a single block
            // in the listing, which a parse going on after its first error would exceed.
            EXPECT_EQ(outcome, "0");
            EXPECT_EQ(blocks, 1);
        }
    }
}

}  // namespace
