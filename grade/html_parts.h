// The pieces rapport.html is made of. Each appends its markup to the one
// buffer of the page as it goes, so the page is built in one pass whatever
// the size of the class (html_report.cpp puts them in order).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grade/class_results.h"
#include "grade/html_out.h"

namespace grade::html {

// The words of the page (html_report.cpp).
std::string_view verdictClass(Verdict v);          // a CSS class: "v-execute", "v-syntaxe" ...
std::string_view testVerdictWord(TestVerdict v);   // "réussi", "partiel", "échoué", "arrêté"
std::string_view testVerdictClass(TestVerdict v);  // "t-reussi" ...
// "1 copie", "3 copies".
std::string counted(long long n, std::string_view one, std::string_view many);

// The lines of a text without their line feeds; a final line feed ends the
// last line instead of opening an empty one.
std::vector<std::string_view> splitLines(std::string_view text);

// A submission's anchor, from its index and never from its name: "copie-1".
std::string submissionId(std::size_t index);

// The class (html_summary.cpp): its figures, the table of submissions, what
// each test case scored, what was set aside.
void appendClassHeader(HtmlOut& out, const ClassResults& results);
void appendSummaryTable(HtmlOut& out, const ClassResults& results);
void appendTestCaseCounts(HtmlOut& out, const ClassResults& results);
void appendSetAside(HtmlOut& out, const ClassResults& results);

// The marks' histogram (html_histogram.cpp).
struct MarkBins {
    double width = 1;         // of a bin, in points
    std::vector<int> counts;  // bin i holds the marks of [i·width, (i+1)·width), the last one closed
};
MarkBins markBins(const ClassResults& results);
void appendHistogram(HtmlOut& out, const ClassResults& results);

// One submission's section (html_submission.cpp).
void appendSubmission(HtmlOut& out, const ClassResults& results, std::size_t index);

// Expected and obtained outputs side by side (html_diff.cpp).
enum class LineMatch {
    Same,
    Differs,
    Unknown,  // a line a cut text may hold further on: neither side can be blamed
};
struct LinePair {
    std::optional<std::string_view> expected, obtained;  // none past the end of a side
    LineMatch match = LineMatch::Same;
};
std::vector<LinePair> compareLines(const TestRun& run);
void appendSideBySide(HtmlOut& out, const TestRun& run);

}  // namespace grade::html
