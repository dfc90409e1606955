// Writing the rows of notes.csv.
#include "grade/csv_report.h"

namespace grade {

namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kHeader = "copie;resultat;ligne;message;reussis;total;note\n";

// A text field: never a formula, quoted when it must be.
std::string textField(const std::string& text) {
    // The apostrophe goes in first and the search for special characters second, so a text can get
    // both: =A;"b" becomes '=A;"b", then "'=A;""b""" with its inner quotes doubled.
    std::string s = text;
    if (!s.empty() && (s[0] == '=' || s[0] == '+' || s[0] == '-' || s[0] == '@' || s[0] == '\t' || s[0] == '\r'))
        s.insert(0, 1, '\'');
    if (s.find_first_of(";\"\n\r") == std::string::npos) return s;
    std::string quoted = "\"";
    for (char c : s) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

std::string notesCsv(const ClassResults& results) {
    std::string csv = std::string(kByteOrderMark) + kHeader;
    for (const Submission& s : results.submissions) {
        // Only the name and the message pass through textField; the other columns are written
        // bare. A line of 0 or less means there is none to report, and its column stays empty.
        csv += textField(s.name) + ";" + std::string(verdictWord(s.verdict)) + ";" +
               (s.line > 0 ? std::to_string(s.line) : "") + ";" + textField(s.message) + ";" +
               std::to_string(s.passed) + ";" + std::to_string(s.total) + ";" + markText(s.mark) + "\n";
    }
    return csv;
}

}  // namespace grade
