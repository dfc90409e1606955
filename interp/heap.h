// The simulated heap of a running Q program: one fixed arena of bytes and a
// first-fit allocator that reuses released blocks.
//
// Every value cell, data zone and descriptor of the program lives in the
// arena, at the address the trace shows (the block's offset in the arena),
// so addresses are the same from run to run, distinct for live blocks and
// stable for a block's lifetime. Blocks are carved in granules of 8 bytes,
// like the old heap's, and no block starts at 0: address 0 is NIL. A
// fixed arena is what lets a runaway recursion end with the memory-shortage
// error while a loop that allocates nothing runs for ever.
//
// Accesses are checked against the arena: a reference kept after its block
// was released can only reach other bytes of the arena, never memory outside
// it (MemoryFault past the end).
//
// A run that is recorded for replay gives the heap a WriteLog: every write
// (a store, a block's zero fill, writable bytes handed out) notes its range
// there, so that the recorder can keep what each step changed.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace interp {

using Address = std::uint32_t;
constexpr Address kNil = 0;

constexpr std::size_t kDefaultHeapSize = 512 * 1024;
constexpr std::size_t kMinHeapSize = 1024;
constexpr std::size_t kMaxHeapSize = 64 * 1024 * 1024;

constexpr std::size_t kWordSize = 4;  // a reference in a zone, block or list cell

// An access outside the arena (a reference that no allocation handed out).
struct MemoryFault {};

// The ranges written since the log was last cleared, in the order written.
// Noting one is a compare and a store: the same range twice in a row (a
// cell read and written back) is noted once, against a first entry that
// matches no range, and the bytes they span are counted as they come, so
// that the recorder reserves room for them at once.
class WriteLog {
public:
    struct Range {
        Address at;
        std::uint32_t bytes;
    };
    WriteLog() : ranges_(kFirstRoom) {
        ranges_[0] = {~Address{0}, 0};
        end_ = ranges_.data() + ranges_.size();
        clear();
    }
    WriteLog(const WriteLog&) = delete;
    WriteLog& operator=(const WriteLog&) = delete;

    void note(Address at, std::size_t bytes) {
        if (noteOnce(at, static_cast<std::uint32_t>(bytes))) totalBytes_ += bytes;
    }
    // A range the heap has just cleared: its bytes field says so, and they
    // are not counted, since the log's users take them as zeros rather
    // than copy them (their final bytes are zeros but where other ranges
    // of the log say otherwise).
    static constexpr std::uint32_t kCleared = 1u << 31;
    void noteCleared(Address at, std::size_t bytes) { noteOnce(at, static_cast<std::uint32_t>(bytes) | kCleared); }

    const Range* begin() const { return ranges_.data() + 1; }
    const Range* end() const { return next_; }
    std::size_t size() const { return static_cast<std::size_t>(next_ - begin()); }
    std::size_t totalBytes() const { return totalBytes_; }
    void clear() {
        next_ = ranges_.data() + 1;
        totalBytes_ = 0;
    }

private:
    static constexpr std::size_t kFirstRoom = 64;
    bool noteOnce(Address at, std::uint32_t bytes) {
        if (next_[-1].at == at && next_[-1].bytes == bytes) return false;
        if (next_ == end_) grow();
        // In one 8-byte store: the recorder reads a range back whole soon
        // after, and a load is served from stores not yet in the cache
        // only when one store holds all its bytes; otherwise it waits for
        // every store before it.
        const std::uint64_t range = pack(at, bytes);
        std::memcpy(static_cast<void*>(next_++), &range, sizeof range);
        return true;
    }
    static_assert(sizeof(Range) == 8 && offsetof(Range, bytes) == 4);
    static std::uint64_t pack(Address at, std::uint32_t bytes) {
        if constexpr (std::endian::native == std::endian::little) return std::uint64_t{bytes} << 32 | at;
        return std::uint64_t{at} << 32 | bytes;
    }
    void grow() {
        const std::size_t used = static_cast<std::size_t>(next_ - ranges_.data());
        ranges_.resize(2 * ranges_.size());
        next_ = ranges_.data() + used;
        end_ = ranges_.data() + ranges_.size();
    }

    std::vector<Range> ranges_;  // the first one matches no range
    Range* next_ = nullptr;
    Range* end_ = nullptr;
    std::size_t totalBytes_ = 0;
};

class Heap {
public:
    // `size` is clamped to [kMinHeapSize, kMaxHeapSize].
    explicit Heap(std::size_t size = kDefaultHeapSize);

    // A zero-filled block of at least `bytes` bytes (at least 1), the
    // lowest-addressed one that fits; kNil when none does.
    Address allocate(std::size_t bytes);
    // Releases a live block; anything else (NIL, an address inside a block,
    // a block already released) is ignored.
    void release(Address block);
    // Bytes of the live block at `block` (rounded to granules), 0 if none.
    std::size_t blockSize(Address block) const;

    std::size_t size() const { return granules_ * kGranule; }
    std::size_t freeBytes() const;

    Address word(Address at) const {
        Address value;
        std::memcpy(&value, bytes(at, kWordSize), kWordSize);
        return value;
    }
    void setWord(Address at, Address value) { std::memcpy(bytes(at, kWordSize), &value, kWordSize); }
    std::int16_t integer(Address at) const {
        std::int16_t value;
        std::memcpy(&value, bytes(at, 2), 2);
        return value;
    }
    void setInteger(Address at, std::int16_t value) { std::memcpy(bytes(at, 2), &value, 2); }
    std::uint8_t byte(Address at) const { return *bytes(at, 1); }
    void setByte(Address at, std::uint8_t value) { *bytes(at, 1) = value; }

    // `count` bytes from `at`, checked against the arena, to be written.
    std::uint8_t* bytes(Address at, std::size_t count) {
        if (at + count > size() || at + count < at) throw MemoryFault{};
        if (log_ != nullptr) log_->note(at, count);
        return arena_.data() + at;
    }
    const std::uint8_t* bytes(Address at, std::size_t count) const {
        if (at + count > size() || at + count < at) throw MemoryFault{};
        return arena_.data() + at;
    }

    static constexpr std::size_t kGranule = 8;
    // Zero bytes after the arena's end that no address reaches: a reader of
    // a short range may copy it as one 16-byte word wherever it lies.
    static constexpr std::size_t kSlack = 16;

    // Where writes are noted from now on (nullptr: nowhere).
    void logWritesTo(WriteLog* log) { log_ = log; }
    // The arena up to the highest byte any block ever held: above it the
    // arena is still all zeros. kSlack bytes follow its size().
    const std::uint8_t* arena() const { return arena_.data(); }
    std::size_t usedBytes() const { return static_cast<std::size_t>(highest_) * kGranule; }

private:
    using Granule = std::uint32_t;
    static Granule granulesFor(std::size_t bytes);
    void addHole(Granule start, Granule count);

    std::vector<std::uint8_t> arena_;
    Granule granules_ = 0;             // granules in the arena, the reserved first one included
    Granule top_ = 1;                  // every granule from here up is free
    struct Hole {
        Granule start, count;
    };
    std::vector<Hole> holes_;          // released runs below top_, by start, coalesced
    std::vector<Granule> live_;        // per granule: the size in granules of the block starting there
    Granule highest_ = 1;              // the highest top_ so far
    WriteLog* log_ = nullptr;
};

}  // namespace interp
