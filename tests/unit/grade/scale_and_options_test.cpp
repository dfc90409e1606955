// bareme.txt and the command line.
#include <gtest/gtest.h>

#include <vector>

#include "grade/options.h"
#include "grade/scale.h"

namespace grade {
namespace {

// Checks the two text inputs of the grader: the scale file, read by parseScale, and the command
// line, read by parseSize and readSettings. Accepted input is compared field by field, while
// rejected scale lines are compared by the exact message, including the line number. The scale
// read here mixes comments, a blank line, a CRLF ending, a decimal comma and a decimal point, and
// a weight whose test name contains a blank.
TEST(Scale, EverySettingWithCommentsAndDecimalCommas) {
    Scale s;
    std::string error;
    ASSERT_TRUE(parseScale("# barème du TP 3\n\nnote = 10   # sur dix\ncomparaison = blancs casse\r\n"
                           "partiel = 0,25\npoids grand cas = 2.5\n",
                           s, error))
        << error;
    EXPECT_EQ(s.markScale, 10);
    EXPECT_TRUE(s.comparison.ignoreBlanks);
    EXPECT_TRUE(s.comparison.ignoreCase);
    EXPECT_EQ(s.partialWorth, 0.25);
    EXPECT_EQ(s.weights.at("grand cas"), 2.5);
}

TEST(Scale, AWrongLineIsNamedWithWhatIsWrong) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"note = vingt\n", "ligne 1 : la note maximale doit être un nombre positif"},
        {"\nnote = 0\n", "ligne 2 : la note maximale doit être un nombre positif"},
        {"comparaison = floue\n", "ligne 1 : comparaison : exacte, blancs, casse ou blancs casse"},
        {"partiel = 2\n", "ligne 1 : partiel doit être un nombre de 0 à 1"},
        {"poids = 2\n", "ligne 1 : réglage inconnu : poids"},
        {"poids t1 = -1\n", "ligne 1 : le poids doit être un nombre positif ou nul"},
        {"couleur = bleu\n", "ligne 1 : réglage inconnu : couleur"},
        {"note 20\n", "ligne 1 : « clé = valeur » attendu"},
    };
    for (const auto& c : cases) {
        Scale s;
        std::string error;
        EXPECT_FALSE(parseScale(c.text, s, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

// Units are powers of two: 4k is 4 × 1024 = 4096. Two rows overflow 64 bits in different places:
// 99999999999999999999 is too large by itself, while 18446744073709551615 just fits and overflows
// once multiplied by 1G.
TEST(Options, SizesInBytesOrWithAUnit) {
    const struct {
        const char* text;
        bool good;
        std::uint64_t bytes;
    } cases[] = {{"300", true, 300}, {"4k", true, 4096}, {"64M", true, 64ULL << 20}, {"1G", true, 1ULL << 30},
                 {"0", true, 0},     {"", false, 0},     {"M", false, 0},           {"-1", false, 0},
                 {"1.5G", false, 0}, {"12Mo", false, 0}, {"99999999999999999999", false, 0}, {"18446744073709551615G", false, 0}};
    for (const auto& c : cases) {
        std::uint64_t bytes = 0;
        EXPECT_EQ(parseSize(c.text, bytes), c.good) << c.text;
        // The output value is compared on success alone; after a refusal the test promises nothing
        // about it.
        if (c.good) {
            EXPECT_EQ(bytes, c.bytes) << c.text;
        }
    }
}

TEST(Options, AValueInTheSameWordOrTheNextOne) {
    // Mixes the ways of giving a value: attached (-j4), after an equals sign (--temps=3) and in
    // the next word (-o sortie, --trace 1M). The words left over are the exercise and then the
    // submissions, even with options between them.
    const char* words[] = {"kelgrade", "ex", "-j4", "--temps=3", "-o", "sortie", "--trace", "1M", "co"};
    std::vector<char*> argv;
    for (const char* w : words) argv.push_back(const_cast<char*>(w));
    // Ends the array with a null pointer as main receives it; the count passed below leaves it
    // out.
    argv.push_back(nullptr);
    const Settings s = readSettings(static_cast<int>(argv.size() - 1), argv.data());
    EXPECT_EQ(s.exercise, "ex");
    EXPECT_EQ(s.submissions, "co");
    EXPECT_EQ(s.output, "sortie");
    EXPECT_EQ(s.threads, 4);
    EXPECT_EQ(s.limits.cpuSeconds, 3);
    EXPECT_EQ(s.limits.traceBytes, 1U << 20);
}

}  // namespace
}  // namespace grade
