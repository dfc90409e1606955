// Runs of compiled programs inside the test process: the stops that no
// source can provoke (damaged tables, a COP outside the dispatch table),
// LIRE's answers, and values shared between a caller and a callee. The
// console is scripted: keys in, screen text out.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

#include "compiler/compile_driver.h"
#include "compiler/module_file.h"
#include "compiler/semantic_errors.h"
#include "console/encoding.h"
#include "console/files.h"
#include "console/stop_request.h"
#include "interp/run_driver.h"
#include "lexer/scanner.h"
#include "../console/temp_dir.h"

namespace interp {
namespace {

// Compiles small sources in a temporary directory, runs them against a console fed from a queue of
// keys, and compares the outcome, the screen text and the files left behind. A test calls compile
// first, which fills the compiler state and the module table files; it may then damage either, or
// set a stop or a trace limit, before run executes the program. The console turns the key string
// into key events and gathers all screen output, which run converts to UTF-8 for the checks.
class ScriptedConsole final : public RunConsole {
public:
    // With `ctrlCAfterKeys`, Ctrl-C is typed once the keys are used up.
    ScriptedConsole(std::string keys, bool ctrlCAfterKeys) : ctrlC_(ctrlCAfterKeys) {
        // A newline in the script becomes key 13, the Enter that ends an answer. The cast keeps
        // bytes above 127 from turning negative where char is signed.
        for (char c : keys) keys_.push_back(c == '\n' ? console::charKey(13) : console::charKey(static_cast<std::uint8_t>(c)));
    }
    void write(std::string_view internal) override { screen += internal; }
    std::optional<console::Key> readKey() override {
        // The stop is requested before the empty result is returned, so it is already pending when
        // the read gets no key.
        if (keys_.empty() && ctrlC_) console::requestStop(console::StopRequest::Interrupt, "Ctrl-C");
        if (keys_.empty()) return std::nullopt;
        const console::Key k = keys_.front();
        keys_.pop_front();
        return k;
    }
    std::string screen;  // internal text

private:
    std::deque<console::Key> keys_;
    bool ctrlC_;
};

// The state passes from compile to run through state_ and through files in the current directory,
// so both must survive between the two calls. Set ctrlCAfterKeys_ and traceLimit_ before run,
// which reads them once.
class RunTest : public ::testing::Test {
protected:
    // Programs, tables and listings are opened by relative name, hence the move into dir_.
    // TearDown moves back before dir_ is destroyed, as members outlive it.
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    // A failed ASSERT or FAIL leaves only this function: the test that called it goes on, with
    // whatever state_ holds by then.
    void compile(const std::string& source) {
        std::ofstream("prog.Alg") << source;
        lexer::PassFiles files;
        ASSERT_TRUE(files.source.open("prog.Alg"));
        files.fcompil.create(lexer::kCompilerTitle);
        lexer::Scanner scanner(files);
        try {
            compiler::compileSource(scanner, state_, nullptr);
        } catch (const compiler::SemanticFault& fault) {
            FAIL() << "semantic error " << fault.number;
        }
        files.closeAll();
    }

    RunOutcome run(const std::string& keys = {}) {
        ScriptedConsole console(keys, ctrlCAfterKeys_);
        RunOptions options;
        // A fixed seed keeps runs repeatable.
        options.seed = 1;
        options.traceLimit = traceLimit_;
        const RunOutcome outcome = executeProgram(state_, console, options);
        screen_ = console::toUtf8(console.screen);
        return outcome;
    }

    static std::string file(const std::string& name) { return console::testing::readFile(name); }

    console::testing::TempDir dir_;
    std::filesystem::path previous_;
    compiler::CompilerState state_;
    std::string screen_;
    bool ctrlCAfterKeys_ = false;
    std::uint64_t traceLimit_ = 0;
};

constexpr const char* kTwoActions =
    "SOIT a, b : ACTION;\n"
    "DEBUT ECRIRE('avant'); APPEL a FIN\n"
    "ACTION a; DEBUT ECRIRE('dans a') FIN\n"
    "ACTION b; DEBUT ECRIRE('dans b') FIN\n";

TEST_F(RunTest, AnOperationOutsideTheDispatchTableStopsWithItsCopAndKeepsTheFiles) {
    compile("SOIT n : ENTIER; DEBUT ECRIRE('avant'); n := 1 FIN");
    // Only the last quadruple is changed, so the ECRIRE before it has already run and its line
    // must be in the output file.
    state_.mainTables().quadruples.back().cop = "Mystere";
    EXPECT_EQ(run(), RunOutcome::Failure);
    EXPECT_NE(screen_.find("Opération Inconnue :Mystere"), std::string::npos) << screen_;
    EXPECT_EQ(file("Resultats.klq"), "avant \n");
    const std::string trace = file("finte.klq");
    EXPECT_NE(trace.find("  --> Quadruplé  (Mystere   [1 TRUE]"), std::string::npos);
}

TEST_F(RunTest, ACallToAModuleThatDoesNotExistIsError7) {
    compile(kTwoActions);
    // Module 2 is action a, the one called: once renamed, the call finds no module of that name.
    state_.modules[2].name = "AUTRE";
    EXPECT_EQ(run(), RunOutcome::Failure);
    EXPECT_NE(screen_.find("( Ligne 2 ) : \r\n**** Action inexistante !!!"), std::string::npos) << screen_;
    EXPECT_EQ(file("Resultats.klq"), "avant \n");
}

TEST_F(RunTest, AMissingModuleTableFileStopsTheRunWithItsName) {
    compile(kTwoActions);  // b stays in memory, a is only in $$$2.Tmp
    std::filesystem::remove("$$$2.Tmp");
    EXPECT_EQ(run(), RunOutcome::Failure);
    EXPECT_NE(screen_.find("Tables de module illisibles : $$$2.Tmp"), std::string::npos) << screen_;
    EXPECT_EQ(file("Resultats.klq"), "avant \n");
}

TEST_F(RunTest, AModuleTableFileThatIsNotOneIsRefused) {
    compile(kTwoActions);
    std::ofstream("$$$2.Tmp") << "ceci n'est pas une table\n";
    EXPECT_EQ(run(), RunOutcome::Failure);
    EXPECT_NE(screen_.find("Tables de module illisibles : $$$2.Tmp (ligne 1 mal formée)"), std::string::npos)
        << screen_;
}

TEST_F(RunTest, TablesWhoseOperandsPointOutsideThemAreRefusedBeforeRunning) {
    compile(kTwoActions);
    std::uint8_t length = 0;
    compiler::TableSet tables;
    std::string error;
    ASSERT_TRUE(compiler::readModuleTableFile("$$$2.Tmp", length, tables, error)) << error;
    // Makes sure the quadruple about to be damaged is the write, whose pt1 designates a list. The
    // file is then written back in its proper form, so only the check of operands can refuse it.
    ASSERT_EQ(tables.quadruples.at(1).cop, "Ecrire");
    tables.quadruples.at(1).pt1 = 99;  // a list that does not exist
    compiler::writeModuleTableFile("$$$2.Tmp", length, tables);
    EXPECT_EQ(run(), RunOutcome::Failure);
    EXPECT_NE(screen_.find("$$$2.Tmp (table incohérente"), std::string::npos) << screen_;
}

TEST_F(RunTest, ModuleTableFilesAreDeletedAtANormalEndOnly) {
    compile(kTwoActions);
    EXPECT_EQ(run(), RunOutcome::Success);
    EXPECT_EQ(file("Resultats.klq"), "avant \ndans a \n");
    EXPECT_FALSE(std::filesystem::exists("$$$2.Tmp"));
    EXPECT_FALSE(std::filesystem::exists("$$$3.Tmp"));
}

// LIRE of an integer and of a boolean: which answers are taken.
TEST_F(RunTest, ReadAnswersAcceptedAndRefused) {
    // Integers are tried at both ends of the 16-bit range and one past each. Blanks around a
    // number are taken, blanks inside it are not. A boolean is v, f or the whole word in either
    // case, with no blank before or after. A character answer keeps its first character, and may
    // be empty.
    const struct {
        const char* type;
        const char* answer;
        const char* written;  // nullptr: refused
    } cases[] = {
        {"ENTIER", "32767", "32767"}, {"ENTIER", "-32768", "-32768"}, {"ENTIER", " 12 ", "12"},
        {"ENTIER", "+7", "7"},        {"ENTIER", "32768", nullptr},   {"ENTIER", "-32769", nullptr},
        {"ENTIER", "1 2", nullptr},   {"ENTIER", "", nullptr},        {"ENTIER", "12a", nullptr},
        {"ENTIER", "-", nullptr},     {"BOOLEEN", "v", "Vrai"},       {"BOOLEEN", "vRaI", "Vrai"},
        {"BOOLEEN", "F", "Faux"},     {"BOOLEEN", "faux", "Faux"},    {"BOOLEEN", "oui", nullptr},
        {"BOOLEEN", "vraiment", nullptr}, {"BOOLEEN", "", nullptr},   {"BOOLEEN", " v", nullptr},
        {"BOOLEEN", "FAUX ", nullptr}, {"CAR", "", ""},
        {"CAR", "xyz", "x"},          {"CHAINE", "deux mots", "deux mots"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " <" + c.answer + ">");
        // Each case starts from a fresh state, so nothing compiled for the previous type remains.
        state_ = compiler::CompilerState();
        compile(std::string("SOIT x : ") + c.type + "; DEBUT LIRE(x); ECRIRE(x) FIN");
        const RunOutcome outcome = run(std::string(c.answer) + "\n");
        if (c.written == nullptr) {
            EXPECT_EQ(outcome, RunOutcome::Failure);
            EXPECT_NE(screen_.find("Erreur dans une lecture"), std::string::npos);
        } else {
            EXPECT_EQ(outcome, RunOutcome::Success);
            // A variable's value is followed by two blanks, where a literal such as 'avant' gets
            // one.
            EXPECT_EQ(file("Resultats.klq"), std::string(c.written) + "  \n");
        }
    }
}

TEST_F(RunTest, BackspaceTakesTheLastCharacterOfAnAnswerBack) {
    compile("SOIT n : ENTIER; DEBUT LIRE(n); ECRIRE(n) FIN");
    // The keys are 1, 9, backspace, 2, Enter: the 9 goes and 12 is read.
    EXPECT_EQ(run("19\b2\n"), RunOutcome::Success);
    EXPECT_EQ(file("Resultats.klq"), "12  \n");
}

TEST_F(RunTest, AStringParameterSharingACharacterCellHoldsOneCharacter) {
    // The caller's character cell has room for one character only: the
    // callee's string store must not write past it.
    compile("SOIT p : ACTION; c : CAR; n : ENTIER;\n"
            "DEBUT c := 'a'; n := 7; APPEL p(c); ECRIRE(c, n) FIN\n"
            "ACTION p(s); SOIT s : CHAINE;\n"
            "DEBUT s := 'longue chaine'; ECRIRE(s) FIN\n");
    EXPECT_EQ(run(), RunOutcome::Success);
    // The callee prints l, the first letter of its string. Back in the caller, c shows the same l
    // through the shared cell, and n still holds 7.
    EXPECT_EQ(file("Resultats.klq"), "l  \nl  7  \n");
}

TEST_F(RunTest, ACallerVariableGetsTheCellItsCalleeCreated) {
    compile("SOIT p : ACTION; n : ENTIER;\n"
            "DEBUT ECRIRE(n); APPEL p(n); ECRIRE(n) FIN\n"
            "ACTION p(m); SOIT m : ENTIER; DEBUT m := 3 FIN\n");
    EXPECT_EQ(run(), RunOutcome::Success);
    // Before the call n has no value and prints as Néant; the 3 stored through m is seen by the
    // caller afterwards.
    EXPECT_EQ(file("Resultats.klq"), "Néant  \n3  \n");
}

TEST_F(RunTest, AStructureParameterKeepsWhatTheCallerGave) {
    compile("SOIT p : ACTION; s : STRUCTURE(ENTIER, CHAINE);\n"
            "DEBUT LIRE(s); APPEL p(s); ECRIRE(s) FIN\n"
            "ACTION p(t); SOIT t : STRUCTURE(ENTIER, CHAINE); DEBUT ECRIRE(t) FIN\n");
    // LIRE of a structure takes one answer per field, in order: 4 for the integer, then quatre for
    // the string.
    EXPECT_EQ(run("4\nquatre\n"), RunOutcome::Success);
    EXPECT_EQ(file("Resultats.klq"), "4  quatre  \n4  quatre  \n");
}

TEST_F(RunTest, CopyingAStructureWithAnUnsetFieldIsError12) {
    compile("SOIT s, t : STRUCTURE(ENTIER, VECTEUR(2) DE ENTIER);\nDEBUT t := s FIN");
    EXPECT_EQ(run(), RunOutcome::Failure);
    EXPECT_NE(screen_.find("( Ligne 2 ) : \r\n**** Expression non calculable"), std::string::npos) << screen_;
}

TEST_F(RunTest, AListPointerIsCopiedEvenWhenNil) {
    compile("SOIT p, q : LISTE DE ENTIER; DEBUT q := NIL; p := q; ECRIRE('fin') FIN");
    EXPECT_EQ(run(), RunOutcome::Success);
    const std::string trace = file("finte.klq");
    EXPECT_NE(trace.find("Modification d'adresse à l'adresse "), std::string::npos);
    EXPECT_NE(trace.find(" : NIL\n"), std::string::npos);
}

// --- the stops that do not come from the program ----------------------------

constexpr const char* kEchoForever =
    "SOIT n : ENTIER;\n"
    "DEBUT TANTQUE VRAI\n"
    "  LIRE(n); ECRIRE(n)\n"
    "FINTANTQUE FIN\n";

TEST_F(RunTest, CtrlCAtAReadStopsTheRunWithItsOutputAndLine) {
    compile(kEchoForever);
    ctrlCAfterKeys_ = true;
    EXPECT_EQ(run("1\n2\n"), RunOutcome::Failure);
    EXPECT_NE(screen_.find("( Ligne 3 ) : \r\n**** Exécution interrompue par Ctrl-C !!!"), std::string::npos)
        << screen_;
    EXPECT_EQ(file("Resultats.klq"), "1  \n2  \n");
    EXPECT_EQ(console::pendingStop(), console::StopRequest::None);  // acted on: the result line may wait
}

TEST_F(RunTest, AStopAskedForBeforeTheRunStopsItBeforeItsFirstQuadruple) {
    compile("DEBUT ECRIRE('jamais') FIN");
    console::requestStop(console::StopRequest::Interrupt, "SIGINT");
    EXPECT_EQ(run(), RunOutcome::Failure);
    EXPECT_NE(screen_.find("( Ligne 0 ) : \r\n**** Exécution interrompue par SIGINT !!!"), std::string::npos)
        << screen_;
    EXPECT_EQ(file("Resultats.klq"), "");
    EXPECT_EQ(file("finte.klq").find("Quadruplé"), std::string::npos);
}

TEST_F(RunTest, TheTraceLimitStopsAnEndlessLoopAndKeepsTheOutput) {
    compile("SOIT i : ENTIER;\nDEBUT i := 0;\nTANTQUE VRAI\n  i := i + 1; ECRIRE(i)\nFINTANTQUE FIN\n");
    traceLimit_ = 20000;
    EXPECT_EQ(run(), RunOutcome::Failure);
    EXPECT_NE(screen_.find("**** Trace plus longue que 20000 octets !!!\r\n"
                           "Limite fixée par KELMAR_TRACE_MAX (0 : aucune)"),
              std::string::npos)
        << screen_;
    const std::string trace = file("finte.klq");
    EXPECT_LE(trace.size(), 20000u);
    // The lower bound shows that the trace was filled nearly to its limit rather than cut early;
    // the final newline below shows that it ends on a whole line.
    EXPECT_GT(trace.size(), 19000u);
    EXPECT_EQ(trace.back(), '\n');
    // Every value written in the trace was written to the output as well.
    const std::string output = file("Resultats.klq");
    std::size_t writes = 0;
    // Counts the traced writes; stepping at by one past each match keeps find from returning the
    // same one again.
    for (std::size_t at = 0; (at = trace.find("(Ecrire", at)) != std::string::npos; ++at) ++writes;
    std::size_t lines = 0;
    for (char c : output) lines += c == '\n';
    EXPECT_GT(writes, 0u);
    // Each ECRIRE(i) puts out one line, so the output needs at least as many lines as the trace
    // has writes; it may have more.
    EXPECT_GE(lines, writes);
    EXPECT_EQ(output.substr(0, 12), "1  \n2  \n3  \n");
}

}  // namespace
}  // namespace interp
