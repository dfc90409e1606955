// Outputs brought to a common form, then compared.
#include "grade/compare.h"

#include <string>

#include "console/encoding.h"

namespace grade {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Each line without the blanks that end it, and no empty lines at the end;
// with `inner`, runs of blanks inside as one space and none at the start.
std::string withoutBlanks(std::string_view text, bool inner) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
        if (inner) {
            while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
            for (std::size_t i = 0; i < line.size(); ++i)
                if (!isBlank(line[i]) || (i > 0 && !isBlank(line[i - 1]))) out += isBlank(line[i]) ? ' ' : line[i];
        } else {
            out += line;
        }
        out += '\n';
    }
    while (out.size() >= 2 && out[out.size() - 1] == '\n' && out[out.size() - 2] == '\n') out.pop_back();
    if (out == "\n") out.clear();
    return out;
}

// Letters in one case, accented ones included (Latin-1 inside).
std::string withoutCase(std::string_view text) {
    std::string internal = console::toInternal(text);
    for (char& c : internal) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) c = static_cast<char>(b + 0x20);
    }
    return internal;
}

std::string normalised(std::string_view text, const Comparison& how) {
    std::string s = how.ignoreBlanks ? withoutBlanks(text, true) : std::string(text);
    return how.ignoreCase ? withoutCase(s) : s;
}

}  // namespace

TestVerdict compareOutputs(std::string_view expected, std::string_view obtained, const Comparison& how) {
    if (normalised(expected, how) == normalised(obtained, how)) return TestVerdict::Passed;
    Comparison loose = how;
    if (how.ignoreBlanks) return TestVerdict::Failed;
    const std::string e = withoutBlanks(expected, false), o = withoutBlanks(obtained, false);
    return normalised(e, loose) == normalised(o, loose) ? TestVerdict::Partial : TestVerdict::Failed;
}

}  // namespace grade
