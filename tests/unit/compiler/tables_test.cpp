// The table operations: placing descriptions, the constant rule, the
// limits of every table and the handing over of table sets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "compiler/compiler_state.h"
#include "compiler/module_file.h"
#include "compiler/semantic_errors.h"

namespace compiler {
namespace {

// Drives CompilerState directly, without scanner or source text, to check how it fills and limits
// the tables of a module. faultOf runs an action and gives the number of the SemanticFault it
// throws, or 0, so that limits can be compared as plain values. The fixture starts the main
// module's tables and points the table files at a temporary directory; define() then moves on to
// another module as a compilation would. Object, quadruple and TABTYP positions count from 1,
// which leaves 0 free to mean "none".
int faultOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const SemanticFault& f) {
        return f.number;
    }
    return 0;
}

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("kelcompiler-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        state_.moduleFileDirectory = dir_.string() + "/";
        // The argument is the module being left; 0 says that none comes before the main module.
        state_.startModuleTables(0);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Announces modules 2..n+1 and starts the definition of `module`.
    void define(int module) {
        // The old number is saved before current changes, because startModuleTables needs both:
        // current for the tables to start, previous for the ones being left. The caller sets
        // moduleCount itself.
        const int previous = state_.current;
        state_.current = module;
        state_.startModuleTables(previous);
    }

    std::filesystem::path dir_;
    CompilerState state_;
};

TEST_F(TablesTest, DescriptionFoundAnywhereInTabtypIsShared) {
    int list = state_.newObject(kDeclared, "LE", 3);
    // "E" isn't appended: it is found as the second character of "LE", so the type is 2 and TABTYP
    // keeps its length.
    int integer = state_.newObject(kDeclared, "E", 4);
    TableSet& t = state_.tables();
    EXPECT_EQ(t.tabtyp, "LE");
    EXPECT_EQ(t.object(list).type, 1);
    EXPECT_EQ(t.object(integer).type, 2);
    EXPECT_EQ(t.object(integer).nombre, 1);
    // A description straddling two earlier ones is found too.
    state_.newObject(kDeclared, "T10S", 5);
    // TABTYP is now LET10S, and "ET" matches at position 2, across the end of "LE" and the start
    // of "T10S". The search knows nothing of where descriptions begin.
    int straddling = state_.newObject(kDeclared, "ET", 6);
    EXPECT_EQ(t.tabtyp, "LET10S");
    EXPECT_EQ(t.object(straddling).type, 2);
}

TEST_F(TablesTest, TabtypHoldsAtMost254Characters) {
    // 253 letters and the B make exactly 254. "S" occurs nowhere in them and would need a 255th
    // place, while "EB" is already there as the last two characters.
    state_.newObject(kDeclared, std::string(253, 'E') + "B", 3);
    EXPECT_EQ(state_.tables().tabtyp.size(), 254u);
    EXPECT_EQ(faultOf([&] { state_.newObject(kDeclared, "S", 4); }), kErrTabtypFull);
    // Found descriptions still fit a full TABTYP.
    EXPECT_EQ(faultOf([&] { state_.newObject(kDeclared, "EB", 4); }), 0);
}

TEST_F(TablesTest, EveryTableStopsAtItsLimit) {
    for (int i = 1; i <= 50; ++i) state_.declareIdentifier("I" + std::to_string(i));
    EXPECT_EQ(faultOf([&] { state_.declareIdentifier("I51"); }), kErrTabidfFull);
    // Each identifier also takes an object, so 50 of them and these 100 temporaries make 150. The
    // refused I51 took no place in TABOB, or this loop would fail before its end.
    for (int i = 51; i <= 150; ++i) state_.newTemporary(kValueTemporary, "E");
    EXPECT_EQ(state_.tables().pteurtabob(), 150);
    EXPECT_EQ(faultOf([&] { state_.newTemporary(kValueTemporary, "E"); }), kErrTabobFull);
    // Lists stop at 49, one fewer than identifiers.
    for (int i = 1; i <= 49; ++i) state_.openList(i, true);
    EXPECT_EQ(faultOf([&] { state_.openList(50, true); }), kErrTabcompFull);
    for (int i = 1; i <= 150; ++i) state_.emitQuad("Aff", 1, 0, 2, true, true, true);
    EXPECT_EQ(faultOf([&] { state_.emitQuad("Aff", 1, 0, 2, true, true, true); }),
              kErrQuadruplesFull);
}

TEST_F(TablesTest, AConstantHasOneObjectPerModuleAndItsRankEverywhere) {
    // Taking one object first keeps object numbers and ranks apart: 5 becomes object 2 with rank
    // 1, and 7 object 3 with rank 2. The rank is what adresse holds.
    state_.newObject(kDeclared, "E", 3);
    int five = state_.constantObject("5", kConstant, "E");
    int seven = state_.constantObject("7", kConstant, "E");
    EXPECT_EQ(state_.constantObject("5", kConstant, "E"), five);
    EXPECT_EQ(state_.tables().object(seven).adresse, 2);

    state_.moduleCount = 2;
    define(2);
    // Module 2 starts with empty tables, so the constant gets a new object there, number 1, but
    // keeps rank 1 from the shared list, which stays at two entries.
    int fiveHere = state_.constantObject("5", kConstant, "E");
    EXPECT_EQ(fiveHere, 1);
    EXPECT_EQ(state_.tables().object(fiveHere).adresse, 1);
    EXPECT_EQ(state_.constantObject("5", kConstant, "E"), fiveHere);
    EXPECT_EQ(state_.constants.shortList.size(), 2u);
}

TEST_F(TablesTest, QuotedTextsAndModuleNamesKeepTheirOwnObjects) {
    int text = state_.constantObject("A", kConstant, "S");
    // The text is the same, so only the statut and the type tell the two apart. Each gets its own
    // object and its own rank, and the later lookup of the string must not stop at the module
    // reference.
    int reference = state_.constantObject("A", kModuleReference, "Z");
    EXPECT_NE(text, reference);
    EXPECT_EQ(state_.tables().object(text).adresse, 1);
    EXPECT_EQ(state_.tables().object(reference).adresse, 2);
    EXPECT_EQ(state_.constantObject("A", kConstant, "S"), text);
}

TEST_F(TablesTest, OnlyTheThirdTableSetDisplacesAModule) {
    state_.moduleCount = 4;
    define(2);
    // One quadruple and a length of 3 mark module 2, so that its file can be recognised when it is
    // read back.
    state_.emitQuad("Proc", 0, 1, 2, true, true, true);
    state_.modules[2].dataZoneLength = 3;
    EXPECT_TRUE(state_.modules[1].tables);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "$$$1.Tmp"));
    // Memory keeps the main module and one other. Starting module 2 displaced nothing; starting
    // module 3 writes module 2 to its file and frees its tables, while the main module isn't the
    // one to go.
    define(3);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "$$$2.Tmp"));
    EXPECT_FALSE(state_.modules[2].tables);
    EXPECT_EQ(state_.tables().pteurquad(), 0);
    EXPECT_FALSE(state_.mainModule);

    std::uint8_t length = 0;
    TableSet back;
    std::string error;
    ASSERT_TRUE(readModuleTableFile((dir_ / "$$$2.Tmp").string(), length, back, error)) << error;
    EXPECT_EQ(length, 3);
    ASSERT_EQ(back.pteurquad(), 1);
    EXPECT_EQ(back.quadruples[0].cop, "Proc");
}

TEST_F(TablesTest, AnActionSeesItsOwnNamesFirstThenTheMainModules) {
    state_.declareIdentifier("X");
    state_.declareIdentifier("Y");
    state_.moduleCount = 2;
    define(2);
    state_.declareIdentifier("Y");
    // Y is object 2 in the main module and object 1 here, so {1, true} can only be the local one.
    // The flag is false for X, which is found in the main module's tables.
    EXPECT_EQ(state_.findIdentifier("Y"), (ObjectRef{1, true}));
    EXPECT_EQ(state_.findIdentifier("X"), (ObjectRef{1, false}));
    EXPECT_EQ(state_.findIdentifier("Z").pt, 0);
    EXPECT_EQ(state_.findLocalIdentifier("X"), 0);
}

TEST_F(TablesTest, PatchingSetsTheOpenTargetOfEachBranch) {
    state_.emitQuad("B", 1, 2, 0, true, true, true);
    state_.emitQuad("Br", 0, 0, 0, true, true, true);
    // Two quadruples exist, so the target is 3, the next one to be emitted. It goes into pt3 for
    // "B", whose pt2 keeps its 2, and into pt1 for "Br".
    state_.patchTarget(1);
    state_.patchTarget(2);
    EXPECT_EQ(state_.tables().quadruple(1).pt3, 3);
    EXPECT_EQ(state_.tables().quadruple(1).pt2, 2);
    EXPECT_EQ(state_.tables().quadruple(2).pt1, 3);
}

}  // namespace
}  // namespace compiler
