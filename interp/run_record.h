// The record of a run for replaying it step by step: finte.klx, written
// beside finte.klq (whose contents it leaves as they are). Its layout is
// in replay/record_format.h.
//
// The heap puts every write of a step that changes it, with its bytes,
// into the chunk being filled (write_stream.h); the recorder puts the
// step's head before them (its quadruple, its place in the trace; its zdd
// and place in the results where they moved); they reach the chunk whole
// lines at a time, past the caches. A full chunk, a thousand steps or so,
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
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "compiler/limits.h"
#include "interp/heap.h"
#include "interp/direct_file.h"
#include "interp/output_file.h"
#include "interp/record_chunk.h"
#include "interp/record_encoder.h"
#include "interp/results_file.h"
#include "interp/write_stream.h"
#include "interp/run_files.h"
#include "replay/record_format.h"

namespace interp {

struct Execution;

// The chunks of the ring between the run and `encoders` encoders: two
// blocks for each encoder and two more, so that the run goes on while
// blocks are encoded and written, even where an encoder's processor is
// slowed for a while (on a virtual machine, by whatever shares its core).
inline constexpr std::uint32_t ringChunksFor(std::uint32_t encoders) { return kChunksPerBlock * 2 * (encoders + 1); }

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
    // Before the quadruple of `stepHead` (item::stepHeadOf: its module and
    // number) runs, the trace's next byte going to `traceCursor`: ends the
    // step before it. Inline, and two stores: it runs every step. The
    // run calls it while its step count is below Execution::stepCheck,
    // which the recorder keeps, and beginStepSlowly once it is not. The
    // activation it runs in is the last wide head's, or the one the heap
    // noted since (Heap::noteActivation).
    void beginStep(std::uint32_t stepHead, const char* traceCursor);
    // The same, `step` steps begun before it, running in the activation
    // `zdd`: a chunk's first or last step, or the first after the results
    // or the trace's buffer moved.
    [[gnu::noinline]] void beginStepSlowly(std::uint64_t step, std::uint32_t stepHead, Address zdd);
    // Ends the last step: what the run does after it is not a step's.
    // Its chunk is handed over to the encoders, if the run has some.
    void endRun(Execution& x);
    // After the run and its files are closed, whatever ended it: the last
    // step if not ended yet, its block and the end mark. Throws the
    // OutputFailure not told yet.
    void finish(Execution& x);

private:
    // On the run's side.
    void syncChunk(std::uint64_t stepsBegun);
    void takeItems();
    void nextChunk(const item::WideHead& s);
    void startChunk();
    void closeChunk(std::uint64_t traceEnd, std::uint64_t resultsEnd, bool last);
    void handOver();
    void prepareRing();
    void stopEncoders();
    void askEncodersToStop();
    void noteFailure();
    void tellFailure();

    // On an encoder's side: encoder `e` of encoderCount_ takes the blocks
    // e, e + encoderCount_, ...
    void encoderLoop(std::uint32_t e);
    void faultInStorage() const;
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
    // The run's Execution::stepCheck: the first step from which the slow
    // way is taken again, or the step limit if it comes first. The results
    // file sets it to zero when it writes, and the trace when it hands its
    // buffer over, so that the step after has a head that says where they
    // are: between two such heads, the trace's bytes are those handed over
    // at the first and those buffered.
    std::uint64_t* stepCheck_ = nullptr;
    std::uint64_t stepLimit_ = 0;
    const OutputFile* trace_ = nullptr;
    const ResultsFile* results_ = nullptr;
    RawChunk chunk_;           // its steps as of the last syncChunk, its items once taken (takeItems)
    // The chunk's last step as far as a block's next chunk needs it, kept
    // here by the slow way, which every chunk's last step takes: what the
    // run puts in a chunk goes past the caches, and reading it back would
    // wait for memory.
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
    // The ring's storage as prepareRing made it, for the first encoder to
    // fault in.
    std::vector<std::pair<char*, std::size_t>> storageToFault_;

    // Shared with the encoders. Chunk n is in the slot n % ringChunks_ from
    // when handed_ passes n until the slot's uses passes n / ringChunks_.
    static constexpr std::uint32_t kRingChunks = ringChunksFor(kMaxEncoders);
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
    std::uint32_t ringChunks_ = ringChunksFor(1);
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
// this one's head: one word (module, quadruple, the low half of the
// trace's cursor, which the encoders take from the buffer's). Where the results or the trace's buffer moved, their files have
// sent this step the slow way. No check of room: the stream keeps room
// for a chunk's fast heads past every checked write. Inlined whatever the
// compiler's estimate: it runs every step, from one place.
[[gnu::always_inline]] inline void RunRecorder::beginStep(std::uint32_t stepHead, const char* traceCursor) {
    static_assert(kChunkSteps * item::kFastHeadBytesAtMost <= WriteStream::kUncheckedRoom);
    char* const out = stream_.cursor();
    // No module or quadruple number of a program passes the head's limits,
    // nor the trace's buffer 4 GB.
    static_assert(compiler::kMaxModules < item::kModuleLimit && compiler::kMaxQuadruples < item::kQuadrupleLimit &&
                  OutputFile::kCapacity >> 32 == 0);
    static_assert(item::kCursorShift == 32);
    putHalves(out, stepHead, item::lowHalfOf(traceCursor));
    stream_.moveTo(out + 8);
}

}  // namespace interp
