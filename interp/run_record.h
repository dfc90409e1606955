// The record of a run for replaying it step by step: finte.klx, written
// beside finte.klq (whose contents it leaves as they are). Its layout is
// in replay/record_format.h.
//
// The heap puts every write of a step that changes it, with its bytes,
// into the chunk being filled (write_stream.h); the recorder puts the
// step's head before them (its quadruple, its place in the trace; its zdd
// and place in the results where they moved); they reach the chunk whole
// lines at a time, past the caches. A full chunk, a few hundred steps,
// goes through a small ring to the encoder threads (record_encoder.h),
// which do the rest while the run goes on. Blocks stand alone, so the
// encoders take turns, a whole block each: together
// they keep up with the run even where one alone is slower than it. Each
// writes its block once it is whole and the block before it is written.
// The run waits only when the ring is full. Every so many steps a block
// also carries a checkpoint of the heap, copied by the run when the
// block's first chunk starts. The record is one of the run's files: a
// failure to write it (a full disk) stops the run as the trace's would,
// an OutputFailure, told once.
#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "interp/heap.h"
#include "interp/direct_file.h"
#include "interp/output_file.h"
#include "interp/record_chunk.h"
#include "interp/record_encoder.h"
#include "interp/write_stream.h"
#include "interp/run_files.h"
#include "replay/record_format.h"

namespace interp {

struct Execution;

class RunRecorder {
public:
    RunRecorder() = default;
    ~RunRecorder();  // stops the encoders; a block not handed over whole is lost
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Writes the record's header (the modules' variables and lines, the
    // source's fingerprint); false when the record cannot be created.
    // `encoders`: threads encoding it (at most kMaxEncoders), 0 for as many
    // as the machine has room for.
    bool start(Execution& x, const std::string& sourcePath, unsigned encoders = 0);
    static constexpr std::uint32_t kMaxEncoders = 3;
    // Before `quadruple` of `module` runs in the activation `zdd`, finte.klq
    // and Resultats.klq holding the bytes given: ends the step before it.
    // Inline, and a few stores and copies: it runs every step.
    void beginStep(int module, int quadruple, Address zdd, std::uint64_t traceAt, std::uint64_t resultsAt);
    // Ends the last step: what the run does after it is not a step's.
    // Its chunk is handed over to the encoders, if the run has some.
    void endRun(Execution& x);
    // After the run and its files are closed, whatever ended it: the last
    // step if not ended yet, its block and the end mark. Throws the
    // OutputFailure not told yet.
    void finish(Execution& x);

private:
    // A step's head in full, as the slow way puts it.
    struct StepHead {
        std::uint32_t module, quadruple;
        Address zdd;
        std::uint64_t traceAt, resultsAt;
    };
    // On the run's side. beginStep's fast way is one check (the chunk
    // takes another step, the stream has room for its head, the head fits
    // in a word); the rest goes the slow way, out of line.
    [[gnu::noinline]] void beginStepSlowly(int module, int quadruple, Address zdd, std::uint64_t traceAt,
                                           std::uint64_t resultsAt);
    void syncChunk();
    void takeItems();
    void nextChunk(const StepHead& s);
    void startChunk();
    void closeChunk(std::uint64_t traceEnd, std::uint64_t resultsEnd, bool last);
    void handOver();
    void stopEncoders();
    void noteFailure();
    void tellFailure();
    // The value as it is, in a register of its own: the compiler may not
    // read it together with its neighbours in one wide load.
    static std::uint64_t keptApart(std::uint64_t value) {
        asm("" : "+r"(value));
        return value;
    }

    // On an encoder's side: encoder `e` of encoderCount_ takes the blocks
    // e, e + encoderCount_, ...
    void encoderLoop(std::uint32_t e);
    // Waits until chunk n is handed over; false when the run stopped first.
    bool waitForChunk(std::uint32_t e, std::uint64_t n);
    void release(std::uint64_t n);
    void writeBlock(std::uint64_t block, std::string_view bytes);
    void write(std::string_view bytes);
    std::uint32_t encoderOf(std::uint64_t chunk) const {
        return static_cast<std::uint32_t>(chunk / kChunksPerBlock % encoderCount_);
    }

    DirectFile file_;
    Heap* heap_ = nullptr;
    WriteStream stream_;  // into chunk_.bytes
    bool failed_ = true;  // as the run last saw it
    bool told_ = false;
    OutputFailure failure_;

    std::uint64_t steps_ = 0;  // steps begun so far, as of the last syncChunk
    bool open_ = false;        // a chunk has steps: its last step's writes are still coming
    bool ended_ = false;       // the run's last step is ended
    std::uint32_t stepsLeft_ = 0;  // steps the chunk still takes the fast way
    // What the step before put in its head, or carried from earlier ones.
    std::uint64_t lastTraceAt_ = 0, lastResultsAt_ = 0;
    Address lastZdd_ = kNil;
    RawChunk chunk_;           // its steps as of the last syncChunk, its items once taken (takeItems)
    // The chunk's last step as far as a block's next chunk needs it, kept
    // here: what the run puts in a chunk goes past the caches, and reading
    // it back would wait for memory.
    struct StepPlace {
        std::uint32_t module = 0, quadruple = 0;
        Address zdd = kNil;
    };
    StepPlace lastStep_;
    void noteLastStep(std::uint32_t module, std::uint32_t quadruple, Address zdd) { lastStep_ = {module, quadruple, zdd}; }
    std::uint32_t blockSteps_ = 0;  // steps of the block in the chunks handed over
    std::uint64_t nextCheckpoint_ = 1;
    std::uint64_t chunksHanded_ = 0;

    BlockEncoder::Layout layout_;  // read by every encoder once they start

    // Shared with the encoders. Chunk n is in the slot n % ringChunks_ from
    // when handed_ passes n until the slot's uses passes n / ringChunks_:
    // a block for each encoder and one more, so that the run goes on while
    // blocks are encoded and written.
    static constexpr std::uint32_t kRingChunks = kChunksPerBlock * (kMaxEncoders + 1);
    // The count an encoder writes is on a line of its own: the run reads
    // the chunk's fields when it takes the slot's storage, and a line the
    // encoder has just written would first have to come back from its core.
    struct alignas(64) Slot {
        RawChunk chunk;
        alignas(64) std::atomic<std::uint32_t> uses{0};  // chunks done with it, modulo 2^32
    };
    struct alignas(64) Doorbell {
        std::thread thread;
        std::atomic<std::uint32_t> rings{0};  // changes when a chunk is handed to it, or the run stops
    };
    std::uint32_t encoderCount_ = 1;
    std::uint32_t ringChunks_ = kChunksPerBlock * 2;
    std::array<Slot, kRingChunks> ring_;
    std::array<Doorbell, kMaxEncoders> encoders_;
    alignas(64) std::atomic<std::uint64_t> handed_{0};
    std::atomic<bool> stopped_{false};
    alignas(64) std::atomic<std::uint32_t> blocksWritten_{0};  // modulo 2^32: the next block to write
    std::atomic<bool> writeFailed_{false};  // an encoder's write failed: writeFailure_
    OutputFailure writeFailure_;  // set once, before writeFailed_
};

// ---- The run's side, inline ----

// Ends the step before (its writes are in the stream already) and puts
// this one's head: one word (module, quadruple, the trace's bytes since
// the head before), a word more where the zdd or the results moved. The
// counts of the trace and the results are read each in a load of its own
// (keptApart): one wide load of both could not be served from the store
// of one of them not yet in the cache, and would wait for every store
// before it.
// Inlined whatever the compiler's estimate: it runs every step, from one
// place.
[[gnu::always_inline]] inline void RunRecorder::beginStep(int module, int quadruple, Address zdd,
                                                          std::uint64_t traceAt, std::uint64_t resultsAt) {
    traceAt = keptApart(traceAt);
    resultsAt = keptApart(resultsAt);
    char* const out = stream_.cursor();
    const std::uint64_t delta = traceAt - lastTraceAt_;
    const auto m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(module));
    const auto q = static_cast<std::uint64_t>(static_cast<std::uint32_t>(quadruple));
    // Numbers past the smaller of the head's two limits take the wide head.
    static_assert(item::kModuleLimit <= item::kQuadrupleLimit);
    constexpr unsigned kNumberBits = std::countr_zero(item::kModuleLimit);
    if (stepsLeft_ == 0 || static_cast<std::size_t>(stream_.limit() - out) < item::kHeadBytesAtMost ||
        ((m | q) >> kNumberBits | delta >> 32) != 0) [[unlikely]] {
        beginStepSlowly(module, quadruple, zdd, traceAt, resultsAt);
        return;
    }
    if (--stepsLeft_ == 0) [[unlikely]]
        noteLastStep(static_cast<std::uint32_t>(module), static_cast<std::uint32_t>(quadruple), zdd);
    std::uint64_t head = item::kStep | m << item::kModuleShift | q << item::kQuadrupleShift | delta << item::kDeltaShift;
    char* end = out + 8;
    if (zdd != lastZdd_) [[unlikely]] {
        head |= item::kZddFollows << 2;
        putWord(end, zdd);
        end += 8;
        lastZdd_ = zdd;
    }
    if (resultsAt != lastResultsAt_) [[unlikely]] {
        head |= item::kResultsFollows << 2;
        putWord(end, resultsAt);
        end += 8;
        lastResultsAt_ = resultsAt;
    }
    putWord(out, head);
    lastTraceAt_ = traceAt;
    stream_.moveTo(end);
}

}  // namespace interp
