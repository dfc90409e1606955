// Writing finte.klx: the header once, then the steps block by block, the
// run appending them raw and the encoder thread encoding and writing them.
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

}  // namespace

RunRecorder::~RunRecorder() {
    if (!encoder_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    encoder_.join();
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
    for (int k = 1; k <= x.compiled.moduleCount; ++k) {
        const compiler::ModuleRecord& record = x.compiled.modules[static_cast<std::size_t>(k)];
        fmt::putText(header, k == compiler::kMainModule ? std::string(kMainModuleName) : record.name);
        compiler::TableSet spare;
        moduleBase_[static_cast<std::size_t>(k)] = quadLines_.size();
        describeModule(header, tablesOf(x, k, spare), quadLines_);
    }
    moduleBase_[static_cast<std::size_t>(x.compiled.moduleCount) + 1] = quadLines_.size();
    lastLength_.assign(quadLines_.size(), 0);
    lastWrites_.assign(quadLines_.size(), fmt::RepeatedWrites{});
    const int maxLine = quadLines_.empty() ? 0 : *std::max_element(quadLines_.begin(), quadLines_.end());
    lineMap_.assign(static_cast<std::size_t>(maxLine) / 8 + 1, 0);
    writeMap_.assign(fmt::kWriteMapBytes, 0);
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
    encoder_ = std::thread([this] { encoderLoop(); });
    return true;
}

// ---- The run's side: a copy per step ----

// The block is full (its ends are where this step starts), or none is
// being filled.
void RunRecorder::nextBlock(const RawStep& s) {
    if (steps_ == 0) log_.clear();  // the constants and the main zdd: in the first checkpoint
    if (block_.steps == fmt::kBlockSteps) {
        closeBlock(s.traceAt, s.resultsAt);
        handOver();
        tellFailure();
    }
    if (block_.steps == 0) startBlock();
}

void RunRecorder::startBlock() {
    block_.firstStep = steps_ + 1;
    block_.snapshot.clear();
    if (block_.firstStep >= nextCheckpoint_) {
        const std::size_t used = heap_->usedBytes();
        block_.snapshot.assign(reinterpret_cast<const char*>(heap_->arena()), used);
        nextCheckpoint_ = block_.firstStep + (used <= fmt::kSmallHeap ? fmt::kCheckpointSteps : fmt::kLargeCheckpointSteps);
    }
}

void RunRecorder::closeBlock(std::uint64_t traceEnd, std::uint64_t resultsEnd) {
    block_.traceEnd = traceEnd;
    block_.resultsEnd = resultsEnd;
}

// The encoder takes the block when done with the one before; the run
// waits only when it fills blocks faster than they are encoded.
void RunRecorder::handOver() {
    waitForEncoder();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::swap(given_, block_);
        pending_ = true;
    }
    changed_.notify_all();
    block_.used = 0;
    block_.steps = 0;
}

void RunRecorder::waitForEncoder() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !pending_; });
    failed_ = writeFailed_;
    failure_ = writeFailure_;
}

void RunRecorder::endRun(Execution& x) {
    if (heap_ == nullptr || ended_) return;
    heap_->logWritesTo(nullptr);
    if (open_) {
        endStep();
        closeBlock(x.traceFile.bytesWritten(), x.results.bytesWritten());
    }
    ended_ = true;
}

void RunRecorder::finish(Execution& x) {
    if (heap_ == nullptr) return;
    endRun(x);
    if (block_.steps != 0) handOver();
    waitForEncoder();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    encoder_.join();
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
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;
        lock.unlock();
        encodeBlock(given_);
        lock.lock();
        pending_ = false;
        changed_.notify_all();
    }
}

std::size_t RunRecorder::quadIndex(int module, int quad) const {
    if (module < 1 || static_cast<std::size_t>(module) + 1 >= moduleBase_.size()) return quadLines_.size();
    const std::size_t at = moduleBase_[static_cast<std::size_t>(module)] + static_cast<std::size_t>(quad - 1);
    return quad >= 1 && at < moduleBase_[static_cast<std::size_t>(module) + 1] ? at : quadLines_.size();
}

// A step's trace length and output are where the next step starts (the
// block's ends after its last step).
void RunRecorder::encodeBlock(const RawBlock& raw) {
    fmt::BlockHead head;
    head.firstStep = raw.firstStep;
    head.stepCount = raw.steps;
    head.module = static_cast<std::uint32_t>(lastModule_);
    head.quadruple = static_cast<std::uint32_t>(lastQuad_);
    head.zdd = lastZdd_;
    lastWrite_ = 0;
    std::fill(lastLength_.begin(), lastLength_.end(), 0xffffffffu);
    std::fill(lastWrites_.begin(), lastWrites_.end(), fmt::RepeatedWrites{});
    stepsUsed_ = 0;
    const char* at = raw.bytes.data();
    RawStep s{};
    std::memcpy(&s, at, sizeof s);
    head.traceStart = s.traceAt;
    head.resultsStart = s.resultsAt;
    for (std::uint32_t i = 0; i < raw.steps; ++i) {
        const char* next = gatherRanges(s, at + sizeof s);
        RawStep following{};
        std::uint64_t traceEnd = raw.traceEnd, resultsEnd = raw.resultsEnd;
        if (i + 1 < raw.steps) {
            std::memcpy(&following, next, sizeof following);
            traceEnd = following.traceAt;
            resultsEnd = following.resultsAt;
        }
        encodeStep(s, traceEnd, resultsEnd);
        s = following;
        at = next;
    }
    head.lineMapBytes = static_cast<std::uint32_t>(lineMap_.size());
    head.snapshotBytes = static_cast<std::uint32_t>(raw.snapshot.size());
    std::string body;
    body.reserve(lineMap_.size() + writeMap_.size() + raw.snapshot.size() + stepsUsed_);
    fmt::putBytes(body, lineMap_.data(), lineMap_.size());
    fmt::putBytes(body, writeMap_.data(), writeMap_.size());
    body += raw.snapshot;
    body.append(stepsBytes_.data(), stepsUsed_);
    head.totalBytes = static_cast<std::uint32_t>(sizeof head + body.size());
    head.checksum = fmt::hashBytes(body.data(), body.size());
    std::string bytes;
    fmt::putPlain(bytes, head);
    write(bytes);
    write(body);
    std::fill(lineMap_.begin(), lineMap_.end(), 0);
    std::fill(writeMap_.begin(), writeMap_.end(), 0);
}

// The step's ranges into ranges_, their bytes into the shadow heap (all
// are final bytes, so ranges may be joined and read back from there);
// returns the end of the step's raw bytes.
const char* RunRecorder::gatherRanges(const RawStep& s, const char* p) {
    rangeCount_ = 0;
    rangedBytes_ = 0;
    const std::size_t heapBytes = shadow_.size() - kCopySlack;
    for (std::uint32_t i = 0; i < s.writes; ++i) {
        WriteLog::Range r;
        std::memcpy(&r, p, sizeof r);
        const char* bytes = p + sizeof r;
        p = bytes + r.bytes;
        if (r.bytes == 0 || static_cast<std::size_t>(r.at) + r.bytes > heapBytes) continue;
        copyExactly(shadow_.data() + r.at, bytes, r.bytes);
        rangedBytes_ += r.bytes;
        join(r);
    }
    return p;
}

// A range over or next to one of the last few is made one with it: a
// block's zero fill and the words then stored in it, a value and its
// length.
void RunRecorder::join(WriteLog::Range r) {
    constexpr std::size_t kLookBack = 4;
    const std::size_t from = rangeCount_ > kLookBack ? rangeCount_ - kLookBack : 0;
    for (std::size_t j = rangeCount_; j-- > from;) {
        WriteLog::Range& m = ranges_[j];
        const std::uint64_t mEnd = std::uint64_t{m.at} + m.bytes, rEnd = std::uint64_t{r.at} + r.bytes;
        if (r.at <= mEnd && m.at <= rEnd) {
            const Address low = std::min(m.at, r.at);
            m = {low, static_cast<std::uint32_t>(std::max(mEnd, rEnd) - low)};
            return;
        }
    }
    if (rangeCount_ == ranges_.size()) ranges_.resize(2 * rangeCount_);
    ranges_[rangeCount_++] = r;
}

// The quadruple after the step before's, most of the time.
std::size_t RunRecorder::stepIndex(int module, int quad) const {
    const std::size_t unknown = quadLines_.size();
    if (module == lastModule_ && quad == lastQuad_ + 1 && index_ != unknown &&
        index_ + 1 < moduleBase_[static_cast<std::size_t>(module) + 1])
        return index_ + 1;
    return quadIndex(module, quad);
}

// The step in as few bytes as the common cases allow: a quadruple that
// follows the one before, with the trace length and the ranges it had the
// last time it ran, is its flag byte and the bytes it wrote.
void RunRecorder::encodeStep(const RawStep& s, std::uint64_t traceEnd, std::uint64_t resultsEnd) {
    const int module = static_cast<int>(s.module), quad = static_cast<int>(s.quadruple);
    const Address zdd = s.zdd;
    index_ = stepIndex(module, quad);
    const std::size_t writes = rangeCount_;
    const WriteLog::Range* const ranges = ranges_.data();
    const std::size_t room = 1 + 6 * fmt::kMaxNumberBytes + rangedBytes_ + writes * 2 * fmt::kMaxNumberBytes + kCopySlack;
    if (stepsUsed_ + room > stepsBytes_.size()) stepsBytes_.resize(2 * (stepsUsed_ + room));
    char* const start = stepsBytes_.data() + stepsUsed_;
    char* out = start + 1;
    std::uint8_t flags = 0;
    const bool known = index_ != quadLines_.size();
    if (module != lastModule_ || zdd != lastZdd_) {
        flags |= fmt::kEnter;
        out = fmt::putNumberAt(out, static_cast<std::uint64_t>(module));
        out = fmt::putNumberAt(out, zdd);
        out = fmt::putNumberAt(out, static_cast<std::uint64_t>(quad));
    } else if (quad != lastQuad_ + 1) {
        flags |= fmt::kJump;
        out = fmt::putNumberAt(out, static_cast<std::uint64_t>(quad));
    }
    const std::uint64_t output = resultsEnd - s.resultsAt;
    if (output != 0) {
        flags |= fmt::kOutput;
        out = fmt::putNumberAt(out, output);
    }
    const std::uint64_t length = traceEnd - s.traceAt;
    if (!known || lastLength_[index_] != length) {
        flags |= fmt::kTraceLength;
        out = fmt::putNumberAt(out, length);
        if (known) lastLength_[index_] = static_cast<std::uint32_t>(std::min<std::uint64_t>(length, 0xffffffffu));
    }
    const std::uint8_t* shadow = shadow_.data();
    bool same = known && lastWrites_[index_].count == writes;
    for (std::size_t i = 0; same && i < writes; ++i)
        same = lastWrites_[index_].at[i] == ranges[i].at - zdd && lastWrites_[index_].bytes[i] == ranges[i].bytes;
    if (same) {
        flags |= fmt::kSameWrites;
        for (std::size_t i = 0; i < writes; ++i) {
            copyBytes(out, shadow + ranges[i].at, ranges[i].bytes);
            out += ranges[i].bytes;
        }
        if (writes != 0) lastWrite_ = ranges[writes - 1].at;
    } else {
        flags |= static_cast<std::uint8_t>(std::min<std::size_t>(writes, 3));
        if (writes >= 3) out = fmt::putNumberAt(out, writes);
        for (std::size_t i = 0; i < writes; ++i) {
            const WriteLog::Range& r = ranges[i];
            const std::uint32_t code = r.bytes == 2 ? fmt::kLength2 : r.bytes == 4 ? fmt::kLength4
                                     : r.bytes == 1 ? fmt::kLength1 : fmt::kLengthFollows;
            const std::int64_t delta = static_cast<std::int64_t>(r.at) - static_cast<std::int64_t>(lastWrite_);
            out = fmt::putNumberAt(out, fmt::zigzag(delta) << 2 | code);
            if (code == fmt::kLengthFollows) out = fmt::putNumberAt(out, r.bytes);
            copyBytes(out, shadow + r.at, r.bytes);
            out += r.bytes;
            lastWrite_ = r.at;
        }
        if (known) {
            fmt::RepeatedWrites& last = lastWrites_[index_];
            last.count = writes <= fmt::kRepeatedWrites ? static_cast<std::uint8_t>(writes) : 0xff;
            for (std::size_t i = 0; i < writes && i < fmt::kRepeatedWrites; ++i) {
                last.at[i] = ranges[i].at - zdd;
                last.bytes[i] = ranges[i].bytes;
            }
        }
    }
    for (std::size_t i = 0; i < writes; ++i) {
        const WriteLog::Range& r = ranges[i];
        const std::uint32_t lastWord = (r.at + r.bytes - 1) / kWordSize;
        for (std::uint32_t w = r.at / kWordSize; w <= lastWord; ++w) {
            const std::uint32_t bit = fmt::writeMapBit(w);
            writeMap_[bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
        }
    }
    *start = static_cast<char>(flags);
    stepsUsed_ = static_cast<std::size_t>(out - stepsBytes_.data());
    if (known) noteLine(quadLines_[index_]);
    lastModule_ = module;
    lastQuad_ = quad;
    lastZdd_ = zdd;
}

void RunRecorder::noteLine(int line) {
    const std::size_t at = static_cast<std::size_t>(line) / 8;
    if (at < lineMap_.size()) lineMap_[at] |= static_cast<std::uint8_t>(1u << (line % 8));
}

void RunRecorder::write(const std::string& bytes) {
    if (writeFailed_) return;
    try {
        file_.raw(bytes);
    } catch (const OutputFailure& failure) {
        writeFailed_ = true;
        writeFailure_ = failure;
    }
}

}  // namespace interp
