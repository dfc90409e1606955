// Fuzz target: kelrun, the compiler core followed by the interpreter.
//
// The input is a source, then optionally a NUL byte and the keys that LIRE
// reads (a source holding NUL stops on a lexical error anyway, so nothing
// is lost by the split). A Q program may loop by design, so the run is
// bounded through its files: the trace's limit is kMaxFileBytes, and every
// quadruple executed writes its header into the trace, so the limit stops
// a loop after a few thousand quadruples, with the trace cut at a line
// end. The other files are bounded by a file-size limit of the same size:
// a write past it fails as on a full disk, and the run stops on it, which
// is that bound and not a fault (the file may then end inside a
// character). Any other end must be a clean one: the outcome recorded, the
// listings valid UTF-8, and after a normal end no module table file of an
// action or function left behind.
// A program whose data files could be named outside the work directory is
// compiled but not run.
#include <signal.h>
#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "compiler/compile_driver.h"
#include "compiler/module_file.h"
#include "console/keys.h"
#include "console/program.h"
#include "console/terminal.h"
#include "fuzz_support.h"
#include "interp/operations.h"
#include "interp/run_driver.h"
#include "lexer/pass_window.h"

namespace {

constexpr const char* kSource = "prog.Alg";
constexpr rlim_t kMaxFileBytes = 256 * 1024;
constexpr std::uint64_t kSeed = 1;

// LIRE's keys, decoded as the terminal would decode them; nothing more once
// they are used up (the end of the input).
class ScriptedConsole final : public interp::RunConsole {
public:
    explicit ScriptedConsole(std::string_view bytes) {
        console::KeyDecoder decoder;
        for (char c : bytes) decoder.feed(static_cast<std::uint8_t>(c));
        decoder.timeout();
        while (const auto key = decoder.next()) keys_.push_back(*key);
    }
    void write(std::string_view internal) override {
        console::Terminal::open().screen().write(internal);
        written_ += internal;
    }
    const std::string& written() const { return written_; }
    std::optional<console::Key> readKey() override {
        if (next_ >= keys_.size()) return std::nullopt;
        return keys_[next_++];
    }

private:
    std::vector<console::Key> keys_;
    std::size_t next_ = 0;
    std::string written_;
};

// The bound on the files, for as long as it lives. A write past it fails
// (SIGXFSZ ignored, libFuzzer's own handler put back afterwards).
class FileSizeLimit {
public:
    FileSizeLimit() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &savedAction_);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = kMaxFileBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::sigaction(SIGXFSZ, &savedAction_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    struct sigaction savedAction_ {};
};

// A Q program opens its data files by name, and a fuzzed name could be any
// path on the machine. A program that uses files runs only when no text it
// can build a name from (its string constants, the keys; random strings
// are letters) holds a directory separator: its files are then in the
// work directory.
bool hasSeparator(std::string_view text) { return text.find_first_of("/\\") != std::string_view::npos; }

bool usesFiles(const compiler::TableSet& tables) {
    for (const compiler::Quadruple& q : tables.quadruples) {
        const interp::OperationInfo* info = interp::findOperation(q.cop);
        if (info != nullptr && info->family == interp::Family::Files) return true;
    }
    return false;
}

bool filesStayInTheWorkDirectory(const compiler::CompilerState& state, std::string_view keys) {
    bool files = false;
    for (int k = 1; k <= state.moduleCount && !files; ++k) {
        const compiler::ModuleRecord& record = state.modules[static_cast<std::size_t>(k)];
        compiler::TableSet read;
        std::uint8_t length = 0;
        std::string error;
        if (record.tables) files = usesFiles(*record.tables);
        else files = !compiler::readModuleTableFile(compiler::moduleTableFileName(k), length, read, error) || usesFiles(read);
    }
    if (!files) return true;
    if (hasSeparator(keys)) return false;
    for (const compiler::ConstantNode& c : state.constants.stringList)
        if (hasSeparator(c.text)) return false;
    return true;
}

bool namesAnOutput(const std::string& message) {
    return message.find(interp::kTraceFile) != std::string::npos ||
           message.find(interp::kResultsFile) != std::string::npos;
}

// Runs the compiled program; false when a write past the file-size bound
// stopped it.
bool execute(compiler::CompilerState& state, std::string_view keys) {
    ScriptedConsole console(keys);
    interp::RunOptions options;
    options.seed = kSeed;
    options.traceLimit = kMaxFileBytes;
    interp::RunOutcome outcome = interp::RunOutcome::Failure;
    try {
        FileSizeLimit limit;
        outcome = interp::executeProgram(state, console, options, interp::drawExecutionWindow);
    } catch (const console::ProgramStop& stop) {
        fuzz::fault("the run stopped with status " + std::to_string(stop.exitStatus) + ": " + stop.message);
    }
    if (outcome == interp::RunOutcome::Failure && namesAnOutput(console.written())) return false;
    fuzz::runPass([&] { lexer::result(outcome == interp::RunOutcome::Success ? lexer::kSuccess : lexer::kFailure); });
    // The files of modules 2 and up go at a normal end; $$$1.Tmp, the main
    // module's of a program without modules, is never read back and stays.
    if (outcome == interp::RunOutcome::Success) {
        for (int k = 2; k <= state.moduleCount; ++k)
            if (std::filesystem::exists(compiler::moduleTableFileName(k)))
                fuzz::fault("a normal end left " + compiler::moduleTableFileName(k));
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::prepareProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const std::string_view source = input.substr(0, split), keys = input.substr(std::min(split + 1, size));
    fuzz::freshRun(kSource, reinterpret_cast<const std::uint8_t*>(source.data()), source.size());
    compiler::CompilerState state;
    bool errorFlag = true;
    fuzz::runPass([&] { compiler::compileProgram(kSource, errorFlag, state); });
    const bool ended = errorFlag || !filesStayInTheWorkDirectory(state, keys) || execute(state, keys);
    if (ended) fuzz::checkWorkFiles({"*"});
    else fuzz::checkWorkFiles({"*"}, {interp::kTraceFile, interp::kResultsFile});
    return 0;
}
