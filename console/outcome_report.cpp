// The outcome report: written by the passes, read by the shell.
#include "console/outcome_report.h"

#include <charconv>
#include <cstdlib>

#include "console/files.h"
#include "console/temporary_files.h"

namespace console {

namespace {

struct NotedFailure {
    int line = 0;
    std::string message;
};

// One record for the whole process, built on first use. noteFailure() overwrites it and nothing
// clears it, so the last failure noted is the one reported.
NotedFailure& noted() {
    static NotedFailure failure;
    return failure;
}

// A message on one line of its own.
std::string oneLine(std::string_view text) {
    std::string line(text);
    // The report is split at newlines, so one inside the message would make parseOutcomeReport()
    // refuse it. CR LF becomes two spaces.
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}

}  // namespace

void noteFailure(int line, std::string_view message) { noted() = NotedFailure{line, oneLine(message)}; }

void writeOutcomeReport(bool success) {
    const char* path = std::getenv(kOutcomeVariable);
    if (path == nullptr || *path == '\0') return;
    const NotedFailure failure = success ? NotedFailure{} : noted();
    const std::string text =
        std::string(success ? "1" : "0") + "\n" + std::to_string(failure.line) + "\n" + failure.message + "\n";
    if (!console::rewriteExistingFile(path, text)) {
        // The report is a courtesy to the shell: Erreur.klq holds the outcome.
    }
}

bool parseOutcomeReport(std::string_view text, OutcomeReport& report) {
    const std::size_t first = text.find('\n');
    // With no first newline, second is npos as well, so the one test below covers both.
    const std::size_t second = first == std::string_view::npos ? first : text.find('\n', first + 1);
    if (second == std::string_view::npos) return false;
    const std::string_view outcome = text.substr(0, first), line = text.substr(first + 1, second - first - 1);
    if (outcome != "0" && outcome != "1") return false;
    int number = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), number);
    // "12x" stops short of the end, an empty line or a number too big for int sets ec, and "-3"
    // parses but is refused as negative.
    if (ec != std::errc() || end != line.data() + line.size() || number < 0) return false;
    std::string_view message = text.substr(second + 1);
    if (!message.empty() && message.back() == '\n') message.remove_suffix(1);
    if (message.find('\n') != std::string_view::npos) return false;
    // Assigned only once every check has passed: a refused text leaves the caller's report as it
    // was.
    report = OutcomeReport{outcome == "1", number, std::string(message)};
    return true;
}

OutcomeChannel::OutcomeChannel() : path_(detail::createKeptFile("kelmar-resultat-XXXXXX")) {}

OutcomeChannel::~OutcomeChannel() {
    if (!path_.empty()) detail::removeKeptFile(path_);
}

std::string OutcomeChannel::environmentEntry() const {
    return path_.empty() ? std::string() : std::string(kOutcomeVariable) + "=" + path_;
}

std::optional<OutcomeReport> OutcomeChannel::take() const {
    constexpr std::size_t kMaxReport = 4096;
    std::string text;
    OutcomeReport report;
    // A file still empty because the child reported nothing has no newlines, fails to parse and
    // gives nullopt.
    if (path_.empty() || !readWholeFile(path_, text, kMaxReport) || !parseOutcomeReport(text, report))
        return std::nullopt;
    return report;
}

}  // namespace console
