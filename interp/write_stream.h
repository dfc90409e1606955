// What a recorded run writes, as it writes it: the stream of items that
// the recorder hands to its encoders chunk by chunk (record_chunk.h). The
// recorder puts a head before each step's items; the heap (heap.h) puts
// one item per write that changes it, with the bytes it writes, at the
// moment it writes them: nothing is read back from the heap at the step's
// end, and a store of a word or an integer is one 8-byte item built in
// registers.
//
// Each item starts with an 8-byte word whose two low bits say what it is:
//   step head  kStep | flags << 2 | module << 5 | quadruple << 16 | cursor << 32,
//              with the flag kWide: then a WideHead. `cursor` is the low
//              half of the address the trace's next byte goes to, in the
//              buffer of the last wide head (whose address's low half it
//              gives): the trace's bytes are that head's base and those
//              from the buffer's start to the cursor. The results' bytes
//              and the zdd are the last wide head's too, the zdd until an
//              activation item: the step after the results or the trace's
//              base move has a wide head.
//   value      kValue | size code << 2 | at << 4 | value << 32 (1, 2 or 4
//              bytes; size code 3: 8 bytes, the value's 4 then zeros, a
//              granule filled at once, as a new integer cell is)
//   bytes      kBytes | at << 4 | count << 32, then the bytes in whole words
//   cleared    kCleared | at << 4 | count << 32: zeros
//   activation kActivation | zdd << 4: the steps after this one run in the
//              activation `zdd` (a call or a return changed it)
// Items are in the order of the writes, so the last one over a byte has
// its final value.
//
// Items are first put, with plain stores, in a small stage that stays in
// the run's cache, and go to the chunk whole lines at a time, with stores
// that pass the caches: an encoder reads the chunk on another core, and a
// store to a line it has read would first take the line back from that
// core, holding up the run; lines written whole are the cheapest way past
// the caches.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace interp {

namespace item {
inline constexpr std::uint64_t kTagMask = 3;
inline constexpr std::uint64_t kStep = 0, kValue = 1, kBytes = 2, kCleared = 3;
inline constexpr std::uint64_t kWide = 2;  // a step head's flag
// A cleared item's flag that makes it an activation item.
inline constexpr std::uint64_t kActivation = kCleared | 1 << 2;
inline constexpr unsigned kModuleShift = 5, kQuadrupleShift = 16, kCursorShift = 32;
inline constexpr std::uint64_t kModuleLimit = 1u << (kQuadrupleShift - kModuleShift);
inline constexpr std::uint64_t kQuadrupleLimit = 1u << (kCursorShift - kQuadrupleShift);
inline constexpr std::uint64_t kAtLimit = std::uint64_t{1} << 28;
// A step head's bits that depend only on its quadruple, kept with each
// quadruple when its module is decoded: the run ors in the rest.
inline constexpr std::uint32_t stepHeadOf(std::uint32_t module, std::uint32_t quadruple) {
    return static_cast<std::uint32_t>(kStep | module << kModuleShift | quadruple << kQuadrupleShift);
}
inline std::uint32_t moduleOf(std::uint64_t head) {
    return static_cast<std::uint32_t>(head >> kModuleShift & (kModuleLimit - 1));
}
inline std::uint32_t quadrupleOf(std::uint64_t head) {
    return static_cast<std::uint32_t>(head >> kQuadrupleShift & (kQuadrupleLimit - 1));
}

// A step's head in full, after its first word, as it lies in the stream.
struct WideHead {
    std::uint64_t module, quadruple;
    std::uint64_t traceAt, traceBase;  // the trace's bytes, and those handed to its writer
    std::uint64_t zdd, resultsAt;
    std::uint64_t bufferLow;  // the low half of the trace's buffer's address
};
// The trace's bytes at a narrow head's cursor, from the last wide head's
// base and buffer: a buffer holds less than 4 GB, so that the difference
// of the low halves is the distance.
inline std::uint64_t traceAtCursor(std::uint64_t narrowHead, std::uint64_t traceBase, std::uint32_t bufferLow) {
    return traceBase + static_cast<std::uint32_t>(static_cast<std::uint32_t>(narrowHead >> kCursorShift) - bufferLow);
}
// The low half of an address, as a narrow head carries the trace's cursor.
inline std::uint32_t lowHalfOf(const void* p) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p)); }
inline constexpr std::size_t kHeadBytesAtMost = 8 + sizeof(WideHead);
inline constexpr std::size_t kFastHeadBytesAtMost = 8;

inline std::uint64_t tagOf(std::uint64_t word) { return word & kTagMask; }
inline bool isActivation(std::uint64_t word) { return (word & 7) == kActivation; }
inline std::uint32_t atOf(std::uint64_t word) { return static_cast<std::uint32_t>(word >> 4 & (kAtLimit - 1)); }
inline std::uint32_t countOf(std::uint64_t word) { return static_cast<std::uint32_t>(word >> 32); }
// An item's first word: its tag, where it writes, its value or count.
inline constexpr std::uint64_t wordOf(std::uint64_t tag, std::uint32_t at, std::uint64_t high) {
    return high << 32 | std::uint64_t{at} << 4 | tag;
}
// Its low half, which is all but the value or count.
inline constexpr std::uint32_t lowOf(std::uint64_t tag, std::uint32_t at) {
    return static_cast<std::uint32_t>(wordOf(tag, at, 0));
}
// A value item's size code (1, 2, 4, 8 bytes: 0, 1, 2, 3), and back to its
// bytes.
inline constexpr unsigned sizeCode(std::size_t bytes) { return static_cast<unsigned>(std::countr_zero(bytes)); }
inline std::uint32_t valueBytes(std::uint64_t word) { return 1u << (word >> 2 & 3); }
// In the stream, bytes take whole 8-byte words: every word is aligned.
inline constexpr std::size_t paddedBytes(std::size_t n) { return (n + 7) & ~std::size_t{7}; }
// The bytes an item takes, its first word given.
inline std::size_t itemBytes(std::uint64_t word) {
    return tagOf(word) == kBytes ? 8 + paddedBytes(countOf(word)) : 8;
}
}  // namespace item

// A chunk's storage: whole cache lines, so that the stage's lines are the
// chunk's; not zeroed when it grows, as the stream writes every byte the
// encoders use (their copies in whole words read some past the items, and
// write over what they copied).
template <typename T>
struct LineAllocator {
    using value_type = T;
    static constexpr std::align_val_t kAlignment{64};
    LineAllocator() = default;
    template <typename U>
    LineAllocator(const LineAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kAlignment)); }
    void deallocate(T* p, std::size_t) { ::operator delete(p, kAlignment); }
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U>
    bool operator==(const LineAllocator<U>&) const { return true; }
};
using ChunkBytes = std::vector<char, LineAllocator<char>>;

inline void putWord(char* at, std::uint64_t value) { std::memcpy(at, &value, sizeof value); }
// A word given as its two halves: on a little-endian machine two stores,
// without the shift and the or that would join them.
inline void putHalves(char* at, std::uint32_t low, std::uint32_t high) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &low, sizeof low);
        std::memcpy(at + 4, &high, sizeof high);
    } else {
        putWord(at, std::uint64_t{high} << 32 | low);
    }
}
// A wide head at `at`; returns where it ends.
inline char* putWideHead(char* at, const item::WideHead& head) {
    putWord(at, item::kStep | item::kWide << 2);
    std::memcpy(at + 8, &head, sizeof head);
    return at + item::kHeadBytesAtMost;
}
// Makes the stores that passed the caches visible, before a chunk is
// handed over.
inline void publishStream() {
#if defined(__x86_64__)
    _mm_sfence();
#endif
}

class WriteStream {
public:
    // Bytes kept in the storage after the items, for the encoders' copies
    // in whole words.
    static constexpr std::size_t kSlack = 16;

    WriteStream() = default;
    WriteStream(const WriteStream&) = delete;  // its cursors point into its own stage
    WriteStream& operator=(const WriteStream&) = delete;

    // The most one item takes: longer writes are cut in pieces.
    static constexpr std::size_t kMaxItem = 8 + 1024;
    // Room past limit() that puts at cursor() may take without asking for
    // it, once room() was last asked: a checked item ends by limit().
    static constexpr std::size_t kUncheckedRoom = 8192;

    // Items go to `storage` from its start; it grows as they need.
    void attach(ChunkBytes& storage);
    // Gives `storage` the room attach gives it first.
    static void prepare(ChunkBytes& storage);
    // Room for `bytes` (at most kMaxItem) more at cursor(), the stage's
    // whole lines sent to the chunk if need be.
    char* room(std::size_t bytes) {
        // Most items are small: one comparison with a place the stream
        // keeps beside its cursor.
        if (bytes <= kSmallItem ? out_ > smallEnd_ : out_ > limit() - bytes) [[unlikely]]
            sendLines();
        return out_;
    }
    char* cursor() const { return out_; }
    // Where checked items end: a constant place from the stream's, not a
    // load.
    const char* limit() const { return stage_ + kCheckedBytes; }
    void moveTo(char* out) { out_ = out; }
    // The items' bytes so far.
    std::size_t used() const { return sent_ + static_cast<std::size_t>(out_ - stage_); }
    // Sends every item to the storage, the last line too; returns used().
    // Only attach() may follow.
    std::size_t sendAll();
    // The bytes of the cleared items since attach: zeros that take no room
    // in the stream, but as much as the others once encoded.
    std::size_t clearedBytes() const { return clearedBytes_; }

    // A store of 1, 2 or 4 bytes (item::sizeCode): its value as the
    // heap's bytes hold it, read back the same way.
    void value(std::uint32_t at, unsigned sizeCode, std::uint32_t value) {
        char* out = room(8);
        putHalves(out, item::lowOf(item::kValue | sizeCode << 2, at), value);
        out_ = out + 8;
    }
    // A granule of 8 bytes: `value`'s 4, then 4 zeros.
    void granule(std::uint32_t at, std::uint32_t value) { this->value(at, item::sizeCode(8), value); }
    // Texts are mostly short: up to 16 bytes they are read in a few
    // loads that stay within them, and put in two words.
    void bytes(std::uint32_t at, const void* from, std::size_t count) {
        if constexpr (std::endian::native == std::endian::little) {
            if (count <= 16) [[likely]] {
                std::uint64_t low, high;
                shortBytes(static_cast<const unsigned char*>(from), count, low, high);
                shortItem(at, count, low, high);
                return;
            }
        }
        manyBytes(at, from, count);
    }
    // A byte of `count`, then the bytes (the heap puts a short text, read
    // back from its cell, as one shortItem).
    void countedBytes(std::uint32_t at, const void* from, std::uint8_t count) {
        bytes(at + 1, from, count);
        value(at, item::sizeCode(1), count);
    }
    // A bytes item of at most 16 bytes, given as two little-endian words;
    // what they hold past `count` bytes is never read.
    void shortItem(std::uint32_t at, std::size_t count, std::uint64_t low, std::uint64_t high) {
        char* out = room(24);
        putHalves(out, item::lowOf(item::kBytes, at), static_cast<std::uint32_t>(count));
        putWord(out + 8, low);
        putWord(out + 16, high);
        out_ = out + 8 + item::paddedBytes(count);
    }
    void activation(std::uint32_t zdd) {
        char* out = room(8);
        putWord(out, item::wordOf(item::kActivation, zdd, 0));
        out_ = out + 8;
    }
    void cleared(std::uint32_t at, std::size_t count) {
        clearedBytes_ += count;
        char* out = room(8);
        putHalves(out, item::lowOf(item::kCleared, at), static_cast<std::uint32_t>(count));
        out_ = out + 8;
    }

private:
    static constexpr std::size_t kLine = 64;
    static constexpr std::size_t kCheckedBytes = 4096;
    static constexpr std::size_t kSmallItem = 24;
    static_assert(kCheckedBytes >= kMaxItem + kLine);
    static constexpr std::size_t kStageBytes = kCheckedBytes + kUncheckedRoom;
    void sendLines();
    // Room in the storage for `bytes` more after what was sent.
    char* storageFor(std::size_t bytes);
    void manyBytes(std::uint32_t at, const void* from, std::size_t count);
    // The `count` (at most 16) bytes at `p` as two little-endian words,
    // zeros after them. Overlapping loads: the bytes they share are the
    // same in both, so or-ing them together is exact.
    static void shortBytes(const unsigned char* p, std::size_t count, std::uint64_t& low, std::uint64_t& high) {
        const auto load = [p]<typename Word>(std::size_t at, Word) {
            Word w;
            std::memcpy(&w, p + at, sizeof w);
            return std::uint64_t{w};
        };
        low = high = 0;
        if (count >= 8) {
            low = load(0, std::uint64_t{});
            // The last 8 bytes, shifted down to where bytes 8.. go (in
            // two halves: a shift by 64 would be undefined).
            const unsigned drop = 4 * static_cast<unsigned>(16 - count);
            high = load(count - 8, std::uint64_t{}) >> drop >> drop;
        } else if (count >= 4) {
            low = load(0, std::uint32_t{}) | load(count - 4, std::uint32_t{}) << 8 * (count - 4);
        } else if (count != 0) {
            low = std::uint64_t{p[0]} | std::uint64_t{p[count / 2]} << 8 * (count / 2) |
                  std::uint64_t{p[count - 1]} << 8 * (count - 1);
        }
    }

    ChunkBytes* storage_ = nullptr;
    std::size_t sent_ = 0;  // bytes of the storage filled: whole lines until sendAll
    alignas(kLine) char stage_[kStageBytes];
    char* out_ = stage_;
    char* const smallEnd_ = stage_ + kCheckedBytes - kSmallItem;  // room(kSmallItem) passes up to here
    std::size_t clearedBytes_ = 0;
};

// The bytes of a value item as the heap holds them, in `to` (8 bytes).
inline void valueBytesOf(std::uint64_t word, std::uint8_t* to) {
    const auto value = static_cast<std::uint32_t>(word >> 32);
    switch (item::valueBytes(word)) {
    case 1: *to = static_cast<std::uint8_t>(value); break;
    case 2: {
        const auto v = static_cast<std::uint16_t>(value);
        std::memcpy(to, &v, 2);
    } break;
    case 4: std::memcpy(to, &value, 4); break;
    default: {
        const std::uint64_t v = value;
        std::memcpy(to, &v, 8);
    } break;
    }
}

}  // namespace interp
