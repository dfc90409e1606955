// Columns laid out by the width of their texts in characters.
#include "grade/summary.h"

#include <algorithm>

namespace grade {

namespace {

constexpr std::size_t kNameWidthMost = 40;

// Characters in a UTF-8 text (the names are valid UTF-8).
std::size_t width(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The text in exactly `w` characters: cut with "…" or padded.
std::string fitted(const std::string& s, std::size_t w) {
    if (width(s) <= w) return s + std::string(w - width(s), ' ');
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((s[i] & 0xC0) != 0x80 && ++chars == w) break;
        out += s[i];
    }
    return out + "…";
}

}  // namespace

std::string summaryTable(const ClassResults& results, const std::string& outputFolder) {
    std::size_t nameWidth = width(std::string("copie"));
    for (const Submission& s : results.submissions) nameWidth = std::max(nameWidth, std::min(width(s.name), kNameWidthMost));
    constexpr std::size_t kVerdictWidth = 22;
    std::string out = fitted("copie", nameWidth) + "  " + fitted("résultat", kVerdictWidth) + "  tests  note\n";
    for (const Submission& s : results.submissions) {
        const std::string tests = std::to_string(s.passed) + "/" + std::to_string(s.total);
        out += fitted(s.name, nameWidth) + "  " + fitted(std::string(verdictWord(s.verdict)), kVerdictWidth) + "  " +
               fitted(tests, 5) + "  " + markText(s.mark) + "\n";
    }
    for (const std::string& aside : results.setAside) out += "non corrigé : " + aside + "\n";
    out += std::to_string(results.submissions.size()) + " copies, notes sur " + markText(results.markScale) + " : " +
           outputFolder + "/notes.csv, " + outputFolder + "/rapport.html\n";
    return out;
}

}  // namespace grade
