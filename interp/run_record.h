// The record of a run for replaying it step by step: finte.klx, written
// beside finte.klq (whose contents it leaves as they are). Its layout is
// in replay/record_format.h.
//
// The heap notes every range a step writes (heap.h's WriteLog). The run
// itself only copies: when the next step begins, the recorder appends the
// step's fixed fields (its quadruple, zdd, places in the trace and the
// results) and the ranges with their final bytes to the chunk being
// filled. A full chunk, a few hundred steps that stay in the run's caches,
// goes through a small ring to an encoder thread of its own, which does
// the rest while the run goes on: ranges made one where they meet, the
// step's flags against the step before, the summaries for the searches,
// the checksum, the writing of whole blocks. The run waits only when the
// ring is full. Every so many steps a block also carries a checkpoint of
// the heap, copied by the run when the block's first chunk starts. The
// record is one of the run's files: a failure to write it (a full disk)
// stops the run as the trace's would, an OutputFailure, told once.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "interp/heap.h"
#include "interp/output_file.h"
#include "interp/run_files.h"
#include "replay/record_format.h"

namespace interp {

struct Execution;

class RunRecorder {
public:
    RunRecorder() = default;
    ~RunRecorder();  // stops the encoder; a block not handed over whole is lost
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
    // A chunk of a block as the run fills it.
    struct RawChunk {
        std::vector<char> bytes;
        std::size_t used = 0;
        std::uint64_t firstStep = 0;
        std::uint32_t steps = 0;
        std::uint64_t traceEnd = 0, resultsEnd = 0;  // once its last step ended
        std::string snapshot;                        // a checkpoint block's heap, in its first chunk
        bool startsBlock = false, endsBlock = false;
        bool stop = false;  // no steps: the encoder is done
    };
    // Steps per chunk: with their ranges some tens of KB at most, which
    // stay in the run's first caches until the encoder reads them.
    static constexpr std::uint32_t kChunkSteps = 256;
    static_assert(replay::format::kBlockSteps % kChunkSteps == 0);

private:
    // On the run's side. The chunk is filled through out_: beginStep's
    // fast way is one check (the chunk takes another step and has room for
    // the worst case of it), the rest goes the slow way, out of line.
    void beginStepSlowly(const RawStep& s);
    void syncChunk();
    void openStep(const RawStep& s);
    void endStep();
    void nextChunk(const RawStep& s);
    void startChunk();
    void closeChunk(std::uint64_t traceEnd, std::uint64_t resultsEnd, bool last);
    void handOver();
    void stopEncoder();
    void noteFailure();
    void tellFailure();
    // Room for `bytes` more bytes at out_, and the slack after them for
    // copies in whole words.
    void makeRoom(std::size_t bytes);
    static constexpr std::size_t kCopySlack = Heap::kSlack;

    // On the encoder's side.
    // Per quadruple, what its last step in the block had, in one cache
    // line: its trace length, its ranges from the zdd, its line's bit in
    // the line map.
    struct alignas(64) QuadState {
        std::uint32_t traceLength = ~std::uint32_t{0};  // ~0: none yet
        std::uint32_t lineByte = 0;
        std::uint8_t lineBit = 0;
        replay::format::RepeatedWrites writes;
    };
    void encoderLoop();
    void encodeChunk(const RawChunk& raw);
    void beginBlock(const RawChunk& raw);
    void endBlock();
    char* encodeSteps(const RawChunk& raw, char* out, std::uint8_t* lineMap, std::uint8_t* writeMap);
    const char* gatherRanges(std::uint32_t writes, const char* ranges);
    std::size_t quadIndex(std::uint32_t module, std::uint32_t quad, std::size_t& moduleEnd) const;
    // Copies `n` bytes, a short run as one 16-byte word: both sides have
    // that much slack after them, and what it copies past `n` is written
    // over next.
    static void copyBytes(void* to, const void* from, std::size_t n) {
        if (n <= kCopySlack) [[likely]] {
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
    void write(std::string_view bytes);

    OutputFile file_;
    Heap* heap_ = nullptr;
    const std::uint8_t* arena_ = nullptr;
    std::size_t arenaBytes_ = 0;
    WriteLog log_;
    bool failed_ = true;  // as the run last saw it
    bool told_ = false;
    OutputFailure failure_;

    std::uint64_t steps_ = 0;  // steps opened so far, as of the last syncChunk
    bool open_ = false;        // a step is open: its ranges are still to be appended
    bool ended_ = false;       // the run's last step is ended
    char* out_ = nullptr;      // where the block's next bytes go
    char* limit_ = nullptr;    // the chunk's storage less the copy slack
    char* stepAt_ = nullptr;   // the open step's RawStep
    std::uint32_t stepsLeft_ = 0;  // steps the chunk still takes the fast way
    RawChunk chunk_;           // its used and steps as of the last syncChunk
    std::uint32_t blockSteps_ = 0;  // steps of the block in the chunks handed over
    std::uint64_t nextCheckpoint_ = 1;

    // Shared with the encoder: chunk n is in ring_[n % kRingChunks] from
    // when handed_ passes n until taken_ does. Two blocks' worth, so that
    // the run goes on while a block is checksummed and written.
    static constexpr std::uint32_t kRingChunks = 32;
    std::thread encoder_;
    std::array<RawChunk, kRingChunks> ring_;
    alignas(64) std::atomic<std::uint32_t> handed_{0};
    alignas(64) std::atomic<std::uint32_t> taken_{0};
    alignas(64) std::atomic<bool> writeFailed_{false};  // the encoder's write failed: writeFailure_
    OutputFailure writeFailure_;  // set once, before writeFailed_

    // The encoder's own.
    std::vector<std::uint8_t> shadow_;  // the written bytes, where the heap has them
    std::vector<WriteLog::Range> ranges_;  // the step's, made one where they meet: rangeCount_ of them
    std::size_t rangeCount_ = 0;
    std::vector<char> encoded_;  // the block as written: head, maps, snapshot, steps
    std::size_t encodedUsed_ = 0;
    replay::format::BlockHead head_;  // the block's being encoded
    int lastModule_ = 0, lastQuad_ = 0;
    Address lastZdd_ = kNil;
    Address lastWrite_ = 0;  // the block's last range so far
    std::size_t lineMapBytes_ = 0;
    // Per module, where its quadruples start in quads_; its last entry
    // stands for a quadruple outside the tables and is kept as new.
    std::vector<std::size_t> moduleBase_;
    std::vector<QuadState> quads_;
};

// ---- The run's side, inline ----

// Ends the step before (its ranges and their final bytes, a short range
// copied as one 16-byte word, which the chunk's and the arena's slack
// allow) and opens this one.
inline void RunRecorder::beginStep(int module, int quadruple, Address zdd, std::uint64_t traceAt,
                                   std::uint64_t resultsAt) {
    const RawStep s{static_cast<std::uint32_t>(module), static_cast<std::uint32_t>(quadruple), zdd, 0, traceAt, resultsAt};
    const WriteLog::Range* r = log_.begin();
    const WriteLog::Range* const end = log_.end();
    const std::size_t worst = static_cast<std::size_t>(end - r) * sizeof(WriteLog::Range) + log_.totalBytes() + sizeof s;
    char* out = out_;
    if (stepsLeft_ == 0 || worst > static_cast<std::size_t>(limit_ - out)) [[unlikely]] {
        beginStepSlowly(s);
        return;
    }
    --stepsLeft_;
    const std::uint8_t* const arena = arena_;
    const auto writes = static_cast<std::uint32_t>(end - r);
    for (; r != end; ++r) {
        const WriteLog::Range range = *r;
        std::memcpy(out, &range, sizeof range);
        copyBytes(out + sizeof range, arena + range.at, range.bytes);
        out += sizeof range + range.bytes;
    }
    std::memcpy(stepAt_ + offsetof(RawStep, writes), &writes, sizeof writes);
    log_.clear();
    std::memcpy(out, &s, sizeof s);
    stepAt_ = out;
    out_ = out + sizeof s;
}

}  // namespace interp
