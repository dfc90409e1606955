// Reading the pieces of type descriptions, and the type keyword table.
#include "compiler/type_description.h"

#include <array>

namespace compiler {

namespace {

struct TypeKeyword {
    std::string_view word;
    std::string_view description;
};

// Several spellings share one description, and the lookup compares whole words in upper case. The
// only two-letter descriptions here are "MC" and "MN", which keywordLetter relies on.
constexpr std::array<TypeKeyword, 13> kTypeKeywords = {{
    {"BOOLEEN", "B"},    {"BOOLEENS", "B"},      {"CAR", "C"},
    {"CARACTERE", "C"},  {"CARACTERES", "C"},    {"CHAINE", "S"},
    {"CHAINES", "S"},    {"ENTIER", "E"},        {"ENTIERS", "E"},
    {"MACHINE_C", "MC"}, {"MACHINE_CAR", "MC"},  {"MACHINE_N", "MN"},
    {"MACHINE_NOMBRE", "MN"},
}};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Position just after the bounds (digits and commas) of "T"/"V" ...
std::size_t afterBounds(std::string_view d) {
    // Skips the first letter unseen, so d must not be empty: the callers check that before cutting
    // at the result. For "T10,20E" the result is 6, the index of the final "E".
    std::size_t i = 1;
    while (i < d.size() && (isDigit(d[i]) || d[i] == ',')) ++i;
    return i;
}

std::string orInteger(std::string_view piece) {
    return piece.empty() ? std::string(kIntegerDescription) : std::string(piece);
}

}  // namespace

std::string keywordDescription(std::string_view keyword) {
    for (const TypeKeyword& k : kTypeKeywords) {
        if (k.word == keyword) return std::string(k.description);
    }
    // An unknown keyword is no error here: it reads as an integer.
    return std::string(kIntegerDescription);
}

char keywordLetter(std::string_view keyword) {
    std::string d = keywordDescription(keyword);
    // Both machine descriptions reduce to 'M', so the letter alone no longer tells them apart.
    return d.size() == 1 ? d.front() : 'M';
}

std::vector<std::string> boundsOf(std::string_view d) {
    std::vector<std::string> bounds;
    if (!isArrayOrVector(d)) return bounds;
    std::string_view digits = d.substr(1, afterBounds(d) - 1);
    std::size_t start = 0;
    // The bound is <= so that a trailing comma still yields its empty last bound: "10," gives "10"
    // and "". The emptiness test keeps "TE" from yielding one empty bound.
    while (start <= digits.size() && !digits.empty()) {
        std::size_t comma = digits.find(',', start);
        if (comma == std::string_view::npos) comma = digits.size();
        bounds.emplace_back(digits.substr(start, comma - start));
        start = comma + 1;
    }
    return bounds;
}

std::string arrayElement(std::string_view d) {
    if (d.empty()) return orInteger({});
    return orInteger(d.substr(afterBounds(d)));
}

std::string listElement(std::string_view d) { return orInteger(d.empty() ? d : d.substr(1)); }

std::string fileElement(std::string_view d) {
    if (d.empty()) return orInteger({});
    std::string_view rest = d.substr(1);
    // Without a '*', find returns npos and substr keeps the whole rest. "F(ES)*EE" gives "(ES)".
    return orInteger(rest.substr(0, rest.find('*')));
}

bool hasHeader(std::string_view d) { return d.find('*') != std::string_view::npos; }

std::string headerLetters(std::string_view d) {
    std::size_t star = d.find('*');
    // "FE" and "FE*" both give an empty text; hasHeader tells them apart.
    return star == std::string_view::npos ? std::string() : std::string(d.substr(star + 1));
}

std::vector<std::string> structureFields(std::string_view d) {
    std::vector<std::string> fields;
    if (!startsWith(d, kStructureOpen)) return fields;
    std::size_t i = 1;
    // A missing ")" simply ends the last field at the end of the text. For "(EV5C)", E is taken at
    // index 1, then V5C from 2 to 4, and the ")" at 5 stops the loop.
    while (i < d.size() && d[i] != ')') {
        std::size_t start = i++;
        if (d[start] == kArray || d[start] == kVector) {
            while (i < d.size() && isDigit(d[i])) ++i;
            // A ")" is left for the outer loop, so "(V5)" gives the field "V5".
            if (i < d.size() && d[i] != ')') ++i;  // the element letter
        }
        fields.emplace_back(d.substr(start, i - start));
    }
    return fields;
}

int fieldNumber(std::string_view tokenText) {
    if (tokenText.empty()) return 0;
    long value = 0;
    for (char c : tokenText) {
        if (!isDigit(c)) return 0;
        value = value * 10 + (c - '0');
        // Tested after each digit, so a very long digit string cannot overflow value. 1000 itself
        // is accepted, and leading zeros do no harm.
        if (value > 1000) return 0;  // beyond any structure or header
    }
    return static_cast<int>(value);
}

}  // namespace compiler
