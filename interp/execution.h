// The state of one run of a compiled program, and the operations the
// dispatch loop sends quadruples to.
//
// One Execution lives for the whole run: the compiler's tables and
// constants (unchanged, except for the constants' cells), the heap with
// its zdds and cells, the trace and result files, the modules' code and
// the position of execution. The operations are free functions grouped
// by family, each in its own file; the machines (lists, arrays,
// structures, files, character and number machines) are in machines/.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compiler/compiler_state.h"
#include "interp/heap.h"
#include "interp/machines/machine_state.h"
#include "interp/memory.h"
#include "interp/module_store.h"
#include "interp/output_file.h"
#include "interp/random.h"
#include "interp/results_file.h"
#include "interp/run_console.h"
#include "interp/run_files.h"
#include "interp/run_record.h"
#include "interp/trace.h"
#include "interp/type_shape.h"

namespace interp {

// The trace's size limit unless KELMAR_TRACE_MAX says otherwise: an endless
// loop stops within a second or two, the largest programs the benches run
// (traces of several hundred megabytes) go through.
constexpr std::uint64_t kDefaultTraceLimit = std::uint64_t{1} << 30;

struct RunOptions {
    std::size_t heapSize = kDefaultHeapSize;
    std::uint64_t seed = 0;
    std::uint64_t traceLimit = 0;  // bytes of finte.klq; 0 for none
    std::FILE* echoOutput = nullptr;  // where the program's output is copied as it is written
    // The source file to record the run for replaying it (finte.klx);
    // empty: no record.
    std::string recordSource;
    // Threads encoding the record; 0: as many as the machine has room for.
    unsigned recordEncoders = 0;
    // For tests: the run stops (as if interrupted) once this many
    // quadruples have run, and leaves its heap in `heapAtStop`.
    std::uint64_t stepLimit = 0;
    std::vector<std::uint8_t>* heapAtStop = nullptr;
};

struct Execution {
    Execution(compiler::CompilerState& program, RunConsole& screen, const RunOptions& options)
        : compiled(program), console(screen), trace(traceFile), heap(options.heapSize),
          memory(heap, trace), random(options.seed), modules(program, shapes) {}

    compiler::CompilerState& compiled;
    RunConsole& console;
    OutputFile traceFile;  // finte.klq
    ResultsFile results;   // Resultats.klq
    Trace trace;
    Heap heap;
    Memory memory;
    TypeShapes shapes;
    Random random;
    ModuleStore modules;
    machines::MachineState machineState;  // live list cells, files and their slots

    const ModuleCode* code = nullptr;  // the running module's
    int currentModule = compiler::kMainModule;
    int residentModule = compiler::kMainModule;  // the non-main module whose tables are "in memory"
    int counter = 1;   // the next quadruple of the running module
    int line = 0;      // NUM of the quadruple being executed
    std::uint64_t steps = 0;  // quadruples executed
    std::uint64_t stepLimit = ~std::uint64_t{0};  // RunOptions::stepLimit, or none
    // A recorded run looks past its fast way from this step count on: the
    // step limit, or sooner the record's next step that takes its slow way.
    std::uint64_t stepCheck = ~std::uint64_t{0};
    RunRecorder* recorder = nullptr;  // when the run is recorded
    Address sommet = kNil;  // sommet de pile: the zdd of the running activation
};

// Start and end of execution (start.cpp).
void startExecution(Execution& x);
void endExecution(Execution& x);
// The fetch and dispatch loop (dispatch.cpp): runs until the main module
// has run past its last quadruple.
void runLoop(Execution& x);

// Expressions and control (expressions.cpp).
void forInit(Execution& x, const Instruction& in);
void assign(Execution& x, const Instruction& in);
bool branchCondition(Execution& x, const Instruction& in);
void integerOperation(Execution& x, const Instruction& in);
void textComparison(Execution& x, const Instruction& in);
void referenceComparison(Execution& x, const Instruction& in);
void concatenate(Execution& x, const Instruction& in);
void logicOperation(Execution& x, const Instruction& in);
void predefinedFunction(Execution& x, const Instruction& in);

// 16-bit arithmetic of Q: computed wide, wrapped to 16 bits.
std::int16_t wrap16(long value);

// Calls and returns (calls.cpp).
void callModule(Execution& x, const Instruction& in);
void returnFromModule(Execution& x, const Instruction& in);

// LIRE and ECRIRE (read_write.cpp).
void writeArguments(Execution& x, const Instruction& in);
void readArguments(Execution& x, const Instruction& in);

}  // namespace interp
