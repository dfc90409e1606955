// The record of a run for replaying it step by step: finte.klx, written
// beside finte.klq (whose contents it leaves as they are). Its layout is
// in replay/record_format.h.
//
// The heap notes every range a step writes (heap.h's WriteLog). The run
// itself only copies: when the next step begins, the recorder appends the
// step's fixed fields (its quadruple, zdd, places in the trace and the
// results) and the ranges with their final bytes to the block being
// filled. A full block goes to an encoder thread of its own, which does
// the rest while the run goes on: ranges made one where they meet, the
// step's flags against the step before, the summaries for the searches,
// the checksum, the writing. Every so many steps the block also carries a
// checkpoint of the heap, copied by the run when the block starts. The
// record is one of the run's files: a failure to write it (a full disk)
// stops the run as the trace's would, an OutputFailure, told once.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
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
    ~RunRecorder();  // stops the encoder; what it had not written is lost
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Writes the record's header (the modules' variables and lines, the
    // source's fingerprint); false when the record cannot be created.
    bool start(Execution& x, const std::string& sourcePath);
    // Before `quadruple` of `module` runs in the activation `zdd`, finte.klq
    // and Resultats.klq holding the bytes given: ends the step before it.
    // Inline, and a few stores and copies: it runs every step.
    void beginStep(int module, int quadruple, Address zdd, std::uint64_t traceAt, std::uint64_t resultsAt);
    // Ends the last step: what the run does after it is not a step's.
    void endRun(Execution& x);
    // After the run and its files are closed, whatever ended it: the last
    // step if not ended yet, its block and the end mark. Throws the
    // OutputFailure not told yet.
    void finish(Execution& x);

    // A step as the run appends it, its ranges after it: per range its
    // WriteLog::Range, then its bytes.
    struct RawStep {
        std::uint32_t module, quadruple;
        Address zdd;
        std::uint32_t writes;
        std::uint64_t traceAt, resultsAt;  // bytes of finte.klq and Resultats.klq before it
    };
    // A block as the run fills it.
    struct RawBlock {
        std::vector<char> bytes;
        std::size_t used = 0;
        std::uint64_t firstStep = 0;
        std::uint32_t steps = 0;
        std::uint64_t traceEnd = 0, resultsEnd = 0;  // once its last step ended
        std::string snapshot;                        // a checkpoint block's heap
    };

private:
    // On the run's side.
    void openStep(const RawStep& s);
    void endStep();
    void nextBlock(const RawStep& s);
    void startBlock();
    void closeBlock(std::uint64_t traceEnd, std::uint64_t resultsEnd);
    void handOver();
    void waitForEncoder();
    void tellFailure();
    // Room for `bytes` more bytes in the block, and a little slack after
    // them for copies in whole words.
    char* room(std::size_t bytes) {
        if (block_.used + bytes + kCopySlack > block_.bytes.size()) block_.bytes.resize(2 * (block_.used + bytes + kCopySlack));
        return block_.bytes.data() + block_.used;
    }
    static constexpr std::size_t kCopySlack = 16;

    // On the encoder's side.
    void encoderLoop();
    void encodeBlock(const RawBlock& raw);
    void encodeStep(const RawStep& s, std::uint64_t traceEnd, std::uint64_t resultsEnd);
    const char* gatherRanges(const RawStep& s, const char* ranges);
    void join(WriteLog::Range r);
    std::size_t quadIndex(int module, int quad) const;
    std::size_t stepIndex(int module, int quad) const;
    // Copies `n` bytes, a short run as one 16-byte word: both sides have
    // that much slack after them, and what it copies past `n` is written
    // over next.
    static void copyBytes(void* to, const void* from, std::size_t n) {
        if (n <= kCopySlack) {
            std::memcpy(to, from, kCopySlack);
        } else {
            std::memcpy(to, from, n);
        }
    }
    // Copies exactly `n` bytes, the usual lengths of a cell in one move.
    static void copyExactly(void* to, const void* from, std::size_t n) {
        switch (n) {
        case 2: std::memcpy(to, from, 2); break;
        case 4: std::memcpy(to, from, 4); break;
        case 8: std::memcpy(to, from, 8); break;
        default: std::memcpy(to, from, n); break;
        }
    }
    void noteLine(int line);
    void write(const std::string& bytes);

    OutputFile file_;
    Heap* heap_ = nullptr;
    const std::uint8_t* arena_ = nullptr;
    std::size_t arenaBytes_ = 0;
    WriteLog log_;
    bool failed_ = true;  // as the run last saw it
    bool told_ = false;
    OutputFailure failure_;

    std::uint64_t steps_ = 0;  // steps opened so far
    bool open_ = false;        // a step is open: its ranges are still to be appended
    bool ended_ = false;       // the run's last step is ended
    std::size_t stepAt_ = 0;   // the open step's RawStep in block_
    RawBlock block_;
    std::uint64_t nextCheckpoint_ = 1;

    // Shared with the encoder.
    std::thread encoder_;
    std::mutex mutex_;
    std::condition_variable changed_;
    RawBlock given_;         // the block the encoder encodes
    bool pending_ = false;   // given_ is not encoded yet
    bool stopping_ = false;
    bool writeFailed_ = false;  // the encoder's write failed: writeFailure_
    OutputFailure writeFailure_;

    // The encoder's own.
    std::vector<std::uint8_t> shadow_;  // the written bytes, where the heap has them
    std::vector<WriteLog::Range> ranges_;  // the open step's, made one where they meet: rangeCount_ of them
    std::size_t rangeCount_ = 0;
    std::size_t rangedBytes_ = 0;  // the bytes of the step's raw ranges
    std::vector<char> stepsBytes_;
    std::size_t stepsUsed_ = 0;
    std::size_t index_ = 0;  // of the step's quadruple in the per-quadruple tables
    int lastModule_ = 0, lastQuad_ = 0;
    Address lastZdd_ = kNil;
    Address lastWrite_ = 0;
    std::vector<std::uint8_t> lineMap_, writeMap_;
    // Per module, where its quadruples start in the tables below.
    std::vector<std::size_t> moduleBase_;
    std::vector<int> quadLines_;
    std::vector<std::uint32_t> lastLength_;  // per quadruple: its last trace length in the block
    std::vector<replay::format::RepeatedWrites> lastWrites_;  // per quadruple: its last ranges in the block
};

// ---- The run's side, inline ----

inline void RunRecorder::beginStep(int module, int quadruple, Address zdd, std::uint64_t traceAt,
                                   std::uint64_t resultsAt) {
    if (open_) endStep();
    openStep(RawStep{static_cast<std::uint32_t>(module), static_cast<std::uint32_t>(quadruple), zdd, 0, traceAt, resultsAt});
}

inline void RunRecorder::openStep(const RawStep& s) {
    if (block_.steps == replay::format::kBlockSteps || block_.steps == 0) [[unlikely]]
        nextBlock(s);
    ++steps_;
    ++block_.steps;
    std::memcpy(room(sizeof s), &s, sizeof s);
    stepAt_ = block_.used;
    block_.used += sizeof s;
    open_ = true;
}

// The ranges and their final bytes; a short range is copied as one
// 16-byte word, which the room's slack and the arena's end allow.
inline void RunRecorder::endStep() {
    char* out = room(log_.size() * sizeof(WriteLog::Range) + log_.totalBytes());
    char* const base = block_.bytes.data();
    for (const WriteLog::Range& r : log_) {
        std::memcpy(out, &r, sizeof r);
        out += sizeof r;
        if (r.bytes <= kCopySlack && r.at + kCopySlack <= arenaBytes_) [[likely]] {
            std::memcpy(out, arena_ + r.at, kCopySlack);
        } else {
            std::memcpy(out, arena_ + r.at, r.bytes);
        }
        out += r.bytes;
    }
    const auto writes = static_cast<std::uint32_t>(log_.size());
    std::memcpy(base + stepAt_ + offsetof(RawStep, writes), &writes, sizeof writes);
    block_.used = static_cast<std::size_t>(out - base);
    log_.clear();
    open_ = false;
}

}  // namespace interp
