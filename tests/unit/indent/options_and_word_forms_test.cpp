// The command-line options of the indenter and the forms it writes words
// and string constants in.
#include <gtest/gtest.h>

#include "indent/options.h"
#include "indent/word_forms.h"

namespace indent {
namespace {

// Checks the indenter's arguments and the spelling it gives to words and strings. The step is
// reduced to one byte after reading, so 260 gives 260 - 256 = 4 and -1 gives 255. Leading blanks
// and one sign are accepted, but anything after the digits, even a blank, makes the result 0. The
// same keyword option then decides between the two keyword forms tested further down.
TEST(IndentationStep, ReadsADecimalNumberKeptInOneByteAndZeroForAnythingElse) {
    const std::pair<const char*, int> cases[] = {
        {"4", 4},     {"0", 0},    {"  3", 3},   {"+2", 2},   {"255", 255}, {"256", 0},
        {"260", 4},   {"-1", 255}, {"", 0},      {"   ", 0},  {"4x", 0},    {"4 ", 0},
        {"x4", 0},    {"-", 0},    {"+-3", 0},   {"3.5", 0},
        {"99999999999999999999999", 0},
    };
    for (const auto& [argument, step] : cases) EXPECT_EQ(indentationStep(argument), step) << argument;
}

// The first three characters decide and they are case-sensitive: "NONSENS" counts, while a leading
// blank or a shorter word does not.
TEST(KeywordCaseOption, CountsOnlyTheThreeCapitalsNon) {
    EXPECT_TRUE(capitalizedKeywordsOption("NON"));
    EXPECT_TRUE(capitalizedKeywordsOption("NONSENS"));
    EXPECT_FALSE(capitalizedKeywordsOption("non"));
    EXPECT_FALSE(capitalizedKeywordsOption("Non"));
    EXPECT_FALSE(capitalizedKeywordsOption("OUI"));
    EXPECT_FALSE(capitalizedKeywordsOption("NO"));
    EXPECT_FALSE(capitalizedKeywordsOption(" NON"));
}

// The source name comes first, then the step, then the keyword option. NON sets
// capitalizedKeywords, which means a capital followed by small letters, not full capitals.
TEST(IndentOptions, MissingArgumentsGiveStepZeroAndCapitalKeywords) {
    IndentOptions options = readOptions({"prog.Alg"});
    EXPECT_EQ(options.step, 0);
    EXPECT_FALSE(options.capitalizedKeywords);
    options = readOptions({"prog.Alg", "4", "NON"});
    EXPECT_EQ(options.step, 4);
    EXPECT_TRUE(options.capitalizedKeywords);
}

// The first character keeps its form even when it is no letter, so "_X" becomes "_x" and not "_X".
// Accented letters are single bytes here and pass unchanged, while the T between them is lowered.
TEST(WordForms, IdentifiersGetACapitalThenLowerCaseLettersOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"COMPTEUR", "Compteur"}, {"X_MAX", "X_max"}, {"X", "X"},   {"_X", "_x"},
        {"A1B2", "A1b2"},         {"\xc9T\xc9", "\xc9t\xc9"},  // accented letters stay
    };
    for (const auto& [upper, form] : cases) EXPECT_EQ(identifierForm(upper), form) << upper;
}

TEST(WordForms, KeywordsAreCapitalsUnlessTheOptionAsksForTheIdentifierForm) {
    EXPECT_EQ(keywordForm("FINTANTQUE", false), "FINTANTQUE");
    EXPECT_EQ(keywordForm("FINTANTQUE", true), "Fintantque");
    EXPECT_EQ(keywordForm("MACHINE_CAR", true), "Machine_car");
}

// Quotes inside the text are doubled again and one is added at each end, so a single quote is
// written as four.
TEST(WordForms, StringConstantsAreWrittenAsInTheSource) {
    EXPECT_EQ(quotedString("l'arbre"), "'l''arbre'");
    EXPECT_EQ(quotedString(""), "''");
    EXPECT_EQ(quotedString("'"), "''''");
    EXPECT_EQ(quotedString("a b"), "'a b'");
}

}  // namespace
}  // namespace indent
