// The class at a glance: its figures, the table of submissions (sorted in
// the browser by report_script.h), how many submissions passed each test
// case, and what was found but not graded.
#include <algorithm>

#include "grade/html_parts.h"

namespace grade::html {

namespace {

// The summary table's columns, in order. `key` is the column's name in the
// page's fragment (#tri=note); numbers sort as numbers.
struct Column {
    // Both strings go into the page raw, as markup, so they must stay literals that need no
    // escaping.
    const char* key;
    const char* label;
    bool numeric;
};
// The order must match the cells appendRow() writes: a column added, removed or moved here needs
// the same change there.
constexpr Column kColumns[] = {
    {"copie", "copie", false},   {"resultat", "résultat", false}, {"ligne", "ligne", true},
    {"message", "message", false}, {"reussis", "réussis", true},  {"total", "total", true},
    {"note", "note", true},
};

// A program that stopped on a run-time error or a limit still counts as compiled.
bool compiled(const Submission& s) {
    return s.verdict != Verdict::LexicalError && s.verdict != Verdict::SyntaxError &&
           s.verdict != Verdict::SemanticError;
}

// Without the test on total, an exercise with no test cases would count every submission as a full
// success, since 0 == 0.
bool passedEverything(const Submission& s) { return s.total > 0 && s.passed == s.total; }

// French keeps the singular for 0 as well as 1: "0 copie", "1 copie", "2 copies". This is the rule
// of counted(), repeated here because the number alone is in bold.
void appendFigure(HtmlOut& out, long long n, std::string_view one, std::string_view many) {
    out << "<b>" << n << "</b> " << text(n < 2 ? one : many);
}

// `index` must be the submission's position in results.submissions: appendSubmission() builds its
// section's id from the same index, so index 0 links to #copie-1. Two submissions with the same
// name still get separate links.
void appendRow(HtmlOut& out, const Submission& s, std::size_t index) {
    out << "<tr><td><a href=\"#" << text(submissionId(index)) << "\">" << text(s.name) << "</a></td>"
        << "<td><span class=\"badge " << text(verdictClass(s.verdict)) << "\">" << text(verdictWord(s.verdict))
        << "</span></td><td class=\"nombre\">";
    // Without a line the cell stays empty instead of showing 0, but it is still written so that
    // the row keeps its columns.
    if (s.line > 0) out << s.line;
    out << "</td><td>" << text(s.message) << "</td><td class=\"nombre\">" << s.passed
        << "</td><td class=\"nombre\">" << s.total << "</td><td class=\"nombre note\">" << text(markText(s.mark))
        << "</td></tr>\n";
}

}  // namespace

// The id "sommaire" is the target of the return link that closes each submission's section, so the
// two must change together.
void appendClassHeader(HtmlOut& out, const ClassResults& results) {
    const auto& all = results.submissions;
    const auto count = static_cast<long long>(all.size());
    out << "<header id=\"sommaire\">\n<h1>Exercice «&nbsp;<span class=\"exercice\">" << text(results.exercise)
        << "</span>&nbsp;»</h1>\n<p class=\"chiffres\">";
    appendFigure(out, count, "copie", "copies");
    // An empty class shows only its count: the average would divide by zero.
    if (count > 0) {
        double sum = 0;
        // Submissions that do not compile weigh in with their mark: 12, 8 and 0 average 20 / 3,
        // not 10.
        for (const Submission& s : all) sum += s.mark;
        out << " · moyenne <b>" << text(markText(sum / static_cast<double>(count))) << "</b> / "
            << text(markText(results.markScale)) << " · ";
        appendFigure(out, std::count_if(all.begin(), all.end(), passedEverything), "réussit tous les cas",
                     "réussissent tous les cas");
        out << " · ";
        const auto failed = std::count_if(all.begin(), all.end(), [](const Submission& s) { return !compiled(s); });
        appendFigure(out, failed, "ne compile pas", "ne compilent pas");
    }
    out << "</p>\n</header>\n";
}

void appendSummaryTable(HtmlOut& out, const ClassResults& results) {
    out << "<section id=\"classe\">\n<h2>Les copies</h2>\n";
    // The section is closed here too, since htmlReport() goes straight on with the next one.
    if (results.submissions.empty()) {
        out << "<p class=\"vide\">Aucune copie n'a été trouvée.</p>\n</section>\n";
        return;
    }
    out << "<p class=\"aide\">Un clic sur un en-tête trie le tableau, un second clic inverse l'ordre ; "
           "un clic sur un nom mène à la copie.</p>\n<table id=\"tableau\">\n<thead><tr>";
    for (const Column& c : kColumns)
        out << "<th data-cle=\"" << c.key << "\" data-type=\"" << (c.numeric ? "nombre" : "texte")
            << "\" aria-sort=\"none\"><button type=\"button\">" << c.label << "</button></th>";
    out << "</tr></thead>\n<tbody>\n";
    // Rows keep the order of results.submissions, which is also the order of the sections further
    // down the page.
    for (std::size_t i = 0; i < results.submissions.size(); ++i) appendRow(out, results.submissions[i], i);
    out << "</tbody>\n</table>\n</section>\n";
}

void appendTestCaseCounts(HtmlOut& out, const ClassResults& results) {
    const auto& cases = results.tests;
    std::vector<int> passed(cases.size()), partial(cases.size());
    // Run j of a submission is taken to be test case j of the class. A submission without runs,
    // such as one that did not compile, adds nothing, and the smaller of the two sizes keeps j
    // inside both vectors.
    for (const Submission& s : results.submissions)
        for (std::size_t j = 0; j < std::min(cases.size(), s.tests.size()); ++j) {
            passed[j] += s.tests[j].verdict == TestVerdict::Passed;
            partial[j] += s.tests[j].verdict == TestVerdict::Partial;
        }
    // The share is of all submissions, including those that never ran; at least 1, so that an
    // empty class gives 0 instead of 0 / 0.
    const auto everyone = static_cast<double>(std::max<std::size_t>(results.submissions.size(), 1));
    out << "<div class=\"bloc\">\n<h2>Les cas de test</h2>\n";
    if (cases.empty()) {
        out << "<p class=\"vide\">Aucun cas de test.</p>\n</div>\n";
        return;
    }
    out << "<table class=\"cas-classe\">\n<thead><tr><th>cas</th><th>poids</th><th>réussi par</th>"
           "<th>partiel</th><th></th></tr></thead>\n<tbody>\n";
    // The gauge's width goes through Number because CSS wants a dot as decimal separator: 7 passed
    // out of 24 gives 700 / 24, written 29.2%.
    for (std::size_t j = 0; j < cases.size(); ++j)
        out << "<tr><td>" << text(cases[j].name) << "</td><td class=\"nombre\">" << text(markText(cases[j].weight))
            << "</td><td class=\"nombre\">" << passed[j] << " / " << results.submissions.size()
            << "</td><td class=\"nombre\">" << partial[j] << "</td><td><div class=\"jauge\"><div style=\"width:"
            << Number{100 * passed[j] / everyone} << "%\"></div></div></td></tr>\n";
    out << "</tbody>\n</table>\n</div>\n";
}

void appendSetAside(HtmlOut& out, const ClassResults& results) {
    // Nothing set aside means no section at all, unlike the table of submissions, which says that
    // it is empty.
    if (results.setAside.empty()) return;
    out << "<section id=\"ecartes\">\n<h2>Non notés</h2>\n"
           "<p>Trouvés dans le dossier des copies et laissés de côté :</p>\n<ul>\n";
    for (const std::string& what : results.setAside) out << "<li>" << text(what) << "</li>\n";
    out << "</ul>\n</section>\n";
}

}  // namespace grade::html
