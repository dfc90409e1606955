// The keyword table, the keyword lookup and the character classes.
#include <gtest/gtest.h>

#include <string>

#include "lexer/char_class.h"
#include "lexer/keywords.h"
#include "lexer/source_listing.h"

namespace lexer {
namespace {

// Checks the tables that turn characters and words into token classes, together with the names and
// line numbers printed in listings. The keyword table must be strictly ascending, which also rules
// out duplicates, since the lookup halves its range on that order. Every word is then looked up
// and must lead back to its own entry.
TEST(KeywordTable, IsStrictlySortedByCharacterCodesSoTheBinarySearchFindsEveryWord) {
    for (int i = 1; i < kKeywordCount; ++i)
        EXPECT_LT(std::string_view(kKeywords[i - 1].word), std::string_view(kKeywords[i].word))
            << kKeywords[i].word;
    for (const Keyword& k : kKeywords) {
        // The lookup rewrites its argument in upper case, so it is given a copy.
        std::string word = k.word;
        EXPECT_LE(word.size(), 15u);
        auto index = lookupKeyword(word);
        ASSERT_TRUE(index.has_value()) << k.word;
        EXPECT_STREQ(kKeywords[*index].word, k.word);
    }
}

struct LookupCase {
    const char* text;
    const char* upper;
    int syn;  // TK_IDF when not a reserved word
};

// Words close to a keyword must remain identifiers: FINSIX has a letter more than FINSI, and
// MACHINE is only the start of MACHINE_C. Several spellings may share a class, as tq does with
// TK_TANTQUE. A lookup without result counts as TK_IDF, and the text is put in upper case even
// then.
TEST(KeywordLookup, TurnsTheTextToUpperCaseAndFindsItsClass) {
    const LookupCase cases[] = {
        {"fin", "FIN", TK_FIN},           {"Fin", "FIN", TK_FIN},
        {"Finsi", "FINSI", TK_FSI},       {"FINSIX", "FINSIX", TK_IDF},
        {"compteur", "COMPTEUR", TK_IDF}, {"machine_c", "MACHINE_C", TK_TYPE},
        {"MACHINE_CAR", "MACHINE_CAR", TK_TYPE}, {"MACHINE", "MACHINE", TK_IDF},
        {"tampon", "TAMPON", TK_IDF},     {"tq", "TQ", TK_TANTQUE},
        {"ftq", "FTQ", TK_FINTANTQUE},    {"soient", "SOIENT", TK_SOIT},
        {"alloc_bloc", "ALLOC_BLOC", TK_FONC_IDF}, {"entete", "ENTETE", TK_FONC_EXP2},
        {"et", "ET", TK_OPMUL},           {"ou", "OU", TK_OPADD},
        {"vrai", "VRAI", TK_CSTELOG},     {"A", "A", TK_IDF},
        {"ZZZ", "ZZZ", TK_IDF},           {"ACTIO", "ACTIO", TK_IDF},
    };
    for (const LookupCase& c : cases) {
        std::string text = c.text;
        auto index = lookupKeyword(text);
        EXPECT_EQ(text, c.upper);
        EXPECT_EQ(index ? int(kKeywords[*index].syn) : int(TK_IDF), c.syn) << c.text;
    }
}

TEST(KeywordLookup, LeavesAccentedLettersAlone) {
    // One byte per é here; only the t between them changes.
    std::string text = "\xe9t\xe9";  // "été" in internal text
    EXPECT_FALSE(lookupKeyword(text).has_value());
    EXPECT_EQ(text, "\xe9T\xe9");
}

TEST(CharacterClasses, FollowTheClassString) {
    const std::pair<const char*, int> groups[] = {
        {"0123456789", CC_DIGIT},
        {"ABCXYZabcxyz_", CC_LETTER},
        {"*!&+-=()[],;.", CC_DELIMITER},
        {"/{", CC_SLASH},
        {"<", CC_LESS},
        {">#", CC_GREATER},
        {":", CC_COLON},
        {"'", CC_QUOTE},
        {"^", CC_CARET},
        {" $\"}%?@\t\x01\xe9\xc7", CC_OTHER},
    };
    // The loop ends at the terminating zero, so that character needs its own check below.
    for (auto [chars, expected] : groups)
        for (const char* p = chars; *p; ++p) EXPECT_EQ(charClass(*p), expected) << *p;
    EXPECT_EQ(charClass('\0'), CC_OTHER);
}

TEST(CharacterClasses, DelimitersMapToTheirTokenClasses) {
    const std::string delimiters = "*!&+-=()[],;.";
    // Entry i is the class of delimiter i, so the two lists must change together. The sign &
    // shares its class with *, and ! with + and -, just as the words et and ou do.
    const TokenClass classes[] = {TK_OPMUL,  TK_OPADD,    TK_OPMUL,     TK_OPADD,    TK_OPADD,
                                  TK_OPREL,  TK_PAROUV,   TK_PARFERM,   TK_CROCHOUV, TK_CROCHFERM,
                                  TK_VIRGULE, TK_POINTVIRGULE, TK_POINT};
    for (std::size_t i = 0; i < delimiters.size(); ++i)
        EXPECT_EQ(delimiterClass(delimiters[i]), classes[i]) << delimiters[i];
}

TEST(TokenClassNames, NameEveryClassButTheUnusedOne) {
    EXPECT_STREQ(tokenClassName(TK_FINSOURCE), "TK_FINSOURCE");
    EXPECT_STREQ(tokenClassName(TK_ELEMENT), "TK_ELEMENT");
    EXPECT_STREQ(tokenClassName(TK_OUVRIR), "TK_OUVRIR");
    // A number without a name gives an empty string, not a null pointer, which EXPECT_STREQ would
    // tell apart.
    EXPECT_STREQ(tokenClassName(32), "");
    EXPECT_STREQ(tokenClassName(57), "");
}

TEST(ListingLineNumbers, AreThreeCharactersZeroPadded) {
    // The width stays at three: shorter numbers are padded, and from 1000 on the first three
    // digits are kept, so 12345 gives 123.
    const std::pair<int, const char*> cases[] = {
        {1, "001"}, {12, "012"}, {123, "123"}, {999, "999"}, {1000, "100"}, {12345, "123"},
    };
    for (auto [n, text] : cases) EXPECT_EQ(listingLineNumber(n), text);
}

}  // namespace
}  // namespace lexer
