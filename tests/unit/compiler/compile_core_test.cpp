// What a compilation leaves for the interpreter: the main module's tables
// and those of the module compiled last in memory, every other module in its
// module table file, the constants lists filled.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "compiler/compile_driver.h"
#include "compiler/module_file.h"
#include "compiler/semantic_errors.h"
#include "lexer/scanner.h"

namespace compiler {
namespace {

// Each test compiles a small program in a temporary directory of its own and then inspects what is
// left in two places: the CompilerState and the module table files on disk. SetUp makes that
// directory current because the sources and the table files go by bare names such as prog.Alg and
// $$$2.Tmp. compile() writes the source, runs scanner and compiler over it with the shared state_,
// and turns a SemanticFault into its number. The tests must therefore check for 0 first, and only
// then read state_ or the files.
class CompileCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        // The process number and the test name both go into the path, so tests run at the same
        // time in separate processes don't touch each other's $$$ files.
        dir_ = std::filesystem::temp_directory_path() /
               ("kelcompiler-core-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        // The old directory is restored first, so that the process isn't left standing in a
        // directory that has been removed.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }

    // Compiles `source` without listing; the number of the semantic error
    // it stops with, 0 when it compiles.
    int compile(const std::string& source) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the next lines open it for reading.
        std::ofstream("prog.Alg") << source;
        lexer::PassFiles files;
        EXPECT_TRUE(files.source.open("prog.Alg"));
        files.fcompil.create(lexer::kCompilerTitle);
        lexer::Scanner scanner(files);
        try {
            compileSource(scanner, state_, nullptr);
        } catch (const SemanticFault& fault) {
            return fault.number;
        }
        files.closeAll();
        return 0;
    }

    std::filesystem::path previous_, dir_;
    CompilerState state_;
};

TEST_F(CompileCoreTest, MainAndLastModuleStayInMemoryTheOthersGoToTheirFiles) {
    // Numbers follow the declarations, not the definitions: main is 1, a is 2, b is 3, f is 4. The
    // definitions come in the order b, f, a, so a, module 2, is the last one compiled and stays in
    // memory.
    ASSERT_EQ(compile("SOIT a, b : ACTION; f : FONCTION(ENTIER); x : ENTIER;\n"
                      "DEBUT x := f(2) FIN\n"
                      "ACTION b; DEBUT APPEL a FIN\n"
                      "FONCTION f(n) : ENTIER; SOIT n : ENTIER; DEBUT f := n FIN\n"
                      "ACTION a; DEBUT ECRIRE(x) FIN\n"),
              0);
    EXPECT_EQ(state_.moduleCount, 4);
    EXPECT_EQ(state_.resident, 2);
    EXPECT_EQ(state_.current, 2);
    ASSERT_TRUE(state_.modules[1].tables);
    ASSERT_TRUE(state_.modules[2].tables);
    EXPECT_FALSE(state_.modules[3].tables);
    EXPECT_FALSE(state_.modules[4].tables);
    EXPECT_FALSE(std::filesystem::exists("$$$1.Tmp"));
    // Module 2 has a file although its tables are also in memory; the two copies are compared
    // further down.
    EXPECT_TRUE(std::filesystem::exists("$$$2.Tmp"));

    std::uint8_t length = 0;
    TableSet f;
    std::string error;
    ASSERT_TRUE(readModuleTableFile("$$$4.Tmp", length, f, error)) << error;
    EXPECT_EQ(length, state_.modules[4].dataZoneLength);
    // Proc, the assignment f := n, and Ret. The vector counts from 0, so Ret is at index 2.
    ASSERT_EQ(f.pteurquad(), 3);
    EXPECT_EQ(f.quadruples[0].cop, "Proc");
    EXPECT_EQ(f.quadruples[0].pt1, 2);  // the parameter and the result
    EXPECT_EQ(f.quadruples[2].cop, "Ret");
    EXPECT_EQ(f.tabidf, (std::vector<std::string>{"F", "N"}));

    TableSet resident;
    ASSERT_TRUE(readModuleTableFile("$$$2.Tmp", length, resident, error)) << error;
    EXPECT_EQ(resident, *state_.modules[2].tables);

    // The 2 of f(2) is the only number in the source. The string list takes the called modules in
    // the order met: F from the main body, then A from the call in b.
    ASSERT_EQ(state_.constants.shortList.size(), 1u);
    EXPECT_EQ(state_.constants.shortList[0].text, "2");
    ASSERT_EQ(state_.constants.stringList.size(), 2u);
    EXPECT_EQ(state_.constants.stringList[0].text, "F");
    EXPECT_EQ(state_.constants.stringList[1].text, "A");
    EXPECT_TRUE(state_.constants.stringList[1].moduleName);
}

TEST_F(CompileCoreTest, AProgramWithoutModulesLeavesItsOwnFile) {
    ASSERT_EQ(compile("SOIT n : ENTIER; DEBUT n := 1 FIN\n"), 0);
    // With no other module, the resident one is main itself and its file is written, whereas the
    // four-module program above leaves no $$$1.Tmp.
    EXPECT_EQ(state_.resident, 1);
    EXPECT_TRUE(std::filesystem::exists("$$$1.Tmp"));
}

TEST_F(CompileCoreTest, SemanticErrorsComeOutAsTheirNumber) {
    EXPECT_EQ(compile("DEBUT x := 1 FIN\n"), kErrUndeclared);
    // The action a is declared but no definition follows, which is an error of its own, distinct
    // from using an undeclared name.
    EXPECT_EQ(compile("SOIT a : ACTION; DEBUT FIN\n"), kErrNotDefined);
}

}  // namespace
}  // namespace compiler
