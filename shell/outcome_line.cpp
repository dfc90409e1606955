// Composing the outcome line.
#include "shell/outcome_line.h"

#include <utility>

#include "console/encoding.h"
#include "console/program.h"
#include "shell/child_report.h"
#include "shell/shell_errors.h"

namespace shell {

namespace {

constexpr std::pair<char, const char*> kPassNames[] = {
    {'L', "Lexique"}, {'S', "Syntaxe"}, {'M', "Sémantique"}, {'C', "Code"}, {'A', "Arranger"},
};
constexpr const char* kSuccess = " : S U C C E S";
constexpr const char* kFailure = " : E C H E C";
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

}  // namespace

std::string outcomeLine(char kind, const ChildRun& run, bool outcome, const std::string& program) {
    const std::string name = passName(kind);
    if (!outcome) return console::toInternal(name + kFailure + kSeparator + whyNoOutcome(run, program));
    const bool success = run.report ? run.report->success : run.exitStatus == console::kStatusSuccess;
    if (success) return console::toInternal(name + kSuccess);
    std::string text = name + kFailure;
    if (run.report && (run.report->line != 0 || !run.report->message.empty())) {
        text += kSeparator;
        if (run.report->line != 0) text += kLine + std::to_string(run.report->line) + kLineEnd;
        text += run.report->message;
    }
    return console::toInternal(text);
}

}  // namespace shell
