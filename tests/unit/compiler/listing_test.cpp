// The fsem.klq listing of one module.
#include <gtest/gtest.h>

#include "compiler/listing.h"

namespace compiler {
namespace {

// Compares listing text character by character, so a change of one blank in a column fails here.
// The first test checks a whole module listing made from hand-filled tables; the others check the
// functions that format a single quadruple, symbol or list line.
TEST(Listing, MainModuleOfOneAssignment) {
    TableSet t;
    t.tabob = {{'L', 1, 1, 3}, {'C', 1, 1, 1}};
    t.tabtyp = "E";
    t.quadruples = {{1, "Aff", 1, 0, 2, true, true, true}};
    t.tabidf = {"N"};
    t.validf = {1};
    // The byte E9 is é in Latin-1. The literal is split after it where an e follows, because that
    // e would otherwise be read as one more hexadecimal digit.
    const std::string expected =
        "Longueur de la zone de donn\xE9" "es :  4\n"
        "\n"
        "Table des objets : TABOB\n"
        "Pteurtabob : 2\n"
        "       Statut    Type   Nombre     Adresse\n"
        "  1       L       1       1       3\n"
        "  2       C       1       1       1\n"
        "\n"
        "Table des types : TABTYP\n"
        "E\n"
        "\n"
        "Table des quadrupl\xE9s : QUADRUPLES\n"
        "Pteurquad : 1\n"
        "     COP  (PT1  BPT1) (PT2  BPT2)  (PT3  BPT3)   NUM\n"
        "  1   Aff   1    V       0    V       2    V       1\n"
        "\n"
        "Table des symboles : TABIDF-VALIDF\n"
        "Toptabidf : 1\n"
        "             TABIDF     VALIDF\n"
        "  1             N         1\n"
        "\n"
        "Table compl\xE9mentaire : TABCOMP\n"
        "Pteurtabcomp : 0\n";
    EXPECT_EQ(moduleListing(4, t), expected);
}

TEST(Listing, LongOperationCodesAreCutToFiveCharacters) {
    // The first member, NUM, is printed last, and the three flags become V or F beside their
    // operands: 3 F, 1 V, 9 V, then 0.
    EXPECT_EQ(quadrupleListingLine(7, {0, "Aff_element", 3, 1, 9, false, true, true}),
              "  7 Aff_e   3    F       1    V       9    V       0");
    // A code shorter than five characters is padded on the left.
    EXPECT_EQ(quadrupleListingLine(12, {-4, "B", 10, 13, 0, true, true, true}),
              " 12     B   10    V      13    V       0    V      -4");
}

TEST(Listing, SymbolsAndListsLines) {
    EXPECT_EQ(symbolListingLine(3, "COMPTEUR", 12), "  3      COMPTEUR        12");
    // A name longer than its column isn't cut, unlike an operation code; it pushes the value to
    // the right.
    EXPECT_EQ(symbolListingLine(4, "A_NAME_OF_19_CHARS_", 1), "  4  A_NAME_OF_19_CHARS_         1");
    EXPECT_EQ(listListingLine(2, {{3, true}, {1, false}}), "  2  --> 3 V --> 1 F ");
}

}  // namespace
}  // namespace compiler
