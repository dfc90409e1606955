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
// A run that is recorded for replay gives the heap a WriteStream: every
// write that changes it (a store, bytes moved in, a block's zero fill) goes
// there too, with what it writes, so that the recorder keeps what each
// step changed.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "interp/write_stream.h"

namespace interp {

using Address = std::uint32_t;
constexpr Address kNil = 0;

constexpr std::size_t kDefaultHeapSize = 512 * 1024;
constexpr std::size_t kMinHeapSize = 1024;
constexpr std::size_t kMaxHeapSize = 64 * 1024 * 1024;

constexpr std::size_t kWordSize = 4;  // a reference in a zone, block or list cell

// An access outside the arena (a reference that no allocation handed out).
struct MemoryFault {};

// `count` zeros that cost nothing until they are written: calloc hands a
// large array over as fresh pages of the system, zeros already, where a
// vector would write every byte first (and fault every page in), which
// is most of a short run's start.
template <typename T>
class ZeroedArray {
public:
    explicit ZeroedArray(std::size_t count) : data_(static_cast<T*>(std::calloc(count, sizeof(T)))) {
        if (data_ == nullptr) throw std::bad_alloc();
    }
    T* data() const { return data_.get(); }
    T& operator[](std::size_t i) const { return data_.get()[i]; }

private:
    struct Free {
        void operator()(T* p) const { std::free(p); }
    };
    std::unique_ptr<T, Free> data_;
};

class Heap {
public:
    // `size` is clamped to [kMinHeapSize, kMaxHeapSize].
    explicit Heap(std::size_t size = kDefaultHeapSize);

    // A zero-filled block of at least `bytes` bytes (at least 1), the
    // lowest-addressed one that fits; kNil when none does.
    Address allocate(std::size_t bytes);
    // A granule holding `value` in its first two bytes and zeros after
    // it, as allocate then setInteger would leave it: a new integer cell,
    // in the stream as one item. kNil when no granule is free.
    Address allocateInteger(std::int16_t value);
    // Releases a live block; anything else (NIL, an address inside a block,
    // a block already released) is ignored.
    void release(Address block);
    // Bytes of the live block at `block` (rounded to granules), 0 if none.
    // Inline: every text read and written asks it.
    std::size_t blockSize(Address block) const {
        if (block % kGranule != 0) return 0;
        const Granule start = block / kGranule;
        if (start >= granules_) return 0;
        return static_cast<std::size_t>(live_[start]) * kGranule;
    }

    std::size_t size() const { return granules_ * kGranule; }
    std::size_t freeBytes() const;

    Address word(Address at) const {
        Address value;
        std::memcpy(&value, bytes(at, kWordSize), kWordSize);
        return value;
    }
    void setWord(Address at, Address value) { store(at, value); }
    std::int16_t integer(Address at) const {
        std::int16_t value;
        std::memcpy(&value, bytes(at, 2), 2);
        return value;
    }
    void setInteger(Address at, std::int16_t value) { store(at, static_cast<std::uint16_t>(value)); }
    std::uint8_t byte(Address at) const { return *bytes(at, 1); }
    void setByte(Address at, std::uint8_t value) { store(at, value); }
    // `count` bytes from `from` (which may be in the arena, even overlap
    // them) to `at`.
    void setBytes(Address at, const void* from, std::size_t count) {
        std::uint8_t* to = writable(at, count);
        if (stream_ != nullptr && count != 0 && std::memcmp(to, from, count) != 0) stream_->bytes(at, from, count);
        std::memmove(to, from, count);
    }
    // A byte of `count` at `at`, then `count` bytes from `from` after it,
    // as a text is in its cell; `from` as for setBytes.
    void setCountedBytes(Address at, const void* from, std::uint8_t count) {
        std::uint8_t* to = writable(at, std::size_t{count} + 1);
        if constexpr (std::endian::native == std::endian::little) {
            if (stream_ != nullptr && count < 16) [[likely]]
                return setShortCountedBytes(at, to, from, count);
        }
        if (stream_ != nullptr && (*to != count || (count != 0 && std::memcmp(to + 1, from, count) != 0)))
            stream_->countedBytes(at, from, count);
        std::memmove(to + 1, from, count);
        *to = count;
    }

    // `count` bytes from `at`, checked against the arena, to be read.
    const std::uint8_t* bytes(Address at, std::size_t count) const {
        if (at + count > size() || at + count < at) throw MemoryFault{};
        return arena_.data() + at;
    }

    static constexpr std::size_t kGranule = 8;
    // Zero bytes after the arena's end that no address reaches: a reader of
    // a short range may copy it as one 16-byte word wherever it lies.
    static constexpr std::size_t kSlack = 16;

    // Where writes go too from now on (nullptr: nowhere).
    void logWritesTo(WriteStream* stream) { stream_ = stream; }
    // Tells the stream that the steps after this one run in the activation
    // `zdd`: a step's head does not say which it runs in.
    void noteActivation(Address zdd) {
        if (stream_ != nullptr) stream_->activation(zdd);
    }
    // The arena up to the highest byte any block ever held: above it the
    // arena is still all zeros. kSlack bytes follow its size().
    const std::uint8_t* arena() const { return arena_.data(); }
    std::size_t usedBytes() const { return static_cast<std::size_t>(highest_) * kGranule; }

private:
    std::uint8_t* writable(Address at, std::size_t count) { return const_cast<std::uint8_t*>(bytes(at, count)); }
    // A value of 1, 2 or 4 bytes, in the stream too when there is one and
    // the value changes: a word stored again with what it holds (a result
    // linked again into its word, every time round a loop) changes nothing
    // a replay shows. Bytes likewise (setBytes, setCountedBytes).
    template <typename Unsigned>
    void store(Address at, Unsigned value) {
        std::uint8_t* to = writable(at, sizeof value);
        if (stream_ != nullptr) {
            Unsigned held;
            std::memcpy(&held, to, sizeof held);
            if (held != value) stream_->value(at, item::sizeCode(sizeof value), value);
        }
        std::memcpy(to, &value, sizeof value);
    }
    // A short text with its count, within 16 bytes, compared and logged as
    // the cell's two words before and after it is written: the arena's
    // slack makes 16 bytes readable wherever the cell lies. The bytes of
    // the words past the text are not written, so they are the same
    // before and after; in the item they are past its count.
    void setShortCountedBytes(Address at, std::uint8_t* to, const void* from, std::uint8_t count) {
        // Words one at a time, and the stream read before the copy: the
        // compiler would go through memory for both otherwise.
        WriteStream* const stream = stream_;
        std::uint64_t low, high;
        std::memcpy(&low, to, 8);
        std::memcpy(&high, to + 8, 8);
        std::memmove(to + 1, from, count);
        *to = count;
        std::uint64_t newLow, newHigh;
        std::memcpy(&newLow, to, 8);
        std::memcpy(&newHigh, to + 8, 8);
        if (((low ^ newLow) | (high ^ newHigh)) != 0) stream->shortItem(at, count + 1u, newLow, newHigh);
    }
    using Granule = std::uint32_t;
    static Granule granulesFor(std::size_t bytes);
    Address take(Granule need);
    void addHole(Granule start, Granule count);

    Granule granules_;                 // in the arena, the reserved first one included
    ZeroedArray<std::uint8_t> arena_;  // granules_ granules, then kSlack bytes
    Granule top_ = 1;                  // every granule from here up is free
    struct Hole {
        Granule start, count;
    };
    std::vector<Hole> holes_;          // released runs below top_, by start, coalesced
    ZeroedArray<Granule> live_;        // per granule: the size in granules of the block starting there
    Granule highest_ = 1;              // the highest top_ so far
    WriteStream* stream_ = nullptr;
};

}  // namespace interp
