// Reading the step and the keyword case from the command line.
#include "indent/options.h"

#include <charconv>
#include <string>

namespace indent {

namespace {
constexpr std::string_view kCapitalizedOption = "NON";
constexpr int kCaseOptionLength = 3;
}  // namespace

std::uint8_t indentationStep(std::string_view argument) {
    std::size_t start = argument.find_first_not_of(' ');
    // An empty or all-blank argument leaves here, so front() below has a character to read.
    if (start == std::string_view::npos) return 0;
    std::string_view number = argument.substr(start);
    // from_chars takes a '-' but no '+'.
    if (number.front() == '+') {
        number.remove_prefix(1);
        // Without this test "+-4" would pass as -4, since from_chars takes the second sign.
        if (!number.empty() && number.front() == '-') return 0;
    }
    long long value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Trailing characters, a lone "+" and a value too big for long long all give 0.
    if (error != std::errc() || end != number.data() + number.size()) return 0;
    // % keeps the sign, hence the added 256: -3 gives 253, 300 gives 44.
    return static_cast<std::uint8_t>(((value % 256) + 256) % 256);
}

bool capitalizedKeywordsOption(std::string_view argument) {
    // substr stops at the end of a shorter argument, which then compares unequal; "NONE" matches,
    // "non" does not.
    return argument.substr(0, kCaseOptionLength) == kCapitalizedOption;
}

IndentOptions readOptions(const std::vector<std::string>& operands) {
    IndentOptions options;
    if (operands.size() > 1) options.step = indentationStep(operands[1]);
    if (operands.size() > 2) options.capitalizedKeywords = capitalizedKeywordsOption(operands[2]);
    return options;
}

}  // namespace indent
