// The words and numbers the reports share.
#include "grade/class_results.h"

#include <cmath>
#include <utility>

namespace grade {

namespace {

// Turns verdicts into words through a table and marks into text through whole hundredths.
constexpr std::pair<Verdict, std::string_view> kVerdictWords[] = {
    {Verdict::LexicalError, "erreur lexicale"},
    {Verdict::SyntaxError, "erreur syntaxique"},
    {Verdict::SemanticError, "erreur sémantique"},
    {Verdict::RuntimeError, "erreur à l'exécution"},
    {Verdict::LimitExceeded, "limite dépassée"},
    {Verdict::Executed, "exécuté"},
};

}  // namespace

std::string_view verdictWord(Verdict v) {
    for (const auto& [verdict, word] : kVerdictWords)
        if (verdict == v) return word;
    return {};
}

std::string markText(double mark) {
    // Rounding first to an integer keeps the digits exact: 13.333 gives 1333 and "13,33", 12.5
    // gives 1250 and "12,5", 12.05 gives 1205 and "12,05".
    const long long hundredths = std::llround(mark * 100);
    std::string text = std::to_string(hundredths / 100);
    const long long rest = hundredths % 100;
    if (rest != 0) {
        text += ',';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
    }
    return text;
}

}  // namespace grade
