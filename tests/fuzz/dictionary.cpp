// Prints the libFuzzer dictionary of the source targets: the reserved words
// of Q, taken from the keyword table itself, in upper and in lower case
// (the language reads both).
#include <cstdio>
#include <string>

#include "lexer/keywords.h"

int main() {
    for (const lexer::Keyword& k : lexer::kKeywords) {
        std::string lower = k.word;
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        std::printf("\"%s\"\n\"%s\"\n", k.word, lower.c_str());
    }
    return 0;
}
