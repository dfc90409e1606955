// Runs of Q programs made in the test process with their record, and the
// replay opened on them.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "compiler/compile_driver.h"
#include "compiler/semantic_errors.h"
#include "interp/run_driver.h"
#include "lexer/scanner.h"
#include "replay/replay.h"
#include "../console/temp_dir.h"

namespace replay::testing {

// Drops what the program displays and answers reads from a fixed string, one byte per key. Once
// the string is used up, readKey() returns nullopt, so a program reading more than it was given
// does not wait.
class SilentConsole final : public interp::RunConsole {
public:
    explicit SilentConsole(std::string keys) : keys_(std::move(keys)) {}
    void write(std::string_view) override {}
    std::optional<console::Key> readKey() override {
        if (at_ >= keys_.size()) return std::nullopt;
        const char c = keys_[at_++];
        // A line break in `keys` stands for the Enter key, code 13. The cast keeps bytes above 127
        // from turning negative.
        return c == '\n' ? console::charKey(13) : console::charKey(static_cast<std::uint8_t>(c));
    }

private:
    std::string keys_;
    std::size_t at_ = 0;
};

struct RunSettings {
    std::string keys;
    // With both limits at 0, a program runs to its own end.
    std::uint64_t traceLimit = 0;
    std::uint64_t stepLimit = 0;
    std::vector<std::uint8_t>* heapAtStop = nullptr;
    bool record = true;
    std::string recordSource = "prog.Alg";  // the source's name as the record keeps it
    unsigned encoders = 0;
};

// A folder of its own where programs are run, the current directory
// while it lives.
class RunFolder {
public:
    RunFolder() : in_(dir_.path()) {}

    const std::string& path() const { return dir_.path(); }

    interp::RunOutcome run(const std::string& source, const RunSettings& settings = {}) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before it is opened below.
        std::ofstream("prog.Alg") << source;
        compiler::CompilerState state;
        lexer::PassFiles files;
        if (!files.source.open("prog.Alg")) return interp::RunOutcome::Failure;
        files.fcompil.create(lexer::kCompilerTitle);
        lexer::Scanner scanner(files);
        try {
            compiler::compileSource(scanner, state, nullptr);
        } catch (const compiler::SemanticFault& fault) {
            // A compile error and a failed run both return Failure; this number tells them apart.
            // A later run does not reset it.
            compileError = fault.number;
            return interp::RunOutcome::Failure;
        }
        files.closeAll();
        SilentConsole console(settings.keys);
        interp::RunOptions options;
        // A fixed seed makes repeated runs of a program alike, which the tests comparing two runs
        // depend on.
        options.seed = 1;
        options.traceLimit = settings.traceLimit;
        options.stepLimit = settings.stepLimit;
        options.heapAtStop = settings.heapAtStop;
        if (settings.record) options.recordSource = settings.recordSource;
        options.recordEncoders = settings.encoders;
        return interp::executeProgram(state, console, options);
    }

    std::unique_ptr<Replay> open() {
        // Cleared first, so that a text found afterwards comes from this attempt.
        error.clear();
        return Replay::open(dir_.path(), error);
    }

    std::string error;
    int compileError = 0;

private:
    // The order of these two members matters: in_ is built from dir_'s path and, being declared
    // last, is destroyed first, so the process leaves the folder before it goes.
    console::testing::TempDir dir_;
    console::testing::InDirectory in_;
};

// The pointer leads into the step's own list and dies with the step. Names are compared exactly,
// and steps hold them in capitals.
inline const Variable* find(const Step& s, const std::string& name) {
    for (const Variable& v : s.variables)
        if (v.name == name) return &v;
    return nullptr;
}

// "<absent>" means the step does not show the variable at all, unlike "NIL", which an unset one
// displays.
inline std::string valueOf(const Step& s, const std::string& name) {
    const Variable* v = find(s, name);
    return v == nullptr ? "<absent>" : v->value;
}

}  // namespace replay::testing
