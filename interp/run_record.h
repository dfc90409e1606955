// The record of a run for replaying it step by step: finte.klx, written
// beside finte.klq (whose contents it leaves as they are). Its layout is
// in replay/record_format.h.
//
// The heap notes every range a step writes (heap.h's WriteLog); when the
// next step begins, the recorder appends the step: its quadruple, its
// length in the trace, the output it added and the final bytes of those
// ranges. Steps are gathered in blocks, each written when complete through
// a buffered file of its own, with a summary for the searches and, every
// so many steps, a checkpoint of the heap. The record is one of the run's
// files: a failure to write it (a full disk) stops the run as the trace's
// would, an OutputFailure, told once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "interp/heap.h"
#include "interp/output_file.h"
#include "replay/record_format.h"

namespace interp {

struct Execution;

constexpr const char* kRecordFile = "finte.klx";

class RunRecorder {
public:
    RunRecorder() = default;
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Writes the record's header (the modules' variables and lines, the
    // source's fingerprint); false when the record cannot be created.
    bool start(Execution& x, const std::string& sourcePath);
    // Before the quadruple x.counter of x.currentModule runs: ends the step
    // before it.
    void beginStep(Execution& x) {
        if (steps_ != 0) endStep(x);
        openStep(x);
    }
    // Ends the last step: what the run does after it is not a step's.
    void endRun(Execution& x);
    // After the run and its files are closed, whatever ended it: the last
    // step if not ended yet, its block and the end mark. Throws the
    // OutputFailure not told yet.
    void finish(Execution& x);

private:
    void openStep(Execution& x);
    void endStep(Execution& x);
    void startBlock(Execution& x);
    void endBlock();
    void write(const std::string& bytes);
    void tellFailure();
    void noteLine(int line);
    std::size_t quadIndex(int module, int quad) const;
    // Room for `bytes` more bytes of steps.
    char* stepRoom(std::size_t bytes) {
        if (stepsUsed_ + bytes > stepsBytes_.size()) stepsBytes_.resize(2 * (stepsUsed_ + bytes));
        return stepsBytes_.data() + stepsUsed_;
    }

    OutputFile file_;
    bool failed_ = true;
    bool told_ = false;
    OutputFailure failure_;
    Heap* heap_ = nullptr;
    WriteLog log_;

    std::uint64_t steps_ = 0;       // steps opened so far
    bool ended_ = false;            // the last step is ended
    // The step being executed.
    int module_ = 0, quad_ = 0;
    std::size_t index_ = 0;  // of (module_, quad_) in the per-quadruple tables
    Address zdd_ = kNil;
    std::uint64_t traceAt_ = 0, resultsAt_ = 0;
    // The step before it, as the next step's flags compare.
    int lastModule_ = 0, lastQuad_ = 0;
    Address lastZdd_ = kNil;
    Address lastWrite_ = 0;

    // The block being filled.
    std::vector<char> stepsBytes_;
    std::size_t stepsUsed_ = 0;
    std::string head_extras_;  // the line map, write map and snapshot
    std::uint64_t blockFirst_ = 0;
    std::uint32_t blockSteps_ = 0;
    std::uint64_t blockTrace_ = 0, blockResults_ = 0;
    int blockModule_ = 0, blockQuad_ = 0;
    Address blockZdd_ = kNil;
    std::vector<std::uint8_t> lineMap_, writeMap_;
    std::string snapshot_;
    std::uint64_t nextCheckpoint_ = 1;

    // Per module, where its quadruples start in the tables below.
    std::vector<std::size_t> moduleBase_;
    std::vector<int> quadLines_;
    std::vector<std::uint32_t> lastLength_;  // per quadruple: its last trace length in the block
    std::vector<replay::format::RepeatedWrites> lastWrites_;  // per quadruple: its last ranges in the block
};

}  // namespace interp
