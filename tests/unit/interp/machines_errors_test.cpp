// The run-time errors of the machines: each program stops at the line and
// with the message the students know, and never follows a reference that
// designates nothing (a NIL pointer, a cell released by LIBERER, a machine
// never created, a file that is closed).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "compiler/compile_driver.h"
#include "compiler/semantic_errors.h"
#include "console/encoding.h"
#include "console/files.h"
#include "interp/run_driver.h"
#include "lexer/scanner.h"
#include "../console/temp_dir.h"

namespace interp {
namespace {

// Gathers what a program writes instead of showing it, and answers a key request at once with no
// key, so a run under test can't wait for a keyboard.
class CapturedConsole final : public RunConsole {
public:
    void write(std::string_view internal) override { screen += internal; }
    std::optional<console::Key> readKey() override { return std::nullopt; }
    std::string screen;  // internal text
};

// Compiles and runs a program in a directory of its own; the screen and
// the files it leaves are the result.
class MachineRun : public ::testing::Test {
protected:
    // The current directory belongs to the whole process, so the old one is noted before the
    // change. The programs and `run` name their files by relative paths, which now resolve inside
    // `dir_`.
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    // Runs before the fixture's members are destroyed, so the process has left the directory by
    // the time `dir_` goes.
    void TearDown() override { std::filesystem::current_path(previous_); }

    // Takes a source through compiler and machine: it is written to prog.Alg, compiled into
    // `state`, then executed from that state. The outcome is returned and the screen kept in
    // `screen_`. The heap size is a parameter so that a test can bring on a shortage quickly.
    RunOutcome run(const std::string& source, std::size_t heapSize = kDefaultHeapSize) {
        // The temporary stream closes at the end of this statement, so the whole text is in the
        // file before the scanner's source opens it.
        std::ofstream("prog.Alg") << source;
        compiler::CompilerState state;
        lexer::PassFiles files;
        EXPECT_TRUE(files.source.open("prog.Alg"));
        files.fcompil.create(lexer::kCompilerTitle);
        lexer::Scanner scanner(files);
        try {
            compiler::compileSource(scanner, state, nullptr);
        } catch (const compiler::SemanticFault& fault) {
            // Failure is also what the error tests expect of a run, so the return value alone
            // could not tell a source that doesn't compile from one that stops while running. The
            // fault is therefore recorded as a test failure as well.
            ADD_FAILURE() << "semantic error " << fault.number;
            return RunOutcome::Failure;
        }
        files.closeAll();
        CapturedConsole console;
        RunOptions options;
        // A fixed seed keeps the run the same from one time to the next.
        options.seed = 1;
        options.heapSize = heapSize;
        const RunOutcome outcome = executeProgram(state, console, options);
        // The messages expected below are UTF-8 literals with accents; without this conversion
        // "Premier paramètre" would not be found in internal text.
        screen_ = console::toUtf8(console.screen);
        return outcome;
    }

    static std::string file(const std::string& name) { return console::testing::readFile(name); }

    console::testing::TempDir dir_;
    std::filesystem::path previous_;
    std::string screen_;
};

struct ErrorCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    const char* source;
    int line;
    const char* message;
};

// Expected alike for a pointer set to NIL, one never set and one whose cell was released, even
// when reached through a copy.
constexpr const char* kNil = "**** Premier paramètre = Nil !!!";
constexpr const char* kUnset = "**** Expression non calculable ( variable non initialisée ) !!!";
constexpr const char* kIndex = "**** Indice en dehors des limites du tableau !!!";
constexpr const char* kNotOpen = "**** Fichier non ouvert !!!";
// Compared character for character, spelling and double space included.
constexpr const char* kNoPosition = "**** Position du fichier inéxistante  !!!";

const ErrorCase kErrorCases[] = {
    {"ValueOfANilPointer", "SOIT p : LISTE DE ENTIER; n : ENTIER;\nDEBUT p := NIL;\nn := VALEUR(p) FIN", 3, kNil},
    {"ReleaseOfAPointerNeverSet", "SOIT p : LISTE DE ENTIER;\nDEBUT\nLIBERER(p) FIN", 3, kNil},
    {"ValueThroughACopyOfAReleasedPointer",
     "SOIT p, q : LISTE DE ENTIER; n : ENTIER;\nDEBUT ALLOUER(p); AFF_VAL(p, 4); q := p;\nLIBERER(p);\n"
     "n := VALEUR(q) FIN",
     4, kNil},
    {"SuccessorSetOnAReleasedCell", "SOIT p : LISTE DE ENTIER;\nDEBUT ALLOUER(p); LIBERER(p);\nAFF_ADR(p, NIL) FIN",
     3, kNil},
    {"ReleasingACellTwice", "SOIT p : LISTE DE ENTIER;\nDEBUT ALLOUER(p); LIBERER(p);\nLIBERER(p) FIN", 3, kNil},
    {"IndexZero", "SOIT v : VECTEUR(3) DE ENTIER;\nDEBUT\nAFF_ELEMENT(v[0], 1) FIN", 3, kIndex},
    {"IndexBeyondTheSecondDimension",
     "SOIT t : TABLEAU(2, 3) DE ENTIER; n : ENTIER;\nDEBUT n := 4;\nAFF_ELEMENT(t[2, n], 1) FIN", 3, kIndex},
    {"ElementNeverSet", "SOIT v : VECTEUR(3) DE ENTIER; n : ENTIER;\nDEBUT\nn := ELEMENT(v[2]) FIN", 3, kUnset},
    {"FieldNeverSet", "SOIT s : (ENTIER, CHAINE); n : ENTIER;\nDEBUT AFF_STRUCT(s, 2, 'x');\nn := STRUCT(s, 1) FIN", 3,
     kUnset},
    {"ThirdCharacterOfATwoCharacterText",
     "SOIT m : MACHINE_CAR; c : CAR;\nDEBUT CREER_MCAR(m, ['ab']); LIRECAR(m, c); LIRECAR(m, c);\nLIRECAR(m, c) FIN",
     3, "**** Fin machine-caractères rencontrée !!!"},
    {"FirstCharacterOfTheEmptyText", "SOIT m : MACHINE_CAR; c : CAR;\nDEBUT CREER_MCAR(m, ['']);\nLIRECAR(m, c) FIN", 3,
     "**** Fin machine-caractères rencontrée !!!"},
    {"CharacterMachineNeverCreated", "SOIT m : MACHINE_CAR; c : CAR;\nDEBUT\nLIRECAR(m, c) FIN", 3, kUnset},
    {"CountOfANumberMachineNeverCreated", "SOIT m : MACHINE_NOMBRE; n : ENTIER;\nDEBUT\nn := NBRNOMBRE(m) FIN", 3,
     kUnset},
    {"ThirdNumberOfTwo",
     "SOIT m : MACHINE_NOMBRE; n : ENTIER;\nDEBUT CREER_MNOMBRE(m, [4, 7]); LIRENOMBRE(m, n);\nLIRENOMBRE(m, n);\n"
     "LIRENOMBRE(m, n) FIN",
     4, "**** Fin machine-nombres rencontrée !!!"},
    {"SixthOpenFile",
     "SOIT a, b, c, d, e, f : FICHIER DE ENTIER BUFFER n;\nDEBUT OUVRIR(a, 'a', 'N'); OUVRIR(b, 'b', 'N');\n"
     "OUVRIR(c, 'c', 'N'); OUVRIR(d, 'd', 'N'); OUVRIR(e, 'e', 'N');\nOUVRIR(f, 'f', 'N') FIN",
     4, "**** Trop de fichier ouvert ( Maximum = 5) !!!"},
    {"ReadingAFileNeverOpened", "SOIT f : FICHIER DE ENTIER BUFFER n;\nDEBUT\nLIRESEQ(f, n) FIN", 3, kNotOpen},
    {"WritingAClosedFile",
     "SOIT f : FICHIER DE ENTIER BUFFER n;\nDEBUT OUVRIR(f, 'x', 'N'); FERMER(f); n := 1;\nECRIRESEQ(f, n) FIN", 3,
     kNotOpen},
    {"ClosingAClosedFile", "SOIT f : FICHIER DE ENTIER BUFFER n;\nDEBUT\nFERMER(f) FIN", 3, kNotOpen},
    {"DirectWriteTwoPastTheLastRecord",
     "SOIT f : FICHIER DE ENTIER BUFFER n; k : ENTIER;\nDEBUT OUVRIR(f, 'x', 'N'); n := 1; k := 2;\n"
     "ECRIREDIR(f, n, 1);\nECRIREDIR(f, n, k);\nk := 4;\nECRIREDIR(f, n, k) FIN",
     6, kNoPosition},
    {"DirectReadOnePastTheLastRecord",
     "SOIT f : FICHIER DE ENTIER BUFFER n;\nDEBUT OUVRIR(f, 'x', 'N'); n := 1; ECRIRESEQ(f, n);\nLIREDIR(f, n, 1);\n"
     "LIREDIR(f, n, 2) FIN",
     4, kNoPosition},
    {"DirectReadAtPositionZero",
     "SOIT f : FICHIER DE ENTIER BUFFER n;\nDEBUT OUVRIR(f, 'x', 'N'); n := 1; ECRIRESEQ(f, n);\nLIREDIR(f, n, 0) FIN",
     3, kNoPosition},
    {"HeaderValueNeverSet",
     "SOIT f : FICHIER DE ENTIER ENTETE(ENTIER, CHAINE) BUFFER n; s : CHAINE;\nDEBUT OUVRIR(f, 'x', 'N');\n"
     "AFF_ENTETE(f, 1, 5);\ns := ENTETE(f, 2) FIN",
     4, kUnset},
    {"OpeningAFileThatDoesNotExist", "SOIT f : FICHIER DE ENTIER BUFFER n;\nDEBUT\nOUVRIR(f, 'absent.dat', 'A') FIN", 3,
     "**** Fichier absent.dat : fichier introuvable !!!"},
    {"ReadingPastTheEndOfAFile",
     "SOIT f : FICHIER DE ENTIER BUFFER n;\nDEBUT OUVRIR(f, 'x', 'N'); n := 1; ECRIRESEQ(f, n);\nLIRESEQ(f, n) FIN", 3,
     "**** Fichier x : lecture au-delà de la fin du fichier !!!"},
    {"CreatingAFileInADirectoryThatDoesNotExist",
     "SOIT f : FICHIER DE ENTIER BUFFER n;\nDEBUT\nOUVRIR(f, 'nulle/part.dat', 'N') FIN", 3,
     "**** Fichier nulle/part.dat : fichier introuvable !!!"},
};

class MachineError : public MachineRun, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(MachineError, StopsAtItsLineWithItsMessage) {
    const ErrorCase& c = GetParam();
    EXPECT_EQ(run(c.source), RunOutcome::Failure);
    // For IndexZero this gives "( Ligne 3 ) : ", CR LF, then the message. Header and message are
    // searched as one piece, so the right message at another line fails the test.
    const std::string expected = "( Ligne " + std::to_string(c.line) + " ) : \r\n" + c.message;
    EXPECT_NE(screen_.find(expected), std::string::npos) << screen_;
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineError, ::testing::ValuesIn(kErrorCases),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST_F(MachineRun, CellsAllocatedForeverEndWithTheShortageAtTheirLine) {
    EXPECT_EQ(run("SOIT p : LISTE DE ENTIER;\nDEBUT TANTQUE VRAI\nALLOUER(p)\nFTQ FIN", kMinHeapSize),
              RunOutcome::Failure);
    EXPECT_NE(screen_.find("( Ligne 3 ) : \r\n**** Espace mémoire insuffisant ou boucle infinie !!!"),
              std::string::npos)
        << screen_;
}

// Five files fill the table; `f` can open just because `b`, the second, was closed.
TEST_F(MachineRun, ClosingAFileFreesItsSlotForTheNextOpen) {
    EXPECT_EQ(run("SOIT a, b, c, d, e, f : FICHIER DE ENTIER BUFFER n;\nDEBUT OUVRIR(a, 'a', 'N'); OUVRIR(b, 'b', 'N');\n"
                  "OUVRIR(c, 'c', 'N'); OUVRIR(d, 'd', 'N'); OUVRIR(e, 'e', 'N');\nFERMER(b); OUVRIR(f, 'f', 'N') FIN"),
              RunOutcome::Success)
        << screen_;
    const std::string trace = file("finte.klq");
    // The last opening in the trace is that of `f`. If there were none, `last` would be npos and
    // substr would throw, which also fails the test.
    const std::size_t last = trace.rfind("Ouverture du fichier");
    const std::string reused = "Ouverture du fichier\n . Numéro d'association : 2\n";
    EXPECT_EQ(trace.substr(last, reused.size()), reused);
}

}  // namespace
}  // namespace interp
