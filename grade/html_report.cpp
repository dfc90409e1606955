// rapport.html: the page's frame and the words its pieces share.
//
// The page stands alone and works offline: its style and script are inline
// (report_style.h, report_script.h), and its Content-Security-Policy lets
// it fetch nothing at all, so even a mistake in the page could not make the
// browser send anything out. Student data reaches the page only escaped
// (html_out.h).
//
//   header    the exercise and the class's figures
//   classe    the table of submissions, each row linking to its section
//   cas       how many passed each test case, and the marks' histogram
//   ecartes   what was found but not graded
//   copie-N   one section per submission, N from 1 in the table's order
#include "grade/html_report.h"

#include <utility>

#include "grade/html_parts.h"
#include "grade/report_script.h"
#include "grade/report_style.h"

namespace grade {

namespace html {

namespace {

constexpr std::pair<Verdict, std::string_view> kVerdictClasses[] = {
    {Verdict::LexicalError, "v-lexicale"},   {Verdict::SyntaxError, "v-syntaxique"},
    {Verdict::SemanticError, "v-semantique"}, {Verdict::RuntimeError, "v-execution"},
    {Verdict::LimitExceeded, "v-limite"},     {Verdict::Executed, "v-execute"},
};

struct TestVerdictText {
    TestVerdict verdict;
    std::string_view word, cssClass;
};
constexpr TestVerdictText kTestVerdicts[] = {
    {TestVerdict::Passed, "réussi", "t-reussi"},
    {TestVerdict::Partial, "partiel", "t-partiel"},
    {TestVerdict::Failed, "échoué", "t-echoue"},
    {TestVerdict::Stopped, "arrêté", "t-arrete"},
};

const TestVerdictText& testVerdictText(TestVerdict v) {
    for (const auto& entry : kTestVerdicts)
        if (entry.verdict == v) return entry;
    return kTestVerdicts[2];
}

constexpr const char* kPolicy =
    "default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'; img-src data:; "
    "base-uri 'none'; form-action 'none'";

void appendHead(HtmlOut& out, const ClassResults& results) {
    out << "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta http-equiv=\"Content-Security-Policy\" content=\""
        << kPolicy
        << "\">\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<meta name=\"generator\" content=\"kelgrade (KELMAR-Q)\">\n<title>Résultats — "
        << text(results.exercise) << "</title>\n<link rel=\"icon\" href=\"data:,\">\n<style>\n"
        << kReportStyle << "</style>\n</head>\n";
}

// A guess at the page's size, so that its buffer grows at most once or twice.
std::size_t expectedSize(const ClassResults& results) {
    std::size_t bytes = 32 * 1024;
    for (const Submission& s : results.submissions) {
        bytes += 2 * 1024 + s.listing.size() * 11 / 10;
        for (const TestRun& run : s.tests)
            if (run.verdict != TestVerdict::Passed) bytes += 3 * (run.expected.size() + run.obtained.size()) / 2;
    }
    return bytes;
}

}  // namespace

std::string_view verdictClass(Verdict v) {
    for (const auto& [verdict, cssClass] : kVerdictClasses)
        if (verdict == v) return cssClass;
    return {};
}

std::string_view testVerdictWord(TestVerdict v) { return testVerdictText(v).word; }
std::string_view testVerdictClass(TestVerdict v) { return testVerdictText(v).cssClass; }

std::string counted(long long n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n < 2 ? one : many);
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string submissionId(std::size_t index) { return "copie-" + std::to_string(index + 1); }

}  // namespace html

std::string htmlReport(const ClassResults& results) {
    html::HtmlOut out;
    out.reserve(html::expectedSize(results));
    html::appendHead(out, results);
    out << "<body>\n";
    html::appendClassHeader(out, results);
    out << "<main>\n";
    html::appendSummaryTable(out, results);
    out << "<section id=\"cas\">\n";
    html::appendTestCaseCounts(out, results);
    out << "<div class=\"bloc\">\n<h2>Répartition des notes</h2>\n";
    html::appendHistogram(out, results);
    out << "</div>\n</section>\n";
    html::appendSetAside(out, results);
    if (!results.submissions.empty()) out << "<h2 class=\"partie\">Copie par copie</h2>\n";
    for (std::size_t i = 0; i < results.submissions.size(); ++i) html::appendSubmission(out, results, i);
    out << "</main>\n<script>\n" << html::kReportScript << "</script>\n</body>\n</html>\n";
    return out.take();
}

}  // namespace grade
