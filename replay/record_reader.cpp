// The record mapped, checked and decoded.
#include "replay/record_reader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace replay {

namespace fmt = format;

namespace {

// Upper limits on what a header may announce. They are tested before the counts drive loops or
// allocations, and kMaxLine also keeps a line number within int and the line map within 131073
// bytes.
constexpr std::size_t kMaxModules = 64;
constexpr std::size_t kMaxVariables = 4096;
constexpr std::size_t kMaxQuadruples = 1u << 16;
constexpr std::uint64_t kMaxLine = 1u << 20;
constexpr std::size_t kMaxHeap = 64 * 1024 * 1024;

}  // namespace

// The blocks and the writes handed out by Steps point into this mapping, so they must not be used
// once the reader is gone. An open that fails after mapping also leaves the unmapping to this
// place.
RecordReader::~RecordReader() {
    if (map_ != nullptr) ::munmap(map_, mapBytes_);
}

// Checks the file from the outside in: magic, header length, header checksum, header fields, then
// the blocks. With a 20-byte header, the header starts at byte 12, its checksum at 32 and the
// first block at 40. Missing means the file could not be opened; the later failures are Damaged.
// Call it once per reader, as modules_ and blocks_ are appended to.
RecordReader::OpenError RecordReader::open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return OpenError::Missing;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return OpenError::Damaged;
    }
    mapBytes_ = static_cast<std::size_t>(st.st_size);
    if (mapBytes_ < sizeof fmt::kMagic + 4) {
        ::close(fd);
        return OpenError::Damaged;
    }
    // The mapping stays valid without its descriptor, so fd is closed right after, whether or not
    // mmap succeeded.
    void* map = ::mmap(nullptr, mapBytes_, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED) return OpenError::Damaged;
    map_ = map;
    const auto* data = static_cast<const unsigned char*>(map_);
    if (std::memcmp(data, fmt::kMagic, sizeof fmt::kMagic) != 0) return OpenError::Damaged;
    std::uint32_t headerBytes = 0;
    std::memcpy(&headerBytes, data + sizeof fmt::kMagic, 4);
    const std::size_t headerAt = sizeof fmt::kMagic + 4;
    // The first test keeps the subtraction in the second from wrapping below zero. The 8 bytes are
    // the checksum that must follow the header.
    if (headerBytes > mapBytes_ - headerAt || mapBytes_ - headerAt - headerBytes < 8) return OpenError::Damaged;
    std::uint64_t checksum = 0;
    std::memcpy(&checksum, data + headerAt + headerBytes, 8);
    if (checksum != fmt::hashBytes(data + headerAt, headerBytes)) return OpenError::Damaged;
    fmt::Input header(data + headerAt, headerBytes);
    if (!readHeader(header)) return OpenError::Damaged;
    return readBlocks(data + headerAt + headerBytes + 8, data + mapBytes_);
}

// Besides filling modules_, numbers the quadruples of all modules in one sequence. Modules of 3
// and 5 quadruples give moduleBase_ 0, 3, 8; the final entry closes the last module's range, so
// Steps::next can test an index against the base that follows.
bool RecordReader::readHeader(fmt::Input& in) {
    sourceName_ = in.text();
    sourceSize_ = in.number();
    sourceHash_ = in.number();
    heapSize_ = static_cast<std::size_t>(in.number());
    mainZdd_ = static_cast<std::uint32_t>(in.number());
    const std::uint64_t count = in.number();
    if (!in.ok() || count == 0 || count > kMaxModules || heapSize_ == 0 || heapSize_ > kMaxHeap) return false;
    int maxLine = 0;
    for (std::uint64_t k = 0; k < count && in.ok(); ++k) {
        ModuleInfo& m = modules_.emplace_back();
        m.name = in.text();
        const std::uint64_t variables = in.number();
        if (variables > kMaxVariables) return false;
        for (std::uint64_t v = 0; v < variables && in.ok(); ++v) {
            VariableInfo& var = m.variables.emplace_back();
            var.name = in.text();
            var.word = static_cast<std::uint32_t>(in.number());
            var.type = in.text();
        }
        const std::uint64_t quads = in.number();
        if (quads > kMaxQuadruples) return false;
        moduleBase_.push_back(quadruples_);
        quadruples_ += static_cast<std::size_t>(quads);
        for (std::uint64_t q = 0; q < quads && in.ok(); ++q) {
            const std::uint64_t line = in.number();
            if (line > kMaxLine) return false;
            m.lines.push_back(static_cast<int>(line));
            maxLine = std::max(maxLine, static_cast<int>(line));
        }
    }
    moduleBase_.push_back(quadruples_);
    lineMapBytes_ = static_cast<std::size_t>(maxLine) / 8 + 1;
    return in.ok() && in.atEnd();
}

// Walks the blocks, with next as the step number the following block must start at; steps count
// from 1. A file that stops inside a block or before the end mark is accepted up to its last
// complete block, and end_ then stays empty. Contradictory contents are Damaged instead.
RecordReader::OpenError RecordReader::readBlocks(const unsigned char* at, const unsigned char* end) {
    std::uint64_t next = 1;
    while (at < end) {
        const std::size_t left = static_cast<std::size_t>(end - at);
        std::uint32_t magic = 0;
        if (left < 4) break;  // cut short
        std::memcpy(&magic, at, 4);
        if (magic == fmt::kEndMagic) {
            if (left != sizeof(fmt::EndMark)) return OpenError::Damaged;
            fmt::EndMark mark;
            std::memcpy(&mark, at, sizeof mark);
            // After blocks of 4096 and 10 steps, next is 4107 and the mark must say 4106.
            if (mark.checksum != fmt::hashBytes(&mark, offsetof(fmt::EndMark, checksum)) || mark.steps != next - 1)
                return OpenError::Damaged;
            end_ = mark;
            break;
        }
        if (magic != fmt::kBlockMagic) return OpenError::Damaged;
        if (left < sizeof(fmt::BlockHead)) break;
        Block b;
        // Copied rather than read in place, because a block may start at an address not aligned
        // for the head's 64-bit fields.
        std::memcpy(&b.head, at, sizeof b.head);
        const fmt::BlockHead& h = b.head;
        if (h.totalBytes > left) break;  // the block a killed run did not finish
        const std::size_t fixed = sizeof h + h.lineMapBytes + fmt::kWriteMapBytes;
        // The size tests come in an order that keeps the subtractions from wrapping. The first
        // block must carry a snapshot, since heapAt searches backwards for one and has nowhere to
        // go before block 0.
        if (h.totalBytes < fixed || h.totalBytes - fixed < h.snapshotBytes || h.lineMapBytes != lineMapBytes_ ||
            h.snapshotBytes > heapSize_ || h.firstStep != next || h.stepCount == 0 || h.stepCount > fmt::kBlockSteps ||
            (blocks_.empty() && h.snapshotBytes == 0))
            return OpenError::Damaged;
        if (h.checksum != fmt::hashBytes(at + sizeof h, h.totalBytes - sizeof h)) return OpenError::Damaged;
        b.lineMap = at + sizeof h;
        b.writeMap = b.lineMap + h.lineMapBytes;
        b.snapshot = b.writeMap + fmt::kWriteMapBytes;
        b.steps = b.snapshot + h.snapshotBytes;
        // What remains after the fixed parts and the snapshot. With a 13-byte line map, fixed is
        // 64 + 13 + 512 = 589, so a block of 2000 bytes with a 1000-byte snapshot has 411 bytes of
        // steps.
        b.stepsBytes = h.totalBytes - fixed - h.snapshotBytes;
        blocks_.push_back(b);
        next += h.stepCount;
        at += h.totalBytes;
    }
    // No blocks is valid only for a finished run of zero steps. heap_ is then left unsized.
    if (blocks_.empty()) return end_ && end_->steps == 0 ? OpenError::None : OpenError::Damaged;
    steps_ = next - 1;
    heap_.assign(heapSize_, 0);
    return OpenError::None;
}

int RecordReader::lineOf(int module, int quadruple) const {
    const ModuleInfo* m = this->module(module);
    if (m == nullptr || quadruple < 1 || static_cast<std::size_t>(quadruple) > m->lines.size()) return 0;
    return m->lines[static_cast<std::size_t>(quadruple - 1)];
}

// Finds the first block starting after n and takes the one before it. With blocks starting at 1,
// 4097 and 8193, step 5000 gives index 1. A number past the last step gives the last block.
std::size_t RecordReader::blockOf(std::uint64_t n) const {
    auto it = std::upper_bound(blocks_.begin(), blocks_.end(), n,
                               [](std::uint64_t step, const Block& b) { return step < b.head.firstStep; });
    return it == blocks_.begin() ? 0 : static_cast<std::size_t>(it - blocks_.begin() - 1);
}

// Keeps the steps whose trace starts before traceBytes. If steps start at 900, 960 and 1000 and
// the limit is 1000, the second is the last kept. Whole blocks go first by their heads, then the
// last remaining one is decoded to find the exact step.
void RecordReader::limitToTrace(std::uint64_t traceBytes) {
    if (steps_ == 0) return;
    std::size_t b = blocks_.size();
    while (b > 0 && blocks_[b - 1].head.traceStart >= traceBytes) --b;
    if (b == 0) {
        steps_ = 0;
        blocks_.clear();
        return;
    }
    blocks_.resize(b);
    Steps steps(*this, b - 1);
    StepRecord s;
    std::uint64_t last = blocks_[b - 1].head.firstStep - 1;
    while (steps.next(s) && s.traceStart < traceBytes) last = s.number;
    steps_ = std::min(steps_, last);
    // The block's first step starts within the limit, so this happens only when that step does not
    // decode. The record then ends with the block before.
    if (steps_ < blocks_.back().head.firstStep) {
        blocks_.pop_back();
        steps_ = blocks_.empty() ? 0 : blocks_.back().head.firstStep + blocks_.back().head.stepCount - 1;
    }
}

// The tables of last lengths and last writes start out unknown for each block, because repetitions
// refer only to earlier steps of the same block. The head supplies the preceding step, from which
// the first one may inherit module, zdd and quadruple.
RecordReader::Steps::Steps(const RecordReader& reader, std::size_t block)
    : reader_(reader), block_(block),
      in_(reader.blocks_[block].steps, reader.blocks_[block].stepsBytes),
      left_(reader.blocks_[block].head.stepCount),
      traceAt_(reader.blocks_[block].head.traceStart), resultsAt_(reader.blocks_[block].head.resultsStart),
      lastLength_(reader.quadruples_, ~std::uint32_t{0}), lastWrites_(reader.quadruples_) {
    const fmt::BlockHead& h = reader.blocks_[block].head;
    last_.number = h.firstStep - 1;
    last_.module = static_cast<int>(h.module);
    last_.quadruple = static_cast<int>(h.quadruple);
    last_.zdd = h.zdd;
}

// Decodes one step, reading the fields in the order the format lays them down. False means the end
// or a decoding failure, and s may then be half filled.
bool RecordReader::Steps::next(StepRecord& s) {
    // left_ alone is not enough: limitToTrace can set steps_ in the middle of a block.
    if (left_ == 0 || !in_.ok() || last_.number >= reader_.steps_) return false;
    --left_;
    const unsigned char* flagByte = in_.bytes(1);
    if (flagByte == nullptr) return false;
    const std::uint8_t flags = *flagByte;
    s.number = last_.number + 1;
    s.module = last_.module;
    s.zdd = last_.zdd;
    s.quadruple = last_.quadruple + 1;
    if (flags & fmt::kEnter) {
        s.module = static_cast<int>(in_.number());
        s.zdd = static_cast<std::uint32_t>(in_.number());
        s.quadruple = static_cast<int>(in_.number());
    } else if (flags & fmt::kJump) {
        s.quadruple = static_cast<int>(in_.number());
    }
    s.resultsEnd = resultsAt_ + ((flags & fmt::kOutput) ? in_.number() : 0);
    const std::size_t module = static_cast<std::size_t>(s.module);
    // Index into the per-quadruple tables; quadruples_ itself, one past their end, stands for a
    // quadruple the header does not know.
    std::size_t q = reader_.quadruples_;
    if (module >= 1 && module < reader_.moduleBase_.size() && s.quadruple >= 1) {
        const std::size_t at = reader_.moduleBase_[module - 1] + static_cast<std::size_t>(s.quadruple - 1);
        if (at < reader_.moduleBase_[module]) q = at;
    }
    if (flags & fmt::kTraceLength) {
        s.traceLength = in_.number();
        // A length capped at 0xffffffff equals the unknown marker, so a step that long must state
        // its length each time.
        if (q < lastLength_.size()) lastLength_[q] = static_cast<std::uint32_t>(std::min<std::uint64_t>(s.traceLength, 0xffffffffu));
    } else if (q < lastLength_.size() && lastLength_[q] != ~std::uint32_t{0}) {
        s.traceLength = lastLength_[q];
    } else {
        in_.fail();
    }
    s.traceStart = traceAt_;
    s.writes.clear();
    if (flags & fmt::kSameWrites) {
        if (q >= lastWrites_.size() || lastWrites_[q].count == 0xff) return in_.fail(), false;
        const fmt::RepeatedWrites& same = lastWrites_[q];
        for (std::size_t i = 0; i < same.count; ++i) {
            // Unsigned wrap-around is intended. Address 40 with zdd 100 was kept as 2^32 - 60;
            // with zdd 160 it becomes 100.
            const std::uint32_t at = s.zdd + same.at[i];
            if (static_cast<std::uint64_t>(at) + same.bytes[i] > reader_.heapSize_) return in_.fail(), false;
            const unsigned char* data = in_.bytes(same.bytes[i]);
            if (data == nullptr) return false;
            s.writes.push_back({at, same.bytes[i], data});
            // The next explicit address is a delta from the latest write, even across steps, so
            // repeated writes must move the base too.
            lastWrite_ = at;
        }
    } else {
        std::uint64_t writes = flags & fmt::kWriteCountMask;
        if (writes == 3) writes = in_.number();
        for (std::uint64_t i = 0; i < writes && in_.ok(); ++i) {
            // After a write at 100, code 29 means 4 bytes at 96: its low bits are 1, and 29 >> 2
            // is 7, which unzigzags to -4.
            const std::uint64_t code = in_.number();
            std::uint64_t bytes = 0;
            switch (code & 3) {
            case fmt::kLength2: bytes = 2; break;
            case fmt::kLength4: bytes = 4; break;
            case fmt::kLength1: bytes = 1; break;
            default: bytes = in_.number(); break;
            }
            const std::int64_t at = static_cast<std::int64_t>(lastWrite_) + fmt::unzigzag(code >> 2);
            if (at < 0 || bytes == 0 || static_cast<std::uint64_t>(at) + bytes > reader_.heapSize_) {
                in_.fail();
                break;
            }
            const unsigned char* data = in_.bytes(static_cast<std::size_t>(bytes));
            if (data == nullptr) break;
            s.writes.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(bytes), data});
            lastWrite_ = static_cast<std::uint32_t>(at);
        }
        if (q < lastWrites_.size()) {
            fmt::RepeatedWrites& last = lastWrites_[q];
            // A step without writes is remembered as well, with count 0; one with more than four
            // is marked unknown, so a later repetition of it is refused.
            last.count = writes <= fmt::kRepeatedWrites ? static_cast<std::uint8_t>(writes) : 0xff;
            for (std::size_t i = 0; i < s.writes.size() && i < fmt::kRepeatedWrites; ++i) {
                last.at[i] = s.writes[i].at - s.zdd;
                last.bytes[i] = s.writes[i].bytes;
            }
        }
    }
    if (!in_.ok()) return false;
    traceAt_ += s.traceLength;
    resultsAt_ = s.resultsEnd;
    last_.number = s.number;
    last_.module = s.module;
    last_.quadruple = s.quadruple;
    last_.zdd = s.zdd;
    return true;
}

// Expects a checkpoint block. The snapshot covers only the used start of the heap, so the rest is
// cleared first, or bytes of a later state would survive. The heap is then as it was after the
// step before the block.
void RecordReader::restoreCheckpoint(std::size_t block) {
    const Block& b = blocks_[block];
    std::fill(heap_.begin(), heap_.end(), 0);
    std::memcpy(heap_.data(), b.snapshot, b.head.snapshotBytes);
    at_ = b.head.firstStep - 1;
    cursor_.emplace(*this, block);
    current_ = StepRecord{};
    current_.number = at_;
}

void RecordReader::apply(const StepRecord& s) {
    for (const Write& w : s.writes) std::memcpy(heap_.data() + w.at, w.data, w.bytes);
}

// Returns the heap after step n, or before the first step for 0. With full blocks and checkpoints
// at steps 1 and 65537, step 70000 restores the second and replays 4464 steps. The reference is to
// the one shared heap_, which the next call may change.
const std::vector<std::uint8_t>& RecordReader::heapAt(std::uint64_t n) {
    if (steps_ == 0) return heap_;
    n = std::min(n, steps_);
    const std::size_t target = blockOf(n == 0 ? 1 : n);
    std::size_t checkpoint = target;
    while (checkpoint > 0 && blocks_[checkpoint].head.snapshotBytes == 0) --checkpoint;
    // Going on from the last heap rebuilt when it is on the way.
    const bool onTheWay = cursor_ && at_ <= n && at_ + 1 >= blocks_[checkpoint].head.firstStep;
    // Going backwards needs a restore, since a write holds only the new bytes and cannot be
    // undone. A heap older than the nearest checkpoint is dropped too, because restoring replays
    // fewer steps.
    if (!onTheWay) restoreCheckpoint(checkpoint);
    while (at_ < n) {
        if (!cursor_->next(current_)) {
            const std::size_t following = cursor_->block() + 1;
            if (following >= blocks_.size()) break;
            cursor_.emplace(*this, following);
            if (!cursor_->next(current_)) break;  // damaged: stays where it is
        }
        apply(current_);
        at_ = current_.number;
    }
    return heap_;
}

}  // namespace replay
