// Word and string forms of the arranged text.
#include "indent/word_forms.h"

namespace indent {

namespace {
// Bytes outside A to Z come back unchanged, whatever the locale.
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string identifierForm(std::string_view upper) {
    std::string form(upper);
    // Starts at 1 so the first character stays as given: X_MAX gives X_max.
    for (std::size_t i = 1; i < form.size(); ++i) form[i] = asciiLower(form[i]);
    return form;
}

std::string keywordForm(std::string_view upper, bool capitalized) {
    return capitalized ? identifierForm(upper) : std::string(upper);
}

std::string quotedString(std::string_view content) {
    std::string form = "'";
    for (char c : content) {
        form += c;
        // Second copy of a quote just added: l'an becomes 'l''an'.
        if (c == '\'') form += '\'';
    }
    form += '\'';
    return form;
}

}  // namespace indent
