// Reading bareme.txt, one setting a line.
#include "grade/scale.h"

#include <cstdlib>
#include <algorithm>

namespace grade {

namespace {

// The result is a view into the caller's text, so it must not outlive that text. Carriage returns
// go as blanks do, which lets a file with CRLF line ends read the same.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// A number with a decimal comma or point, and nothing else.
bool number(std::string_view text, double& value) {
    std::string s(text);
    for (char& c : s)
        if (c == ',') c = '.';
    // No sign or exponent gets through, so a number that is read is never negative; the settings
    // rely on this and test only their other bounds.
    if (s.empty() || s.find_first_not_of("0123456789.") != std::string::npos) return false;
    char* end = nullptr;
    value = std::strtod(s.c_str(), &end);
    // strtod stops at a second point: "1.2.3" is read up to 1.2, the end is not reached and the
    // text is refused.
    return end == s.c_str() + s.size();
}

bool comparison(std::string_view value, Comparison& c) {
    // Starting from the defaults makes a later comparaison line replace an earlier one instead of
    // adding to it.
    c = Comparison{};
    if (value == "exacte") return true;
    std::size_t start = 0;
    while (start < value.size()) {
        // Without a further space, find gives npos and min turns it into the end of the value. Two
        // spaces in a row give an empty word, which is passed over.
        const std::size_t end = std::min(value.find(' ', start), value.size());
        const std::string_view word = value.substr(start, end - start);
        if (word == "blancs") c.ignoreBlanks = true;
        else if (word == "casse") c.ignoreCase = true;
        else if (!word.empty()) return false;
        start = end + 1;
    }
    // An empty value sets neither flag and is refused.
    return c.ignoreBlanks || c.ignoreCase;
}

// Each setting: "" when read, else what is wrong with it.
std::string setting(std::string_view key, std::string_view value, Scale& scale) {
    double n = 0;
    if (key == "note") {
        if (!number(value, n) || n <= 0) return "la note maximale doit être un nombre positif";
        scale.markScale = n;
    } else if (key == "comparaison") {
        if (!comparison(value, scale.comparison)) return "comparaison : exacte, blancs, casse ou blancs casse";
    } else if (key == "partiel") {
        if (!number(value, n) || n > 1) return "partiel doit être un nombre de 0 à 1";
        scale.partialWorth = n;
    } else if (key.substr(0, 6) == "poids ") {
        const std::string_view test = trimmed(key.substr(6));
        if (test.empty()) return "poids : le nom du test manque";
        if (!number(value, n)) return "le poids doit être un nombre positif ou nul";
        // A test named on two lines keeps the weight of the last.
        scale.weights[std::string(test)] = n;
    } else {
        return "réglage inconnu : " + std::string(key);
    }
    return {};
}

}  // namespace

bool parseScale(std::string_view text, Scale& scale, std::string& error) {
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const std::size_t equals = line.find('=');
        std::string problem = equals == std::string_view::npos
                                  ? "« clé = valeur » attendu"
                                  : setting(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)), scale);
        if (!problem.empty()) {
            // Settings read from the lines before this one stay in scale.
            error = "ligne " + std::to_string(lineNumber) + " : " + problem;
            return false;
        }
    }
    return true;
}

}  // namespace grade
