// Character classes and the single-character delimiters.
//
// Both come from fixed strings: a character's class is given by its position
// in kClassString (after a-z are turned to upper case), and a delimiter's
// token class by its position in kDelimiters.
#include "lexer/char_class.h"

#include <array>
#include <string_view>

#include "console/encoding.h"

namespace lexer {

namespace {

constexpr std::string_view kClassString =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789*!&+-=()[],;.<>:'/{#^";

constexpr CharClass classOfPosition(std::size_t position) {  // position from 1
    if (position <= 27) return CC_LETTER;
    if (position <= 37) return CC_DIGIT;
    if (position <= 50) return CC_DELIMITER;
    switch (position) {
        case 51: return CC_LESS;
        case 52: case 57: return CC_GREATER;
        case 53: return CC_COLON;
        case 54: return CC_QUOTE;
        case 55: case 56: return CC_SLASH;
        default: return CC_CARET;  // 58
    }
}

constexpr std::array<CharClass, 256> buildClassTable() {
    std::array<CharClass, 256> table{};
    for (auto& c : table) c = CC_OTHER;
    for (std::size_t i = 0; i < kClassString.size(); ++i) {
        auto ch = static_cast<unsigned char>(kClassString[i]);
        table[ch] = classOfPosition(i + 1);
        if (ch >= 'A' && ch <= 'Z') table[ch - 'A' + 'a'] = CC_LETTER;
    }
    return table;
}

constexpr std::array<CharClass, 256> kClassTable = buildClassTable();

constexpr std::string_view kDelimiters = "*!&+-=()[],;.";
constexpr std::array<TokenClass, 13> kDelimiterClasses = {
    TK_OPMUL, TK_OPADD, TK_OPMUL, TK_OPADD, TK_OPADD, TK_OPREL, TK_PAROUV,
    TK_PARFERM, TK_CROCHOUV, TK_CROCHFERM, TK_VIRGULE, TK_POINTVIRGULE, TK_POINT,
};

}  // namespace

CharClass charClass(char c) { return kClassTable[static_cast<unsigned char>(c)]; }

TokenClass delimiterClass(char c) {
    std::size_t position = kDelimiters.find(c);
    return position == std::string_view::npos ? TK_FINSOURCE : kDelimiterClasses[position];
}

}  // namespace lexer
