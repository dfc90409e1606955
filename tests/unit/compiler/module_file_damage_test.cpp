// Module table files damaged in the ways fuzzing found: texts the compiler
// never writes must be refused, so that what the reader gives is exactly
// what the writer would put back.
#include <gtest/gtest.h>

#include <string>

#include "compiler/module_file.h"

namespace compiler {
namespace {

// A file around one TABOB line, one TABTYP line, one quadruple and one
// identifier; each case replaces one of them.
std::string fileWith(const std::string& tabob, const std::string& tabtyp, const std::string& cop,
                     const std::string& identifier) {
    return "4  Longueur\n1  Pteurtabob\n" + tabob + "\n" + tabtyp + "\n1  Pteurquad\n" + cop +
           "\n1 V 0 V 0 V 1\n1  Toptabidf\n" + identifier + "\n1\n0  Pteurtabcomp\n";
}

TEST(ModuleFileDamage, TheUndamagedFileReadsBackUnchanged) {
    const std::string text = fileWith("L 1 1  3", "E", "Aff", "N");
    std::uint8_t length = 0;
    TableSet tables;
    std::string error;
    ASSERT_TRUE(parseModuleTables(text, length, tables, error)) << error;
    TableSet again;
    ASSERT_TRUE(parseModuleTables(formatModuleTables(length, tables), length, again, error)) << error;
    EXPECT_EQ(again, tables);
}

TEST(ModuleFileDamage, TextsTheCompilerNeverWritesAreRefused) {
    const std::string cases[] = {
        fileWith("L 1 1  3", "E\r\r", "Aff", "N"),        // a CR left by a CR CR LF line end
        fileWith("L 1 1  3", "E S", "Aff", "N"),          // a blank inside TABTYP
        fileWith("L 1 1  3", "E\xC3\xA9", "Aff", "N"),    // a byte outside ASCII
        fileWith("L 1 1  3", "E", "Af\tf", "N"),          // a control byte in an operation code
        fileWith("L 1 1  3", "E", "Aff", std::string("N\0M", 3)),
        fileWith("L 1 1  3", "E", "Aff", "ABCDEFGHIJKLMNOPQRST"),  // 20 characters
        fileWith("\xE9 1 1  3", "E", "Aff", "N"),         // a Statut outside ASCII
    };
    for (const std::string& text : cases) {
        std::uint8_t length = 0;
        TableSet tables;
        std::string error;
        EXPECT_FALSE(parseModuleTables(text, length, tables, error)) << text;
        EXPECT_NE(error.find("mal form"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace compiler
