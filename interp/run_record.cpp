// Writing finte.klx: the header once, then the steps block by block, the
// run appending them raw chunk by chunk and the encoder threads, taking
// turns a block each, encoding them and writing each block once whole and
// in its place.
#include "interp/run_record.h"

#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <ctime>

#include "compiler/module_file.h"
#include "console/files.h"
#include "interp/execution.h"
#include "replay/record_format.h"

namespace interp {

namespace fmt = replay::format;

namespace {

// The main module has no name of its own in the tables.
constexpr const char* kMainModuleName = "PRINCIPAL";

std::uint64_t fileSize(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

// A module's tables: in memory, or read back from its module table file
// (a file that cannot be read gives a module without variables: the run
// itself reports it when it gets there).
const compiler::TableSet* tablesOf(const Execution& x, int k, compiler::TableSet& spare) {
    const compiler::ModuleRecord& record = x.compiled.modules[static_cast<std::size_t>(k)];
    if (record.tables) return record.tables.get();
    std::uint8_t length = 0;
    std::string error;
    const std::string path = x.compiled.moduleFileDirectory + compiler::moduleTableFileName(k);
    return compiler::readModuleTableFile(path, length, spare, error) ? &spare : nullptr;
}

// A module's variables (the declared objects with a data word) and the
// source line of each quadruple.
void describeModule(std::string& out, const compiler::TableSet* t, std::vector<int>& lines) {
    std::string variables;
    std::uint64_t count = 0;
    for (std::size_t i = 0; t != nullptr && i < t->tabidf.size() && i < t->validf.size(); ++i) {
        const int object = t->validf[i];
        if (object < 1 || object > t->pteurtabob()) continue;
        const compiler::TabobEntry& e = t->object(object);
        const std::string_view type = t->description(e);
        if (e.statut != compiler::kDeclared || e.adresse < compiler::kFirstDataWord) continue;
        if (type.empty() || type.front() == 'Z') continue;
        fmt::putText(variables, t->tabidf[i]);
        fmt::putNumber(variables, e.adresse);
        fmt::putText(variables, type);
        ++count;
    }
    fmt::putNumber(out, count);
    out += variables;
    const std::size_t quads = t == nullptr ? 0 : t->quadruples.size();
    fmt::putNumber(out, quads);
    for (std::size_t q = 0; q < quads; ++q) {
        const int line = std::max<int>(0, t->quadruples[q].num);
        fmt::putNumber(out, static_cast<std::uint64_t>(line));
        lines.push_back(line);
    }
}

// The run waits while `a` holds `value`: a short spin first, as an
// encoder usually moves on within microseconds and sleeping costs more.
void waitWhile(const std::atomic<std::uint32_t>& a, std::uint32_t value) {
    for (int i = 0; i < 4096; ++i) {
        if (a.load(std::memory_order_acquire) != value) return;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    while (a.load(std::memory_order_acquire) == value) a.wait(value, std::memory_order_acquire);
}

// An encoder waits while `a` holds `value` without holding a processor:
// naps, the kernel's wait only after a long one. A spinning encoder would
// slow the run down wherever it shares a core with it, and the run would
// have to wake a sleeping one at every chunk; a nap's end comes well
// before the ring fills, and the run wakes an encoder only after it
// stood still for a while (a program waiting at LIRE). A nap is a wait in
// the kernel, on the word itself, with a time limit: cutNaps ends it at
// once where that matters, as when the run ends and joins its encoders.
void napWhile(const std::atomic<std::uint32_t>& a, std::uint32_t value) {
    static_assert(sizeof a == sizeof(std::uint32_t) && std::atomic<std::uint32_t>::is_always_lock_free);
    for (long nap = 50'000; nap <= 12'800'000; nap *= 2)
        for (int i = 0; i < 4; ++i) {
            if (a.load(std::memory_order_acquire) != value) return;
            const timespec limit{0, nap};
            ::syscall(SYS_futex, &a, FUTEX_WAIT_PRIVATE, value, &limit, nullptr, 0);
        }
    while (a.load(std::memory_order_acquire) == value) a.wait(value, std::memory_order_acquire);
}

// Ends the naps on `a` (after a change of it): a system call, made only
// where a thread waits for another to end.
void cutNaps(std::atomic<std::uint32_t>& a) {
    ::syscall(SYS_futex, &a, FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
    a.notify_all();
}

}  // namespace

RunRecorder::~RunRecorder() {
    stopEncoders();
}

bool RunRecorder::start(Execution& x, const std::string& sourcePath, unsigned encoders) {
    std::string source;
    if (!console::readWholeFile(sourcePath, source)) return false;
    if (!file_.create(kRecordFile)) return false;

    std::string header;
    fmt::putText(header, sourcePath);
    fmt::putNumber(header, source.size());
    fmt::putNumber(header, fmt::hashBytes(source.data(), source.size()));
    fmt::putNumber(header, x.heap.size());
    fmt::putNumber(header, x.memory.mainZdd);
    fmt::putNumber(header, static_cast<std::uint64_t>(x.compiled.moduleCount));
    layout_.moduleBase.assign(static_cast<std::size_t>(x.compiled.moduleCount) + 2, 0);
    std::vector<int>& quadLines = layout_.quadLines;
    quadLines.clear();
    for (int k = 1; k <= x.compiled.moduleCount; ++k) {
        const compiler::ModuleRecord& record = x.compiled.modules[static_cast<std::size_t>(k)];
        fmt::putText(header, k == compiler::kMainModule ? std::string(kMainModuleName) : record.name);
        compiler::TableSet spare;
        layout_.moduleBase[static_cast<std::size_t>(k)] = quadLines.size();
        describeModule(header, tablesOf(x, k, spare), quadLines);
    }
    layout_.moduleBase[static_cast<std::size_t>(x.compiled.moduleCount) + 1] = quadLines.size();
    const int maxLine = quadLines.empty() ? 0 : *std::max_element(quadLines.begin(), quadLines.end());
    layout_.lineMapBytes = static_cast<std::size_t>(maxLine) / 8 + 1;
    layout_.heapBytes = x.heap.size();
    // Two encoders keep up with any run; a machine of few processors has
    // no room for the second.
    if (encoders == 0) encoders = std::thread::hardware_concurrency() >= 4 ? 2 : 1;
    encoderCount_ = std::min<std::uint32_t>(encoders, kMaxEncoders);
    ringChunks_ = ringChunksFor(encoderCount_);

    std::string bytes(fmt::kMagic, sizeof fmt::kMagic);
    fmt::putPlain(bytes, static_cast<std::uint32_t>(header.size()));
    bytes += header;
    fmt::putPlain(bytes, fmt::hashBytes(header.data(), header.size()));
    write(bytes);
    failed_ = writeFailed_;
    if (failed_) return false;
    heap_ = &x.heap;
    trace_ = &x.traceFile;
    results_ = &x.results;
    stream_.attach(chunk_.bytes);
    x.heap.logWritesTo(&stream_);
    stepCheck_ = &x.stepCheck;
    stepLimit_ = x.stepLimit;
    *stepCheck_ = 0;  // the first step starts a chunk
    x.traceFile.zeroOnFlush(stepCheck_);
    x.results.zeroOnOutput(stepCheck_);
    return true;
}

// ---- The run's side ----

// A chunk's first or last step, or the first step after the results or
// the trace's buffer moved: a head in full.
void RunRecorder::beginStepSlowly(std::uint64_t step, std::uint32_t stepHead, Address zdd) {
    const std::uint32_t module = item::moduleOf(stepHead), quadruple = item::quadrupleOf(stepHead);
    const std::uint64_t traceAt = trace_->bytesWritten();
    const item::WideHead s{module, quadruple, traceAt, traceAt - trace_->bufferedBytes(),
                           zdd, results_->bytesWritten(), item::lowHalfOf(trace_->buffer())};
    syncChunk(step);
    if (chunk_.steps == kChunkSteps || chunk_.steps == 0) nextChunk(s);
    noteLastStep(module, quadruple, zdd);
    ++steps_;
    ++chunk_.steps;
    stream_.moveTo(putWideHead(stream_.room(item::kHeadBytesAtMost), s));
    // The chunk's last step comes this way too, to be noted.
    *stepCheck_ = std::min(stepLimit_, step + (kChunkSteps - chunk_.steps));
    open_ = true;
}

// The chunk's counts, `stepsBegun` steps begun so far: the fast way does
// not count them.
void RunRecorder::syncChunk(std::uint64_t stepsBegun) {
    if (!open_) return;
    chunk_.steps = static_cast<std::uint32_t>(stepsBegun - (chunk_.firstStep - 1));
    steps_ = stepsBegun;
}

// The chunk gets its items, whole, for an encoder.
void RunRecorder::takeItems() {
    chunk_.used = stream_.sendAll();
    chunk_.clearedBytes = stream_.clearedBytes();
}

// The chunk is full (its ends are where this step starts), or none is
// being filled.
void RunRecorder::nextChunk(const item::WideHead& s) {
    if (steps_ == 0) stream_.attach(chunk_.bytes);  // the constants and the main zdd: in the first checkpoint
    if (chunk_.steps == kChunkSteps) {
        closeChunk(s.traceAt, s.resultsAt, false);
        handOver();
        tellFailure();
    }
    if (chunk_.steps == 0) startChunk();
}

void RunRecorder::startChunk() {
    chunk_.firstStep = steps_ + 1;
    chunk_.startsBlock = blockSteps_ == 0;
    chunk_.endsBlock = false;
    chunk_.snapshot.clear();
    chunk_.moduleBefore = lastStep_.module;
    chunk_.quadrupleBefore = lastStep_.quadruple;
    chunk_.zddBefore = lastStep_.zdd;
    if (chunk_.startsBlock && chunk_.firstStep >= nextCheckpoint_) {
        const std::size_t used = heap_->usedBytes();
        chunk_.snapshot.assign(reinterpret_cast<const char*>(heap_->arena()), used);
        nextCheckpoint_ = chunk_.firstStep + (used <= fmt::kSmallHeap ? fmt::kCheckpointSteps : fmt::kLargeCheckpointSteps);
    }
}

// `last`: the run's last chunk, which ends its block however short.
void RunRecorder::closeChunk(std::uint64_t traceEnd, std::uint64_t resultsEnd, bool last) {
    chunk_.traceEnd = traceEnd;
    chunk_.resultsEnd = resultsEnd;
    chunk_.endsBlock = last || blockSteps_ + chunk_.steps == fmt::kBlockSteps;
}

// The chunk goes into its slot, the run taking the storage of the chunk
// the slot held before; the run waits only when that one is not encoded
// yet. Each encoder starts with its first chunk: a short run never pays
// for the ones it does not need.
void RunRecorder::handOver() {
    const std::uint64_t n = chunksHanded_;
    const std::uint32_t e = encoderOf(n);
    if (!encoders_[e].thread.joinable()) {
        if (n == 0) prepareRing();
        encoders_[e].thread = std::thread([this, e] { encoderLoop(e); });
    }
    Slot& slot = ring_[n % ringChunks_];
    const auto use = static_cast<std::uint32_t>(n / ringChunks_);
    for (std::uint32_t done = slot.uses.load(std::memory_order_acquire); done != use;
         done = slot.uses.load(std::memory_order_acquire))
        waitWhile(slot.uses, done);
    blockSteps_ = chunk_.endsBlock ? 0 : blockSteps_ + chunk_.steps;
    takeItems();
    std::swap(slot.chunk, chunk_);
    chunksHanded_ = n + 1;
    publishStream();
    handed_.store(n + 1, std::memory_order_release);
    encoders_[e].rings.fetch_add(1, std::memory_order_release);
    encoders_[e].rings.notify_one();
    noteFailure();
    chunk_.steps = 0;
    open_ = false;
    stream_.attach(chunk_.bytes);
}

// The ring's storage, made when the first chunk is handed over (a run of
// less than a chunk needs none), its pages then faulted in by the first
// encoder (faultInStorage): the first touch of a page costs a virtual
// machine some microseconds, which the run would pay for every page of
// every chunk the first time round.
void RunRecorder::prepareRing() {
    storageToFault_.clear();
    for (std::uint32_t n = 0; n < ringChunks_; ++n) {
        ChunkBytes& storage = ring_[n].chunk.bytes;
        WriteStream::prepare(storage);
        storageToFault_.push_back({storage.data(), storage.size()});
    }
}

// Every chunk handed over is encoded first.
void RunRecorder::stopEncoders() {
    askEncodersToStop();
    for (Doorbell& encoder : encoders_)
        if (encoder.thread.joinable()) encoder.thread.join();
    noteFailure();
}

// No chunk comes after those handed over: each encoder ends once it has
// encoded its own.
void RunRecorder::askEncodersToStop() {
    if (stopped_.exchange(true, std::memory_order_acq_rel)) return;
    for (Doorbell& encoder : encoders_) {
        if (!encoder.thread.joinable()) continue;
        encoder.rings.fetch_add(1, std::memory_order_release);
        cutNaps(encoder.rings);
    }
}

void RunRecorder::noteFailure() {
    if (failed_ || !writeFailed_.load(std::memory_order_acquire)) return;
    failed_ = true;
    failure_ = writeFailure_;
}

// The last chunk goes to its encoder at once, when the run has encoders,
// and they are asked to stop: its block is encoded and written, and they
// wake and end, while the trace's last bytes go to the disk, not after
// (waking a thread that sleeps takes a virtual machine some hundreds of
// microseconds).
void RunRecorder::endRun(Execution& x) {
    if (heap_ == nullptr || ended_) return;
    heap_->logWritesTo(nullptr);
    x.traceFile.zeroOnFlush(nullptr);
    x.results.zeroOnOutput(nullptr);
    *stepCheck_ = stepLimit_;
    syncChunk(x.steps);
    if (open_) closeChunk(x.traceFile.bytesWritten(), x.results.bytesWritten(), true);
    ended_ = true;
    if (chunksHanded_ == 0) return;
    if (chunk_.steps != 0) handOver();
    askEncodersToStop();
}

void RunRecorder::finish(Execution& x) {
    if (heap_ == nullptr) return;
    endRun(x);
    if (chunksHanded_ == 0) {
        // A run of less than a chunk: its one block is encoded here.
        if (chunk_.steps != 0) {
            takeItems();
            BlockEncoder encoder(layout_);
            if (encoder.encode(chunk_)) write(encoder.block());
        }
    } else {
        stopEncoders();
    }
    failed_ = writeFailed_;
    failure_ = writeFailure_;
    fmt::EndMark end;
    end.steps = steps_;
    end.traceBytes = fileSize(kTraceFile);
    end.resultsBytes = fileSize(kResultsFile);
    end.checksum = fmt::hashBytes(&end, offsetof(fmt::EndMark, checksum));
    std::string bytes;
    fmt::putPlain(bytes, end);
    write(bytes);
    heap_ = nullptr;
    if (!writeFailed_) {
        try {
            file_.close();
        } catch (const OutputFailure& failure) {
            writeFailed_ = true;
            writeFailure_ = failure;
        }
    }
    failed_ = writeFailed_;
    failure_ = writeFailure_;
    tellFailure();
}

void RunRecorder::tellFailure() {
    if (!failed_ || told_ || failure_.path.empty()) return;
    told_ = true;
    throw failure_;
}

// ---- The encoders' side ----

void RunRecorder::encoderLoop(std::uint32_t e) {
    // Naps end when asked, not up to the kernel's usual 50 µs later.
    ::prctl(PR_SET_TIMERSLACK, 10000UL, 0UL, 0UL, 0UL);
    if (e == 0) faultInStorage();
    BlockEncoder encoder(layout_);
    for (std::uint64_t block = e;; block += encoderCount_) {
        for (std::uint64_t n = block * kChunksPerBlock;; ++n) {
            if (!waitForChunk(e, n)) return;
            const bool ends = encoder.encode(ring_[n % ringChunks_].chunk);
            release(n);
            if (!ends) continue;
            writeBlock(block, encoder.block());
            break;
        }
    }
}

// Asks the kernel for the pages of the ring's storage as prepareRing made
// it, without writing them: the run may be filling some already (or have
// let one go, which the allocator still holds). Where the kernel cannot,
// the run faults them in itself, as it would anyway.
void RunRecorder::faultInStorage() const {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    for (const auto& [at, bytes] : storageToFault_) {
        const auto start = reinterpret_cast<std::uintptr_t>(at);
        const std::uintptr_t first = (start + page - 1) & ~(page - 1), end = (start + bytes) & ~(page - 1);
        if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
    }
#endif
}

bool RunRecorder::waitForChunk(std::uint32_t e, std::uint64_t n) {
    for (;;) {
        const std::uint32_t rings = encoders_[e].rings.load(std::memory_order_acquire);
        if (handed_.load(std::memory_order_acquire) > n) return true;
        if (stopped_.load(std::memory_order_acquire)) return false;
        napWhile(encoders_[e].rings, rings);
    }
}

void RunRecorder::release(std::uint64_t n) {
    Slot& slot = ring_[n % ringChunks_];
    slot.uses.store(static_cast<std::uint32_t>(n / ringChunks_ + 1), std::memory_order_release);
    slot.uses.notify_one();
}

// Blocks are written in their order: a block waits for the one before,
// which its encoder has all the chunks of (they were handed over first).
void RunRecorder::writeBlock(std::uint64_t block, std::string_view bytes) {
    const auto turn = static_cast<std::uint32_t>(block);
    for (std::uint32_t written = blocksWritten_.load(std::memory_order_acquire); written != turn;
         written = blocksWritten_.load(std::memory_order_acquire))
        napWhile(blocksWritten_, written);
    write(bytes);
    blocksWritten_.store(turn + 1, std::memory_order_release);
    cutNaps(blocksWritten_);
}

void RunRecorder::write(std::string_view bytes) {
    if (writeFailed_) return;
    try {
        file_.append(bytes);
    } catch (const OutputFailure& failure) {
        writeFailure_ = failure;
        writeFailed_.store(true, std::memory_order_release);
    }
}

}  // namespace interp
