// Reading a pass's end: its status, its batch error line, the limits.
#include "grade/pass_end.h"

#include <signal.h>

#include <charconv>
#include <string_view>
#include <utility>

#include "console/process.h"

namespace grade {

namespace {

// The kind words of the batch error lines.
constexpr std::pair<std::string_view, Verdict> kKinds[] = {
    {"erreur lexicale", Verdict::LexicalError},
    {"erreur syntaxique", Verdict::SyntaxError},
    {"erreur sémantique", Verdict::SemanticError},
    {"erreur à l'exécution", Verdict::RuntimeError},
};
// How the interpreter says a run passed its trace limit.
constexpr std::string_view kTraceLimit = "Trace plus longue que ";
// What the C++ runtime leaves on standard error when memory runs out.
constexpr std::string_view kOutOfMemory = "bad_alloc";

// Without a newline, find gives npos and the whole text is returned. The result is a view, valid
// only as long as the text it was cut from.
std::string_view firstLine(std::string_view text) { return text.substr(0, text.find('\n')); }

// Reads "N:" at the front of `s`.
bool takeNumber(std::string_view& s, int& n) {
    // From "7:12: erreur" it sets n to 7 and leaves "12: erreur". On false s is untouched, though
    // n may have been set. The end is tested before *end is read.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc{} || end == s.data() + s.size() || *end != ':') return false;
    s.remove_prefix(static_cast<std::size_t>(end - s.data()) + 1);
    return true;
}

// "SOURCE:LINE[:COLUMN]: KIND [N] : MESSAGE".
bool batchLine(std::string_view line, const std::string& source, PassEnd& end) {
    if (!line.starts_with(source + ":")) return false;
    line.remove_prefix(source.size() + 1);
    if (!takeNumber(line, end.line)) return false;
    // Without a column the text already starts with a space and column stays 0. A failed read
    // needs no test here, since the next check refuses whatever is left.
    if (!line.starts_with(" ")) takeNumber(line, end.column);
    if (!line.starts_with(" ")) return false;
    line.remove_prefix(1);
    for (const auto& [words, verdict] : kKinds) {
        if (!line.starts_with(words)) continue;
        end.verdict = verdict;
        // The first " : " ends the kind and its number; later ones belong to the message.
        const std::size_t colon = line.find(" : ");
        end.message = colon == std::string_view::npos ? std::string() : std::string(line.substr(colon + 3));
        return true;
    }
    return false;
}

PassEnd limit(std::string message) { return PassEnd{false, Verdict::LimitExceeded, 0, 0, std::move(message)}; }

}  // namespace

std::string sizeText(std::uint64_t bytes) {
    // Largest unit first, and only an exact multiple is used: 1536 Mio is not a whole number of
    // Gio, so it prints as "1536 Mio". The bytes >= unit test keeps 0 from printing as "0 Gio".
    constexpr std::pair<std::uint64_t, const char*> kUnits[] = {{1ULL << 30, " Gio"}, {1ULL << 20, " Mio"}, {1ULL << 10, " Kio"}};
    for (const auto& [unit, name] : kUnits)
        if (bytes >= unit && bytes % unit == 0) return std::to_string(bytes / unit) + name;
    return std::to_string(bytes) + " octets";
}

PassEnd passEnd(const SandboxRun& run, const Limits& limits, const std::string& program, const std::string& source,
                std::uint64_t largestFile) {
    if (!run.started) return PassEnd{false, Verdict::RuntimeError, 0, 0, program + " n'a pas pu démarrer : " + run.startError};
    // The stop and the wall clock are tested before the signal, because waitForChild ends both
    // with SIGKILL, which would otherwise read as a crash or a processor-time limit.
    if (run.stopped) return limit("correction interrompue");
    if (run.wallTimeout) return limit("durée dépassée (" + std::to_string(limits.wallSeconds()) + " s)");
    // The hard processor limit is one second above the soft one, so a pass that survives SIGXCPU
    // is killed with SIGKILL; the time used tells that kill from others.
    if (run.signal == SIGXCPU || (run.signal == SIGKILL && run.cpuSeconds >= limits.cpuSeconds))
        return limit("temps de calcul dépassé (" + std::to_string(limits.cpuSeconds) + " s)");
    if (run.exitStatus == 0) return PassEnd{true, Verdict::Executed, 0, 0, {}};
    PassEnd end;
    const bool read = run.exitStatus == 1 && batchLine(firstLine(run.errorOutput), source, end);
    // Tested before the pass's own error is returned, so that a failure in a run whose file
    // reached the limit is reported as the limit. The line is kept if one was read, otherwise it
    // is 0.
    if (largestFile >= limits.fileBytes) {
        PassEnd e = limit("fichier plus grand que " + sizeText(limits.fileBytes));
        e.line = end.line;
        return e;
    }
    if (read && end.verdict == Verdict::RuntimeError && end.message.starts_with(kTraceLimit)) {
        PassEnd e = limit("trace plus longue que " + sizeText(limits.traceBytes));
        e.line = end.line;
        return e;
    }
    if (read) return end;
    // Searches all the error output kept, not just its first line, and comes before the signal
    // test so that an abort after a failed allocation is reported as memory.
    if (run.errorOutput.find(kOutOfMemory) != std::string::npos)
        return limit("mémoire dépassée (" + sizeText(limits.memoryBytes) + ")");
    if (run.signal != 0) return PassEnd{false, Verdict::RuntimeError, 0, 0, program + " arrêté par " + console::signalName(run.signal)};
    // Last resort for a nonzero exit status: the first line as it stands, or the status when that
    // line is empty.
    const std::string said(firstLine(run.errorOutput));
    return PassEnd{false, Verdict::RuntimeError, 0, 0,
                   said.empty() ? program + " : code de sortie " + std::to_string(run.exitStatus) : said};
}

}  // namespace grade
