// One submission's section: its result, its numbered listing, and how each
// test case went, with both outputs side by side where it did not pass.
//
// The listing is Fcompil.klq as the compiler wrote it. When the submission
// did not compile, the faulty line is the one above the error block: the
// line holding only the arrow ↑, and the message lines under it, up to the
// next numbered line (the compiler stops at the first error, so in practice
// the block ends the listing). The lines where runs stopped are marked.
#include <cctype>
#include <set>

#include "grade/html_parts.h"

namespace grade::html {

namespace {

bool isCompileError(Verdict v) {
    return v == Verdict::LexicalError || v == Verdict::SyntaxError || v == Verdict::SemanticError;
}

// The number of a numbered source line ("012  x := 1"), or 0.
int numberOf(std::string_view line) {
    int number = 0;
    std::size_t i = 0;
    for (; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])) && number < 1'000'000; ++i)
        number = number * 10 + (line[i] - '0');
    return i > 0 && line.substr(i).starts_with("  ") ? number : 0;
}

bool isArrowLine(std::string_view line) {
    const std::size_t start = line.find_first_not_of(' ');
    return start != std::string_view::npos && line.substr(start).starts_with("↑") &&
           line.find_first_not_of(' ', start + std::string_view("↑").size()) == std::string_view::npos;
}

// The listing's lines as the page marks them.
enum class Mark { None, Faulty, ErrorBlock, Stop };

std::vector<Mark> listingMarks(const Submission& s, const std::vector<std::string_view>& lines) {
    std::vector<Mark> marks(lines.size(), Mark::None);
    if (isCompileError(s.verdict)) {
        std::size_t i = 0;
        while (i < lines.size() && !isArrowLine(lines[i])) ++i;
        if (i > 0 && i < lines.size()) marks[i - 1] = Mark::Faulty;
        for (; i < lines.size() && numberOf(lines[i]) == 0; ++i) marks[i] = Mark::ErrorBlock;
        return marks;
    }
    std::set<int> stops;
    if (s.line > 0) stops.insert(s.line);
    for (const TestRun& run : s.tests)
        if (run.verdict == TestVerdict::Stopped && run.stopLine > 0) stops.insert(run.stopLine);
    for (std::size_t i = 0; i < lines.size() && !stops.empty(); ++i)
        if (stops.contains(numberOf(lines[i]))) marks[i] = Mark::Stop;
    return marks;
}

void appendListing(HtmlOut& out, const Submission& s) {
    out << "<h3>Listing</h3>\n";
    if (s.listing.empty()) {
        out << "<p class=\"vide\">Pas de listing.</p>\n";
        return;
    }
    const auto lines = splitLines(s.listing);
    const auto marks = listingMarks(s, lines);
    out << "<pre class=\"listing\">";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool opens = marks[i] == Mark::ErrorBlock && (i == 0 || marks[i - 1] != Mark::ErrorBlock);
        const bool closes = marks[i] == Mark::ErrorBlock && (i + 1 == lines.size() || marks[i + 1] != Mark::ErrorBlock);
        if (opens) out << "<span class=\"bloc-erreur\">";
        if (marks[i] == Mark::Faulty) out << "<span class=\"fautive\">";
        if (marks[i] == Mark::Stop) out << "<span class=\"arret\">";
        out << text(lines[i]);
        if (marks[i] == Mark::Faulty || marks[i] == Mark::Stop) out << "</span>";
        // The block is display:block: a line feed after it would add an empty line.
        out << (closes ? "</span>" : "\n");
    }
    if (s.listingCut) out << "…\n";
    out << "</pre>\n";
    if (s.listingCut) out << "<p class=\"coupe\">Seul le début du listing est conservé.</p>\n";
}

// A folder name as a relative link: every byte but letters, digits and - . _ ~ /
// percent-encoded, so that no name can read as a scheme, a query or a fragment.
std::string folderLink(std::string_view folder) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string link;
    for (const char c : folder) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            link += c;
        } else {
            link += '%';
            link += kHex[byte >> 4];
            link += kHex[byte & 15];
        }
    }
    return link + "/";
}

void appendResult(HtmlOut& out, const ClassResults& results, const Submission& s) {
    out << "<p class=\"bilan\"><span class=\"badge " << text(verdictClass(s.verdict)) << "\">"
        << text(verdictWord(s.verdict)) << "</span> note <b>" << text(markText(s.mark)) << "</b> / "
        << text(markText(results.markScale)) << " · " << text(counted(s.passed, "cas réussi", "cas réussis"))
        << " sur " << s.total << "</p>\n";
    if (s.line > 0 || !s.message.empty()) {
        out << (s.verdict == Verdict::Executed ? "<p class=\"message\">" : "<p class=\"message erreur\">");
        if (s.line > 0) {
            out << "ligne " << s.line;
            if (s.column > 0) out << ", colonne " << s.column;
            if (!s.message.empty()) out << " : ";
        }
        out << text(s.message) << "</p>\n";
    }
    if (!s.folder.empty())
        out << "<p class=\"dossier\">Fichiers de la copie : <a href=\"" << text(folderLink(s.folder)) << "\">"
            << text(s.folder) << "/</a></p>\n";
}

void appendStop(HtmlOut& out, const TestRun& run) {
    out << " <span class=\"arret-cas\">" << text(verdictWord(run.stop));
    if (run.stopLine > 0) out << " à la ligne " << run.stopLine;
    if (!run.stopMessage.empty()) out << " : " << text(run.stopMessage);
    out << "</span>";
}

void appendTestRun(HtmlOut& out, const TestRun& run) {
    out << "<div class=\"cas " << text(testVerdictClass(run.verdict)) << "\">\n<h4><span class=\"nom-cas\">"
        << text(run.name) << "</span> <span class=\"badge\">" << text(testVerdictWord(run.verdict)) << "</span>";
    if (run.verdict == TestVerdict::Stopped) appendStop(out, run);
    if (run.verdict == TestVerdict::Partial) out << " <span class=\"remarque\">(les mêmes lignes aux blancs de fin près)</span>";
    out << " <span class=\"temps\">" << text(markText(run.cpuSeconds)) << " s</span></h4>\n";
    if (run.verdict != TestVerdict::Passed) appendSideBySide(out, run);
    out << "</div>\n";
}

void appendTestRuns(HtmlOut& out, const Submission& s) {
    if (s.tests.empty()) {
        if (s.total > 0) out << "<p class=\"vide\">Aucun cas de test n'a été lancé : la copie ne compile pas.</p>\n";
        return;
    }
    out << "<h3>Cas de test</h3>\n";
    for (const TestRun& run : s.tests) appendTestRun(out, run);
}

}  // namespace

void appendSubmission(HtmlOut& out, const ClassResults& results, std::size_t index) {
    const Submission& s = results.submissions[index];
    out << "<section class=\"copie\" id=\"" << text(submissionId(index)) << "\">\n<h2><span class=\"rang\">"
        << index + 1 << "</span> " << text(s.name) << "</h2>\n";
    appendResult(out, results, s);
    appendListing(out, s);
    appendTestRuns(out, s);
    out << "<p class=\"retour\"><a href=\"#sommaire\">↑ retour au tableau</a></p>\n</section>\n";
}

}  // namespace grade::html
