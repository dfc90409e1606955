// Composing the outcome line.
#include "shell/outcome_line.h"

#include <string_view>
#include <utility>

#include "console/encoding.h"
#include "console/program.h"
#include "console/screen.h"
#include "shell/child_report.h"
#include "shell/shell_errors.h"

namespace shell {

namespace {

constexpr std::pair<char, const char*> kPassNames[] = {
    {'L', "Lexique"}, {'S', "Syntaxe"}, {'M', "Sémantique"}, {'C', "Code"}, {'A', "Arranger"},
};
constexpr const char* kSuccess = " : S U C C E S";
constexpr const char* kFailure = " : E C H E C";
constexpr const char* kFailureCompact = " : ECHEC";
constexpr const char* kCut = "...";
constexpr const char* kSeparator = " - ";
constexpr const char* kLine = "ligne ";
constexpr const char* kLineEnd = " : ";

std::string passName(char kind) {
    for (const auto& [k, name] : kPassNames)
        if (k == kind) return name;
    return {};
}

// Why a child gave no outcome, as its error line said.
std::string whyNoOutcome(const ChildRun& run, const std::string& program) {
    if (!run.found) return console::toUtf8(errorMessage(kFileNotFound));
    if (!run.started) return console::toUtf8(errorMessage(errorCodeFor(run.error)));
    return console::toUtf8(childFailureText(run, program));
}

// Runs of spaces as one.
std::string singleSpaced(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

// The line as it fits the title line: in full when it can; otherwise with
// E C H E C and the message's spacing tightened, and, if it still does
// not fit, cut with "..." (the whole message stays in the pass's listing).
std::string fitted(const std::string& name, const std::string& detail) {
    constexpr std::size_t kWidth = console::kScreenWidth;
    const std::string full = console::toInternal(name + kFailure + detail);
    if (full.size() <= kWidth) return full;
    std::string compact = console::toInternal(name + kFailureCompact + singleSpaced(detail));
    if (compact.size() > kWidth) compact = compact.substr(0, kWidth - std::string_view(kCut).size()) + kCut;
    return compact;
}

}  // namespace

std::string outcomeLine(char kind, const ChildRun& run, bool outcome, const std::string& program) {
    const std::string name = passName(kind);
    if (!outcome) return fitted(name, kSeparator + whyNoOutcome(run, program));
    const bool success = run.report ? run.report->success : run.exitStatus == console::kStatusSuccess;
    if (success) return console::toInternal(name + kSuccess);
    std::string detail;
    if (run.report && (run.report->line != 0 || !run.report->message.empty())) {
        detail = kSeparator;
        if (run.report->line != 0) detail += kLine + std::to_string(run.report->line) + kLineEnd;
        detail += run.report->message;
    }
    return fitted(name, detail);
}

}  // namespace shell
