// Replaying a run step by step from what kelrun recorded beside finte.klq.
//
// A step is one executed quadruple. Step N shows the state of the program
// once that quadruple has run: the values of the variables of the module
// it belongs to (a value the step changed is marked), the call stack, the
// output written so far, and the lines the trace holds for it. Steps are
// numbered from 1 to steps(); a run that stopped (a run-time error, Ctrl-C,
// the trace limit) ends with the step that stopped it.
//
// Any step is reached in a bounded time whatever the size of the run: the
// record holds checkpoints of the whole memory, and a step is rebuilt from
// the one before it by replaying at most a fixed number of steps.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interp/run_files.h"

namespace replay {

// The record of the last run of a folder, written by kelrun beside
// finte.klq and Resultats.klq (whose contents it does not change).
inline constexpr const char* kIndexFile = interp::kRecordFile;

struct Variable {
    std::string name;   // as declared, in capitals as the tables hold it
    std::string value;  // "12", "VRAI", "'a'", "'bonjour'", "NIL", "[1, 2, 3, ...]", "(x = 1, y = 'a')" ...
    bool changed = false;   // this step changed it
    bool compound = false;  // an array, a structure or a list: fullValue() shows all of it
};

struct Step {
    std::uint64_t number = 0;  // 1 .. steps()
    int line = 0;              // the source line of its quadruple
    int quadruple = 0;         // its number in its module
    std::string module;        // the name of the module it belongs to
    std::string header;        // the quadruple's header line, as the trace writes it
    std::vector<std::string> traceLines;  // every line of finte.klq for this step, the header first
    std::vector<Variable> variables;      // of the running activation, in declaration order
    std::vector<std::string> callStack;   // module names, innermost (the running one) first
    std::string output;        // the end of Resultats.klq as this step left it (at most its last 4 KiB)
};

enum class Direction { Forward, Backward };

class Replay {
public:
    virtual ~Replay() = default;

    // The last run recorded in `folder`, or nullptr with `error` set, a line
    // for the shell's error line (French): no run recorded there, the
    // source changed since the run, a record that is damaged or cut.
    static std::unique_ptr<Replay> open(const std::string& folder, std::string& error);

    virtual std::uint64_t steps() const = 0;
    // The source the run was made from, one entry per line (UTF-8, no line
    // feeds), and its file name.
    virtual const std::vector<std::string>& sourceLines() const = 0;
    virtual const std::string& sourceName() const = 0;

    // Step `number`, clamped to 1 .. steps().
    virtual Step at(std::uint64_t number) = 0;

    // The nearest step after (before) `from` on another source line than
    // `from`'s; `from` itself when there is none.
    virtual std::uint64_t otherLine(std::uint64_t from, Direction d) = 0;
    // The nearest step after (before) `from` on source line `line`.
    virtual std::optional<std::uint64_t> onLine(std::uint64_t from, int line, Direction d) = 0;
    // The nearest step after (before) `from` that changes the variable
    // `name` (any case) of the activation running at `from`; nullopt when
    // none does, or when that activation has no such variable.
    virtual std::optional<std::uint64_t> changing(std::uint64_t from, const std::string& name, Direction d) = 0;
    // All of a variable's value at step `number`, one line per element or
    // field ("[1] = 12", "x = 'a'", ...); empty when it has no such variable.
    virtual std::vector<std::string> fullValue(std::uint64_t number, const std::string& name) = 0;
};

}  // namespace replay
