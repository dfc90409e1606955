// A test case's expected and obtained outputs side by side, line against
// line, the lines that differ marked.
//
// Line by line is what a teacher reads at a glance on the short outputs of
// an exercise. When only the first part of a text is held, its last held
// line may have been cut anywhere, and the other side's lines past it have
// nothing to be compared with: those rows are Unknown, not differences.
#include <algorithm>

#include "grade/html_parts.h"

namespace grade::html {

namespace {

// Whether a row holding `line` (the last held one of its text when `cut`)
// may be the beginning of `other`.
bool mayBeCutFrom(std::string_view line, bool cut, std::string_view other) {
    return cut && other.starts_with(line);
}

LineMatch matchOf(const LinePair& pair, bool lastExpected, bool lastObtained, const TestRun& run) {
    if (pair.expected && pair.obtained) {
        if (*pair.expected == *pair.obtained) return LineMatch::Same;
        if ((lastExpected && mayBeCutFrom(*pair.expected, run.expectedCut, *pair.obtained)) ||
            (lastObtained && mayBeCutFrom(*pair.obtained, run.obtainedCut, *pair.expected)))
            return LineMatch::Unknown;
        return LineMatch::Differs;
    }
    const bool missingSideCut = pair.expected ? run.obtainedCut : run.expectedCut;
    return missingSideCut ? LineMatch::Unknown : LineMatch::Differs;
}

// A line of a cell; blanks at its end are made visible, since they are what
// a Partial verdict is about.
void appendCellLine(HtmlOut& out, std::string_view line) {
    const std::size_t end = line.find_last_not_of(" \t") + 1;  // 0 when all blanks
    out << text(line.substr(0, end));
    if (end < line.size()) out << "<span class=\"blancs\">" << text(line.substr(end)) << "</span>";
}

void appendCell(HtmlOut& out, const std::optional<std::string_view>& line) {
    if (!line) {
        out << "<td class=\"absent\"></td>";
        return;
    }
    out << "<td>";
    appendCellLine(out, *line);
    out << "</td>";
}

const char* rowClass(LineMatch match) {
    switch (match) {
        case LineMatch::Differs: return "<tr class=\"ecart\">";
        case LineMatch::Unknown: return "<tr class=\"inconnu\">";
        case LineMatch::Same: break;
    }
    return "<tr>";
}

void appendCutNote(HtmlOut& out, const TestRun& run) {
    if (!run.expectedCut && !run.obtainedCut) return;
    out << "<p class=\"coupe\">Seul le début de la sortie ";
    out << (run.expectedCut && run.obtainedCut ? "attendue et de la sortie obtenue est conservé."
            : run.expectedCut                  ? "attendue est conservé."
                                               : "obtenue est conservé.");
    out << "</p>\n";
}

}  // namespace

std::vector<LinePair> compareLines(const TestRun& run) {
    const auto expected = splitLines(run.expected), obtained = splitLines(run.obtained);
    const std::size_t rows = std::max(expected.size(), obtained.size());
    std::vector<LinePair> pairs(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        LinePair& pair = pairs[i];
        if (i < expected.size()) pair.expected = expected[i];
        if (i < obtained.size()) pair.obtained = obtained[i];
        pair.match = matchOf(pair, i + 1 == expected.size(), i + 1 == obtained.size(), run);
    }
    return pairs;
}

void appendSideBySide(HtmlOut& out, const TestRun& run) {
    const auto pairs = compareLines(run);
    out << "<table class=\"cote\"><thead><tr><th class=\"n\">ligne</th><th>attendu</th><th>obtenu</th></tr></thead>\n"
           "<tbody>\n";
    if (pairs.empty() && !run.expectedCut && !run.obtainedCut)
        out << "<tr><td class=\"n\"></td><td class=\"vide\">(aucune ligne)</td><td class=\"vide\">(aucune ligne)</td></tr>\n";
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        out << rowClass(pairs[i].match) << "<td class=\"n\">" << i + 1 << "</td>";
        appendCell(out, pairs[i].expected);
        appendCell(out, pairs[i].obtained);
        out << "</tr>\n";
    }
    if (run.expectedCut || run.obtainedCut)
        out << "<tr class=\"suite\"><td class=\"n\">…</td><td>" << (run.expectedCut ? "…" : "") << "</td><td>"
            << (run.obtainedCut ? "…" : "") << "</td></tr>\n";
    out << "</tbody></table>\n";
    appendCutNote(out, run);
}

}  // namespace grade::html
