// What a pass tells the program that started it about how it ended.
//
// The shell keeps the outcome of the last pass on its title line once the
// pass window is gone: which pass, success or failure, and for a failure
// the line and the message, whether the error was found compiling or
// running. The pass writes them, when its result is recorded, into the file
// that KELMAR_OUTCOME names (the shell makes one for each child): three
// lines, UTF-8 — "1" or "0", the line (0 for none), the message.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace console {

constexpr const char* kOutcomeVariable = "KELMAR_OUTCOME";

// The failure about to be recorded: where and why (UTF-8, one line).
void noteFailure(int line, std::string_view message);

// Writes the report, when KELMAR_OUTCOME names a file that exists (its
// starter made it, and removes it if it goes first); what cannot be
// written is left out (the outcome itself is in Erreur.klq).
void writeOutcomeReport(bool success);

struct OutcomeReport {
    bool success = false;
    int line = 0;
    std::string message;
};

// Reads a report as written above; false for anything else.
bool parseOutcomeReport(std::string_view text, OutcomeReport& report);

// The side of the program that starts a pass: a fresh private file for the
// report, removed with the channel.
class OutcomeChannel {
public:
    OutcomeChannel();
    ~OutcomeChannel();
    OutcomeChannel(const OutcomeChannel&) = delete;
    OutcomeChannel& operator=(const OutcomeChannel&) = delete;

    // "KELMAR_OUTCOME=path" for the child's environment ("" when no file
    // could be made).
    std::string environmentEntry() const;
    // What the child reported, if it did.
    std::optional<OutcomeReport> take() const;

private:
    std::string path_;
};

}  // namespace console
