// Writing finte.klx: the header once, then the steps block by block, the
// run appending them raw chunk by chunk and the encoder thread encoding
// them and writing each block once whole.
#include "interp/run_record.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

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

// Waits while `a` holds `value`: a short spin first, as the other side
// usually moves on within microseconds and sleeping costs more than that.
void waitWhile(const std::atomic<std::uint32_t>& a, std::uint32_t value) {
    for (int i = 0; i < 4096; ++i) {
        if (a.load(std::memory_order_acquire) != value) return;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    while (a.load(std::memory_order_acquire) == value) a.wait(value, std::memory_order_acquire);
}

}  // namespace

RunRecorder::~RunRecorder() {
    if (encoder_.joinable()) stopEncoder();
}

bool RunRecorder::start(Execution& x, const std::string& sourcePath) {
    std::string source;
    if (!console::readWholeFile(sourcePath, source)) return false;
    if (!file_.create(kRecordFile)) return false;
    writeFailed_ = false;

    std::string header;
    fmt::putText(header, sourcePath);
    fmt::putNumber(header, source.size());
    fmt::putNumber(header, fmt::hashBytes(source.data(), source.size()));
    fmt::putNumber(header, x.heap.size());
    fmt::putNumber(header, x.memory.mainZdd);
    fmt::putNumber(header, static_cast<std::uint64_t>(x.compiled.moduleCount));
    moduleBase_.assign(static_cast<std::size_t>(x.compiled.moduleCount) + 2, 0);
    std::vector<int> quadLines;
    for (int k = 1; k <= x.compiled.moduleCount; ++k) {
        const compiler::ModuleRecord& record = x.compiled.modules[static_cast<std::size_t>(k)];
        fmt::putText(header, k == compiler::kMainModule ? std::string(kMainModuleName) : record.name);
        compiler::TableSet spare;
        moduleBase_[static_cast<std::size_t>(k)] = quadLines.size();
        describeModule(header, tablesOf(x, k, spare), quadLines);
    }
    moduleBase_[static_cast<std::size_t>(x.compiled.moduleCount) + 1] = quadLines.size();
    quads_.assign(quadLines.size() + 1, QuadState{});
    for (std::size_t q = 0; q < quadLines.size(); ++q) {
        quads_[q].lineByte = static_cast<std::uint32_t>(quadLines[q] / 8);
        quads_[q].lineBit = static_cast<std::uint8_t>(1u << (quadLines[q] % 8));
    }
    const int maxLine = quadLines.empty() ? 0 : *std::max_element(quadLines.begin(), quadLines.end());
    lineMapBytes_ = static_cast<std::size_t>(maxLine) / 8 + 1;
    shadow_.assign(x.heap.size() + kCopySlack, 0);
    ranges_.resize(64);

    std::string bytes(fmt::kMagic, sizeof fmt::kMagic);
    fmt::putPlain(bytes, static_cast<std::uint32_t>(header.size()));
    bytes += header;
    fmt::putPlain(bytes, fmt::hashBytes(header.data(), header.size()));
    write(bytes);
    failed_ = writeFailed_;
    if (failed_) return false;
    heap_ = &x.heap;
    arena_ = x.heap.arena();
    arenaBytes_ = x.heap.size();
    x.heap.logWritesTo(&log_);
    return true;
}

// ---- The run's side: a copy per step ----

// The first step, a full chunk, or no room for the step's worst case.
void RunRecorder::beginStepSlowly(const RawStep& s) {
    syncChunk();
    if (open_) endStep();
    openStep(s);
}

// The chunk's counts from the fast way's cursors.
void RunRecorder::syncChunk() {
    if (!open_) return;
    chunk_.steps = kChunkSteps - stepsLeft_;
    chunk_.used = static_cast<std::size_t>(out_ - chunk_.bytes.data());
    steps_ = chunk_.firstStep - 1 + chunk_.steps;
}

void RunRecorder::makeRoom(std::size_t bytes) {
    const std::size_t used = static_cast<std::size_t>(out_ - chunk_.bytes.data());
    const std::size_t stepAt = static_cast<std::size_t>(stepAt_ - chunk_.bytes.data());
    if (used + bytes + kCopySlack > chunk_.bytes.size()) chunk_.bytes.resize(2 * (used + bytes + kCopySlack));
    char* const base = chunk_.bytes.data();
    out_ = base + used;
    stepAt_ = base + stepAt;
    limit_ = base + chunk_.bytes.size() - kCopySlack;
}

void RunRecorder::openStep(const RawStep& s) {
    if (chunk_.steps == kChunkSteps || chunk_.steps == 0) nextChunk(s);
    ++steps_;
    ++chunk_.steps;
    makeRoom(sizeof s);
    std::memcpy(out_, &s, sizeof s);
    stepAt_ = out_;
    out_ += sizeof s;
    chunk_.used = static_cast<std::size_t>(out_ - chunk_.bytes.data());
    stepsLeft_ = kChunkSteps - chunk_.steps;
    open_ = true;
}

void RunRecorder::endStep() {
    makeRoom(log_.size() * sizeof(WriteLog::Range) + log_.totalBytes());
    char* out = out_;
    for (const WriteLog::Range& r : log_) {
        std::memcpy(out, &r, sizeof r);
        copyBytes(out + sizeof r, arena_ + r.at, r.bytes);
        out += sizeof r + r.bytes;
    }
    const auto writes = static_cast<std::uint32_t>(log_.size());
    std::memcpy(stepAt_ + offsetof(RawStep, writes), &writes, sizeof writes);
    out_ = out;
    chunk_.used = static_cast<std::size_t>(out - chunk_.bytes.data());
    log_.clear();
    open_ = false;
    stepsLeft_ = 0;
}

// The chunk is full (its ends are where this step starts), or none is
// being filled.
void RunRecorder::nextChunk(const RawStep& s) {
    if (steps_ == 0) log_.clear();  // the constants and the main zdd: in the first checkpoint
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
    chunk_.stop = false;
    chunk_.snapshot.clear();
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

// The chunk goes into the ring, the run taking the storage of the one the
// encoder took longest ago; the run waits only when the ring is full.
void RunRecorder::handOver() {
    // Started with the first full chunk: a short run never pays for it.
    if (!encoder_.joinable()) encoder_ = std::thread([this] { encoderLoop(); });
    const std::uint32_t n = handed_.load(std::memory_order_relaxed);
    for (std::uint32_t taken = taken_.load(std::memory_order_acquire); n - taken == kRingChunks;
         taken = taken_.load(std::memory_order_acquire))
        waitWhile(taken_, taken);
    blockSteps_ = chunk_.endsBlock ? 0 : blockSteps_ + chunk_.steps;
    std::swap(ring_[n % kRingChunks], chunk_);
    handed_.store(n + 1, std::memory_order_release);
    handed_.notify_one();
    noteFailure();
    chunk_.used = 0;
    chunk_.steps = 0;
    out_ = stepAt_ = chunk_.bytes.data();
    limit_ = out_;
}

// After every chunk taken: the encoder's own is in an empty chunk.
void RunRecorder::stopEncoder() {
    chunk_.steps = 0;
    chunk_.stop = true;
    chunk_.endsBlock = false;
    handOver();
    encoder_.join();
    noteFailure();
}

void RunRecorder::noteFailure() {
    if (failed_ || !writeFailed_.load(std::memory_order_acquire)) return;
    failed_ = true;
    failure_ = writeFailure_;
}

void RunRecorder::endRun(Execution& x) {
    if (heap_ == nullptr || ended_) return;
    heap_->logWritesTo(nullptr);
    syncChunk();
    if (open_) {
        endStep();
        closeChunk(x.traceFile.bytesWritten(), x.results.bytesWritten(), true);
    }
    ended_ = true;
}

void RunRecorder::finish(Execution& x) {
    if (heap_ == nullptr) return;
    endRun(x);
    if (!encoder_.joinable()) {
        // A run of less than a chunk: its one block is encoded here.
        if (chunk_.steps != 0) encodeChunk(chunk_);
    } else {
        if (chunk_.steps != 0) handOver();
        stopEncoder();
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

// ---- The encoder's side ----

void RunRecorder::encoderLoop() {
    for (std::uint32_t n = 0;; ++n) {
        waitWhile(handed_, n);
        const RawChunk& chunk = ring_[n % kRingChunks];
        if (chunk.stop) return;
        encodeChunk(chunk);
        taken_.store(n + 1, std::memory_order_release);
        taken_.notify_one();
    }
}

// The quadruple's entry in quads_ and the end of its module's entries;
// the last entry (and an empty module) for one outside the tables.
std::size_t RunRecorder::quadIndex(std::uint32_t module, std::uint32_t quad, std::size_t& moduleEnd) const {
    const std::size_t unknown = quads_.size() - 1;
    moduleEnd = 0;
    if (module < 1 || std::size_t{module} + 1 >= moduleBase_.size()) return unknown;
    const std::size_t at = moduleBase_[module] + quad - 1;
    if (quad < 1 || at >= moduleBase_[std::size_t{module} + 1]) return unknown;
    moduleEnd = moduleBase_[std::size_t{module} + 1];
    return at;
}

// The block is laid out as it is written, in one buffer: its head, its
// line and write maps, its snapshot, its steps, a chunk's after another.
void RunRecorder::encodeChunk(const RawChunk& raw) {
    if (raw.startsBlock) beginBlock(raw);
    // A step's fixed fields encode in less than 64 bytes, a range in less
    // than thrice its raw bytes; joined ranges are fewer and shorter.
    const std::size_t worst = encodedUsed_ + 64 * std::size_t{raw.steps} + 3 * raw.used + kCopySlack;
    if (encoded_.size() < worst) encoded_.resize(std::max(worst, 2 * encoded_.size()));
    char* const base = encoded_.data();
    auto* const maps = reinterpret_cast<std::uint8_t*>(base + sizeof(fmt::BlockHead));
    const char* const end = encodeSteps(raw, base + encodedUsed_, maps, maps + lineMapBytes_);
    encodedUsed_ = static_cast<std::size_t>(end - base);
    head_.stepCount += raw.steps;
    if (raw.endsBlock) endBlock();
}

void RunRecorder::beginBlock(const RawChunk& raw) {
    const std::size_t writeMapAt = sizeof(fmt::BlockHead) + lineMapBytes_;
    const std::size_t snapshotAt = writeMapAt + fmt::kWriteMapBytes;
    const std::size_t stepsAt = snapshotAt + raw.snapshot.size();
    if (encoded_.size() < stepsAt + kCopySlack) encoded_.resize(stepsAt + kCopySlack);
    char* const base = encoded_.data();
    std::memset(base + sizeof(fmt::BlockHead), 0, snapshotAt - sizeof(fmt::BlockHead));
    if (!raw.snapshot.empty()) std::memcpy(base + snapshotAt, raw.snapshot.data(), raw.snapshot.size());
    encodedUsed_ = stepsAt;
    lastWrite_ = 0;
    for (QuadState& q : quads_) {
        q.traceLength = ~std::uint32_t{0};
        q.writes.count = 0xff;
    }

    head_ = fmt::BlockHead{};
    head_.firstStep = raw.firstStep;
    head_.stepCount = 0;
    head_.module = static_cast<std::uint32_t>(lastModule_);
    head_.quadruple = static_cast<std::uint32_t>(lastQuad_);
    head_.zdd = lastZdd_;
    RawStep first{};
    std::memcpy(&first, raw.bytes.data(), sizeof first);
    head_.traceStart = first.traceAt;
    head_.resultsStart = first.resultsAt;
    head_.lineMapBytes = static_cast<std::uint32_t>(lineMapBytes_);
    head_.snapshotBytes = static_cast<std::uint32_t>(raw.snapshot.size());
}

void RunRecorder::endBlock() {
    char* const base = encoded_.data();
    head_.totalBytes = static_cast<std::uint32_t>(encodedUsed_);
    head_.checksum = fmt::hashBytes(base + sizeof head_, head_.totalBytes - sizeof head_);
    std::memcpy(base, &head_, sizeof head_);
    write(std::string_view(base, head_.totalBytes));
}

// The steps in as few bytes as the common cases allow: a quadruple that
// follows the one before, with the trace length and the ranges it had the
// last time it ran, is its flag byte and the bytes it wrote. A step's
// trace length and output are where the next step starts (the block's
// ends after its last step).
char* RunRecorder::encodeSteps(const RawChunk& raw, char* out, std::uint8_t* lineMap, std::uint8_t* writeMap) {
    const std::size_t unknown = quads_.size() - 1;
    const std::size_t heapBytes = shadow_.size() - kCopySlack;
    std::uint32_t lastModule = static_cast<std::uint32_t>(lastModule_), lastQuad = static_cast<std::uint32_t>(lastQuad_);
    Address lastZdd = lastZdd_, lastWrite = lastWrite_;
    std::size_t index = unknown, moduleEnd = 0;
    const char* at = raw.bytes.data();
    RawStep s{};
    std::memcpy(&s, at, sizeof s);
    at += sizeof s;
    for (std::uint32_t i = 0; i < raw.steps; ++i) {
        // The step's ranges: a lone one read where the run put it, more
        // made one where they meet, their bytes then read from the shadow.
        WriteLog::Range lone{};
        const WriteLog::Range* ranges = &lone;
        std::size_t writes = 0;
        const std::uint8_t* bytesBase = nullptr;
        Address baseAt = 0;
        if (s.writes == 1) [[likely]] {
            std::memcpy(&lone, at, sizeof lone);
            bytesBase = reinterpret_cast<const std::uint8_t*>(at + sizeof lone);
            baseAt = lone.at;
            at += sizeof lone + lone.bytes;
            writes = lone.bytes != 0 && std::size_t{lone.at} + lone.bytes <= heapBytes ? 1 : 0;
        } else if (s.writes != 0) {
            at = gatherRanges(s.writes, at);
            ranges = ranges_.data();
            writes = rangeCount_;
            bytesBase = shadow_.data();
        }
        RawStep next{};
        std::uint64_t traceEnd = raw.traceEnd, resultsEnd = raw.resultsEnd;
        if (i + 1 < raw.steps) {
            std::memcpy(&next, at, sizeof next);
            at += sizeof next;
            traceEnd = next.traceAt;
            resultsEnd = next.resultsAt;
        }

        char* const start = out++;
        std::uint8_t flags = 0;
        if (s.module != lastModule || s.zdd != lastZdd) {
            flags = fmt::kEnter;
            out = fmt::putNumberAt(out, s.module);
            out = fmt::putNumberAt(out, s.zdd);
            out = fmt::putNumberAt(out, s.quadruple);
            index = quadIndex(s.module, s.quadruple, moduleEnd);
        } else if (s.quadruple != lastQuad + 1) {
            flags = fmt::kJump;
            out = fmt::putNumberAt(out, s.quadruple);
            index = quadIndex(s.module, s.quadruple, moduleEnd);
        } else if (index + 1 < moduleEnd) [[likely]] {
            ++index;
        } else {
            index = quadIndex(s.module, s.quadruple, moduleEnd);
        }
        QuadState& q = quads_[index];
        const std::uint64_t output = resultsEnd - s.resultsAt;
        if (output != 0) {
            flags |= fmt::kOutput;
            out = fmt::putNumberAt(out, output);
        }
        const std::uint64_t length = traceEnd - s.traceAt;
        if (q.traceLength != length) {
            flags |= fmt::kTraceLength;
            out = fmt::putNumberAt(out, length);
            q.traceLength = static_cast<std::uint32_t>(std::min<std::uint64_t>(length, 0xffffffffu));
        }
        bool same = q.writes.count == writes;
        for (std::size_t w = 0; same && w < writes; ++w)
            same = q.writes.at[w] == ranges[w].at - s.zdd && q.writes.bytes[w] == ranges[w].bytes;
        if (same) {
            flags |= fmt::kSameWrites;
            for (std::size_t w = 0; w < writes; ++w) {
                copyBytes(out, bytesBase + (ranges[w].at - baseAt), ranges[w].bytes);
                out += ranges[w].bytes;
            }
            if (writes != 0) lastWrite = ranges[writes - 1].at;
        } else {
            flags |= static_cast<std::uint8_t>(std::min<std::size_t>(writes, 3));
            if (writes >= 3) out = fmt::putNumberAt(out, writes);
            for (std::size_t w = 0; w < writes; ++w) {
                const WriteLog::Range& r = ranges[w];
                const std::uint32_t code = r.bytes == 2 ? fmt::kLength2 : r.bytes == 4 ? fmt::kLength4
                                         : r.bytes == 1 ? fmt::kLength1 : fmt::kLengthFollows;
                const std::int64_t delta = static_cast<std::int64_t>(r.at) - static_cast<std::int64_t>(lastWrite);
                out = fmt::putNumberAt(out, fmt::zigzag(delta) << 2 | code);
                if (code == fmt::kLengthFollows) out = fmt::putNumberAt(out, r.bytes);
                copyBytes(out, bytesBase + (r.at - baseAt), r.bytes);
                out += r.bytes;
                lastWrite = r.at;
            }
            q.writes.count = writes <= fmt::kRepeatedWrites ? static_cast<std::uint8_t>(writes) : 0xff;
            for (std::size_t w = 0; w < writes && w < fmt::kRepeatedWrites; ++w) {
                q.writes.at[w] = ranges[w].at - s.zdd;
                q.writes.bytes[w] = ranges[w].bytes;
            }
        }
        for (std::size_t w = 0; w < writes; ++w) {
            std::uint32_t word = ranges[w].at / kWordSize;
            const std::uint32_t lastWord = (ranges[w].at + ranges[w].bytes - 1) / kWordSize;
            do {
                const std::uint32_t bit = fmt::writeMapBit(word);
                writeMap[bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
            } while (++word <= lastWord);
        }
        *start = static_cast<char>(flags);
        lineMap[q.lineByte] |= q.lineBit;
        if (index == unknown) [[unlikely]]
            q = QuadState{};
        lastModule = s.module;
        lastQuad = s.quadruple;
        lastZdd = s.zdd;
        s = next;
    }
    lastModule_ = static_cast<int>(lastModule);
    lastQuad_ = static_cast<int>(lastQuad);
    lastZdd_ = lastZdd;
    lastWrite_ = lastWrite;
    return out;
}

// The step's ranges into ranges_, their bytes into the shadow heap (all
// are final bytes, so ranges may be joined and read back from there);
// returns the end of the step's raw bytes. A range over or next to one of
// the last few is made one with it: a block's zero fill and the words then
// stored in it, a value and its length. Ends stay below 2^32: ranges are
// in the heap.
const char* RunRecorder::gatherRanges(std::uint32_t writes, const char* p) {
    constexpr std::size_t kLookBack = 4;
    if (ranges_.size() < writes) ranges_.resize(writes);
    WriteLog::Range* const ranges = ranges_.data();
    std::uint8_t* const shadow = shadow_.data();
    const std::size_t heapBytes = shadow_.size() - kCopySlack;
    std::size_t count = 0;
    for (std::uint32_t i = 0; i < writes; ++i) {
        WriteLog::Range r;
        std::memcpy(&r, p, sizeof r);
        const char* bytes = p + sizeof r;
        p = bytes + r.bytes;
        if (r.bytes == 0 || static_cast<std::size_t>(r.at) + r.bytes > heapBytes) [[unlikely]]
            continue;
        copyExactly(shadow + r.at, bytes, r.bytes);
        const std::uint32_t rEnd = r.at + r.bytes;
        std::size_t j = count;
        const std::size_t from = count > kLookBack ? count - kLookBack : 0;
        while (j > from) {
            WriteLog::Range& m = ranges[--j];
            const std::uint32_t mEnd = m.at + m.bytes;
            if (r.at <= mEnd && m.at <= rEnd) {
                const Address low = std::min(m.at, r.at);
                m = {low, std::max(mEnd, rEnd) - low};
                j = ~std::size_t{0};
                break;
            }
        }
        if (j != ~std::size_t{0}) ranges[count++] = r;
    }
    rangeCount_ = count;
    return p;
}

void RunRecorder::write(std::string_view bytes) {
    if (writeFailed_) return;
    try {
        file_.raw(bytes);
    } catch (const OutputFailure& failure) {
        writeFailure_ = failure;
        writeFailed_.store(true, std::memory_order_release);
    }
}

}  // namespace interp
