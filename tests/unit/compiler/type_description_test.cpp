// Reading the pieces of type descriptions.
#include <gtest/gtest.h>

#include "compiler/type_description.h"

namespace compiler {
namespace {

using Pieces = std::vector<std::string>;

// Checks the functions that take type descriptions apart as plain strings, with no tables
// involved. A description begins with a letter such as T, V, L or F, followed by its bounds or its
// element, and each function cuts out one piece. The cases also cover missing or truncated pieces,
// for which the functions give a default or what is there. The last tests cover type
// compatibility, keywords and field numbers.
TEST(TypeDescription, BoundsAndElementOfArraysAndVectors) {
    struct Case {
        std::string description;
        Pieces bounds;
        std::string element;
    };
    const Case cases[] = {
        {"T10E", {"10"}, "E"},
        {"V3,4S", {"3", "4"}, "S"},
        {"T5(ES)", {"5"}, "(ES)"},
        {"T1,2,3,4,5,6B", {"1", "2", "3", "4", "5", "6"}, "B"},
        {"T7", {"7"}, "E"},
        {"LE", {}, "E"},
        {"E", {}, "E"},
        {"", {}, "E"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boundsOf(c.description), c.bounds) << c.description;
        // arrayElement is called only on arrays and vectors; for "LE", "E" and "" the element
        // column isn't compared.
        if (isArrayOrVector(c.description)) {
            EXPECT_EQ(arrayElement(c.description), c.element);
        }
    }
}

TEST(TypeDescription, ListFileAndHeaderPieces) {
    EXPECT_EQ(listElement("LE"), "E");
    EXPECT_EQ(listElement("L(ES)"), "(ES)");
    EXPECT_EQ(listElement("L"), "E");
    // The star ends the element, and what follows it is the header: "(ES)" is the element and "EE"
    // the header letters.
    EXPECT_EQ(fileElement("F(ES)*EE"), "(ES)");
    EXPECT_EQ(fileElement("FV5E"), "V5E");
    EXPECT_EQ(fileElement("F"), "E");
    EXPECT_TRUE(hasHeader("FE*ES"));
    EXPECT_FALSE(hasHeader("FE"));
    EXPECT_EQ(headerLetters("FE*ES"), "ES");
    EXPECT_EQ(headerLetters("FE"), "");
}

TEST(TypeDescription, StructureFieldsTakeVectorFieldsWhole) {
    // V5C is one field, not three: a vector or array letter takes its digits and its element
    // letter with it.
    EXPECT_EQ(structureFields("(EV5C)"), (Pieces{"E", "V5C"}));
    EXPECT_EQ(structureFields("(ES)"), (Pieces{"E", "S"}));
    EXPECT_EQ(structureFields("(T12BMS)"), (Pieces{"T12B", "M", "S"}));
    EXPECT_EQ(structureFields("E"), Pieces{});
    // A truncated description gives what is there, never more.
    EXPECT_EQ(structureFields("(EV5"), (Pieces{"E", "V5"}));
}

TEST(TypeDescription, CharactersAndStringsMixOtherTypesMustBeEqual) {
    EXPECT_TRUE(compatible("C", "S"));
    EXPECT_TRUE(compatible("S", "C"));
    EXPECT_TRUE(compatible("E", "E"));
    EXPECT_FALSE(compatible("E", "B"));
    EXPECT_FALSE(compatible("LE", "LS"));
    // An empty description doesn't count as E here, although a missing element does above.
    EXPECT_FALSE(compatible("", "E"));
}

TEST(TypeDescription, KeywordsGiveTheirDescriptionAndLetter) {
    EXPECT_EQ(keywordDescription("CHAINES"), "S");
    EXPECT_EQ(keywordDescription("MACHINE_NOMBRE"), "MN");
    EXPECT_EQ(keywordDescription("MACHINE_C"), "MC");
    EXPECT_EQ(keywordLetter("CHAINE"), 'S');
    EXPECT_EQ(keywordLetter("CARACTERE"), 'C');
    // The letter is a single character, so a machine type gives only M where its description has
    // two letters.
    EXPECT_EQ(keywordLetter("MACHINE_CAR"), 'M');
}

TEST(TypeDescription, FieldNumberIsTheTokenTextReadAsANumber) {
    EXPECT_EQ(fieldNumber("3"), 3);
    EXPECT_EQ(fieldNumber("x"), 0);
    EXPECT_EQ(fieldNumber(")"), 0);
    EXPECT_EQ(fieldNumber(""), 0);
    // Ten nines don't fit a 32-bit int; the result is 0, as for text that isn't a number, and not
    // a wrapped value.
    EXPECT_EQ(fieldNumber("9999999999"), 0);
}

}  // namespace
}  // namespace compiler
