// Module table files: the layout the interpreter reads back, and reading it.
#include <gtest/gtest.h>

#include "compiler/module_file.h"

namespace compiler {
namespace {

// Fixes the text form of a module's tables from both sides: formatting must give the exact layout,
// and parsing that text must give back an equal TableSet. sampleTables supplies the common data,
// chosen with short and wide numbers, both flag values, a negative NUM and lists of different
// lengths. Damaged texts are then fed to the parser, which must return false and fill in the
// reason.
TableSet sampleTables() {
    TableSet t;
    t.tabob = {{'L', 1, 1, 3}, {'C', 1, 1, 1}, {'X', 10, 10, 150}, {'Y', 200, 4, 255}};
    t.tabtyp = "ET5(ES)";
    t.quadruples = {{12, "Aff", 5, 0, 7, true, true, false},
                    {-3, "Aff_element", 255, 151, 0, false, true, true},
                    {32767, "+E", 1, 2, 3, true, false, true}};
    // The second name has 19 characters, the longest length a reader that refuses 20 can be given.
    t.tabidf = {"N", "A_VERY_LONG_NAME_19"};
    t.validf = {1, 2};
    t.tabcomp = {{{1, true}}, {{2, true}, {4, false}, {250, true}}};
    return t;
}

TEST(ModuleFile, LinesFollowTheLayoutTheInterpreterReads) {
    const std::string text = formatModuleTables(5, sampleTables());
    // Padding only fills up short numbers: type 1 gives "L 1" but type 10 gives "X10". In the same
    // way NUM 32767 fills its five columns and touches the V before it, so a reader can't count on
    // a blank there. Quadruples and identifiers take two lines each.
    const std::string expected =
        "5  Longueur Zone De Donn\xE9" "es \n"
        "4  Pteurtabob\n"
        "L 1 1  3\n"
        "C 1 1  1\n"
        "X10 10 150\n"
        "Y200 4 255\n"
        "ET5(ES)\n"
        "3  Pteurquad\n"
        "Aff\n"
        "5 V         0 V         7 F   12\n"
        "Aff_element\n"
        "255 F       151 V         0 V   -3\n"
        "+E\n"
        "1 V         2 F         3 V32767\n"
        "2  Toptabidf\n"
        "N\n"
        "1\n"
        "A_VERY_LONG_NAME_19\n"
        "2\n"
        "2  Pteurtabcomp\n"
        "1 V \n"
        "2 V 4 F 250 V \n";
    EXPECT_EQ(text, expected);
}

TEST(ModuleFile, ReadingGivesBackEveryTable) {
    const TableSet original = sampleTables();
    std::uint8_t length = 0;
    TableSet back;
    std::string error;
    ASSERT_TRUE(parseModuleTables(formatModuleTables(5, original), length, back, error)) << error;
    EXPECT_EQ(length, 5);
    EXPECT_EQ(back, original);
}

TEST(ModuleFile, EmptyTablesRoundTrip) {
    std::uint8_t length = 0;
    TableSet back;
    std::string error;
    // Zero counts and an empty TABTYP must still leave the reader in step with the lines.
    ASSERT_TRUE(parseModuleTables(formatModuleTables(3, TableSet{}), length, back, error)) << error;
    EXPECT_EQ(back, TableSet{});
}

TEST(ModuleFile, DamagedFilesAreRefusedWithAReason) {
    const std::string good = formatModuleTables(5, sampleTables());
    // In order: an empty text, a text cut in half, a count of 151 where TABOB takes 150, a letter
    // in place of a number, a flag that is neither V nor F, and a list element without its flag.
    const std::string damaged[] = {
        "",
        good.substr(0, good.size() / 2),
        "5  Longueur\n151  Pteurtabob\n",
        "5  Longueur\n1  Pteurtabob\nL 1 x  3\n",
        "5  Longueur\n0  Pteurtabob\n\n1  Pteurquad\nAff\n1 V 0 Q 0 V 1\n",
        "5  Longueur\n0  Pteurtabob\n\n0  Pteurquad\n0  Toptabidf\n1  Pteurtabcomp\n1 V 2\n",
    };
    for (const std::string& text : damaged) {
        std::uint8_t length = 0;
        TableSet back;
        std::string error;
        EXPECT_FALSE(parseModuleTables(text, length, back, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(ModuleFile, NamedAfterTheModuleNumber) {
    // The number is written without padding, with one digit or two.
    EXPECT_EQ(moduleTableFileName(1), "$$$1.Tmp");
    EXPECT_EQ(moduleTableFileName(29), "$$$29.Tmp");
}

}  // namespace
}  // namespace compiler
