// Turning the end of a child into the error line.
#include "shell/child_report.h"

#include "console/encoding.h"
#include "console/process.h"
#include "console/program.h"
#include "shell/shell_errors.h"

namespace shell {

namespace {

constexpr const char* kStoppedBy = " : arrêté par ";
constexpr const char* kExitStatus = " : code de sortie ";

// The last line that holds something.
std::string lastLine(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
    const std::size_t start = text.find_last_of('\n');
    return std::string(start == std::string_view::npos ? text : text.substr(start + 1));
}

}  // namespace

std::string childFailureText(const ChildRun& run, const std::string& program) {
    if (run.signal != 0) return console::toInternal(program + kStoppedBy + console::signalName(run.signal));
    std::string said = console::toInternal(lastLine(run.errorOutput));
    if (said.empty()) return console::toInternal(program + kExitStatus + std::to_string(run.exitStatus));
    // Who said it is plain on the line that follows its run: the name
    // gives its room to the message when there is too little.
    const std::string prefix = program + ": ";
    if (said.size() > static_cast<std::size_t>(kErrorTextRoom) && said.starts_with(prefix)) said.erase(0, prefix.size());
    return said;
}

bool reportChildEnd(Shell& shell, const ChildRun& run, const std::string& program) {
    if (!run.found) {
        showError(shell, kFileNotFound);
        return false;
    }
    if (!run.started) {
        showError(shell, errorCodeFor(run.error));
        return false;
    }
    if (run.signal == 0 && (run.exitStatus == console::kStatusSuccess || run.exitStatus == console::kStatusFailure))
        return true;
    showErrorText(shell, childFailureText(run, program));
    return false;
}

}  // namespace shell
