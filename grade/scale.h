// bareme.txt: how an exercise is marked.
//
// One setting a line, `key = value`, `#` to the end of a line a comment,
// blank lines ignored; numbers take a decimal comma or point:
//
//   note = 20                 the best mark (20 unless said)
//   comparaison = exacte      exacte | blancs | casse | blancs casse
//   partiel = 0,5             what an output right but for the blanks at the
//                             ends of its lines is worth, 0 to 1 (exact
//                             comparison only)
//   poids NOM = 2             the weight of test case NOM (1 unless said)
//
// "blancs" takes runs of blanks as one and ignores them at the ends of lines
// and empty lines at the end; "casse" ignores the case of letters, accented
// ones included. Under either, a match is a full pass.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace grade {

struct Comparison {
    bool ignoreBlanks = false;
    bool ignoreCase = false;
};

struct Scale {
    double markScale = 20;
    Comparison comparison;
    double partialWorth = 0.5;
    std::map<std::string, double> weights;  // by test case name
};

// Reads the text of a bareme.txt. false with `error` set ("ligne 3 : …")
// on a line it cannot read.
bool parseScale(std::string_view text, Scale& scale, std::string& error);

}  // namespace grade
