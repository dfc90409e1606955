// The indenter's layout options, as the command line gives them: the
// indentation step and the keyword case.
//
// The step is read the way the old number conversion read it: leading
// blanks, an optional sign, decimal digits and nothing after; anything else
// is no number and gives the step 0. The value is kept in one byte (its low
// eight bits). Only the first three characters of the case option count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace indent {

struct IndentOptions {
    std::uint8_t step = 0;
    bool capitalizedKeywords = false;  // "NON": Debut, Fintantque; otherwise DEBUT
};

std::uint8_t indentationStep(std::string_view argument);
// True when the first three characters are exactly "NON".
bool capitalizedKeywordsOption(std::string_view argument);

// From the operands of the command line: the source name, then the step
// and the case option (either may be missing).
IndentOptions readOptions(const std::vector<std::string>& operands);

}  // namespace indent
