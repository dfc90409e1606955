// Writing finte.klx: the header once, then the steps block by block.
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

bool RunRecorder::start(Execution& x, const std::string& sourcePath) {
    std::string source;
    if (!console::readWholeFile(sourcePath, source)) return false;
    if (!file_.create(kRecordFile)) return false;
    failed_ = false;
    heap_ = &x.heap;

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

    std::string bytes(fmt::kMagic, sizeof fmt::kMagic);
    fmt::putPlain(bytes, static_cast<std::uint32_t>(header.size()));
    bytes += header;
    fmt::putPlain(bytes, fmt::hashBytes(header.data(), header.size()));
    write(bytes);
    x.heap.logWritesTo(&log_);
    return !failed_;
}

std::size_t RunRecorder::quadIndex(int module, int quad) const {
    if (module < 1 || static_cast<std::size_t>(module) + 1 >= moduleBase_.size()) return quadLines_.size();
    const std::size_t at = moduleBase_[static_cast<std::size_t>(module)] + static_cast<std::size_t>(quad - 1);
    return quad >= 1 && at < moduleBase_[static_cast<std::size_t>(module) + 1] ? at : quadLines_.size();
}

void RunRecorder::openStep(Execution& x) {
    if (steps_ == 0) log_.clear();  // the constants and the main zdd: in the first checkpoint
    if (blockSteps_ == fmt::kBlockSteps) {
        endBlock();
        tellFailure();
    }
    if (blockSteps_ == 0) startBlock(x);
    ++steps_;
    ++blockSteps_;
    if (x.currentModule != module_ || x.counter != quad_ + 1) index_ = quadIndex(x.currentModule, x.counter);
    else if (index_ != quadLines_.size()) ++index_;
    module_ = x.currentModule;
    quad_ = x.counter;
    if (index_ != quadLines_.size() && index_ >= moduleBase_[static_cast<std::size_t>(module_) + 1]) index_ = quadLines_.size();
    zdd_ = x.memory.currentZdd;
    traceAt_ = x.traceFile.bytesWritten();
    resultsAt_ = x.results.bytesWritten();
}

// The step in as few bytes as the common cases allow: a quadruple that
// follows the one before, with the trace length and the ranges it had the
// last time it ran, is its flag byte and the bytes it wrote.
void RunRecorder::endStep(Execution& x) {
    const WriteLog& ranges = log_;
    std::size_t room = 1 + 6 * fmt::kMaxNumberBytes;
    const std::size_t writes = ranges.size();
    for (std::size_t i = 0; i < writes; ++i) room += ranges[i].bytes + 2 * fmt::kMaxNumberBytes;
    char* const start = stepRoom(room);
    char* out = start + 1;
    std::uint8_t flags = 0;
    const bool known = index_ != quadLines_.size();
    if (module_ != lastModule_ || zdd_ != lastZdd_) {
        flags |= fmt::kEnter;
        out = fmt::putNumberAt(out, static_cast<std::uint64_t>(module_));
        out = fmt::putNumberAt(out, zdd_);
        out = fmt::putNumberAt(out, static_cast<std::uint64_t>(quad_));
    } else if (quad_ != lastQuad_ + 1) {
        flags |= fmt::kJump;
        out = fmt::putNumberAt(out, static_cast<std::uint64_t>(quad_));
    }
    const std::uint64_t output = x.results.bytesWritten() - resultsAt_;
    if (output != 0) {
        flags |= fmt::kOutput;
        out = fmt::putNumberAt(out, output);
    }
    const std::uint64_t length = x.traceFile.bytesWritten() - traceAt_;
    if (!known || lastLength_[index_] != length) {
        flags |= fmt::kTraceLength;
        out = fmt::putNumberAt(out, length);
        if (known) lastLength_[index_] = static_cast<std::uint32_t>(std::min<std::uint64_t>(length, 0xffffffffu));
    }
    const std::uint8_t* arena = heap_->arena();
    bool same = known && lastWrites_[index_].count == writes;
    for (std::size_t i = 0; same && i < writes; ++i)
        same = lastWrites_[index_].at[i] == ranges[i].at && lastWrites_[index_].bytes[i] == ranges[i].bytes;
    if (same) {
        flags |= fmt::kSameWrites;
        for (std::size_t i = 0; i < writes; ++i) {
            std::memcpy(out, arena + ranges[i].at, ranges[i].bytes);
            out += ranges[i].bytes;
        }
        if (writes != 0) lastWrite_ = ranges.back().at;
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
            std::memcpy(out, arena + r.at, r.bytes);
            out += r.bytes;
            lastWrite_ = r.at;
        }
        if (known) {
            fmt::RepeatedWrites& last = lastWrites_[index_];
            last.count = writes <= fmt::kRepeatedWrites ? static_cast<std::uint8_t>(writes) : 0xff;
            for (std::size_t i = 0; i < writes && i < fmt::kRepeatedWrites; ++i) {
                last.at[i] = ranges[i].at;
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
    log_.clear();
    if (known) noteLine(quadLines_[index_]);
    lastModule_ = module_;
    lastQuad_ = quad_;
    lastZdd_ = zdd_;
}

void RunRecorder::noteLine(int line) {
    const std::size_t at = static_cast<std::size_t>(line) / 8;
    if (at < lineMap_.size()) lineMap_[at] |= static_cast<std::uint8_t>(1u << (line % 8));
}

void RunRecorder::startBlock(Execution& x) {
    blockFirst_ = steps_ + 1;
    blockTrace_ = x.traceFile.bytesWritten();
    blockResults_ = x.results.bytesWritten();
    blockModule_ = lastModule_;
    blockQuad_ = lastQuad_;
    blockZdd_ = lastZdd_;
    lastWrite_ = 0;
    std::fill(lastLength_.begin(), lastLength_.end(), 0xffffffffu);
    std::fill(lastWrites_.begin(), lastWrites_.end(), fmt::RepeatedWrites{});
    snapshot_.clear();
    if (blockFirst_ >= nextCheckpoint_) {
        const std::size_t used = heap_->usedBytes();
        snapshot_.assign(reinterpret_cast<const char*>(heap_->arena()), used);
        nextCheckpoint_ = blockFirst_ + (used <= fmt::kSmallHeap ? fmt::kCheckpointSteps : fmt::kLargeCheckpointSteps);
    }
}

void RunRecorder::endBlock() {
    if (blockSteps_ == 0) return;
    fmt::BlockHead head;
    head.firstStep = blockFirst_;
    head.stepCount = blockSteps_;
    head.lineMapBytes = static_cast<std::uint32_t>(lineMap_.size());
    head.traceStart = blockTrace_;
    head.resultsStart = blockResults_;
    head.module = static_cast<std::uint32_t>(blockModule_);
    head.quadruple = static_cast<std::uint32_t>(blockQuad_);
    head.zdd = blockZdd_;
    head.snapshotBytes = static_cast<std::uint32_t>(snapshot_.size());
    std::string body;
    body.reserve(lineMap_.size() + writeMap_.size() + snapshot_.size() + stepsUsed_);
    fmt::putBytes(body, lineMap_.data(), lineMap_.size());
    fmt::putBytes(body, writeMap_.data(), writeMap_.size());
    body += snapshot_;
    body.append(stepsBytes_.data(), stepsUsed_);
    head.totalBytes = static_cast<std::uint32_t>(sizeof head + body.size());
    head.checksum = fmt::hashBytes(body.data(), body.size());
    std::string bytes;
    fmt::putPlain(bytes, head);
    write(bytes);
    write(body);
    stepsUsed_ = 0;
    std::fill(lineMap_.begin(), lineMap_.end(), 0);
    std::fill(writeMap_.begin(), writeMap_.end(), 0);
    blockSteps_ = 0;
}

void RunRecorder::endRun(Execution& x) {
    if (heap_ == nullptr || ended_) return;
    heap_->logWritesTo(nullptr);
    if (steps_ != 0) endStep(x);
    ended_ = true;
}

void RunRecorder::finish(Execution& x) {
    if (heap_ == nullptr) return;
    endRun(x);
    endBlock();
    fmt::EndMark end;
    end.steps = steps_;
    end.traceBytes = fileSize(kTraceFile);
    end.resultsBytes = fileSize(kResultsFile);
    end.checksum = fmt::hashBytes(&end, offsetof(fmt::EndMark, checksum));
    std::string bytes;
    fmt::putPlain(bytes, end);
    write(bytes);
    heap_ = nullptr;
    if (!failed_) {
        try {
            file_.close();
        } catch (const OutputFailure& failure) {
            failed_ = true;
            failure_ = failure;
        }
    }
    tellFailure();
}

void RunRecorder::write(const std::string& bytes) {
    if (failed_) return;
    try {
        file_.raw(bytes);
    } catch (const OutputFailure& failure) {
        failed_ = true;
        failure_ = failure;
    }
}

void RunRecorder::tellFailure() {
    if (!failed_ || told_ || failure_.path.empty()) return;
    told_ = true;
    throw failure_;
}

}  // namespace interp
