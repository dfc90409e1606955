// The layout of finte.klx, shared by the run that writes it (interp's
// RunRecorder) and the reader (record_reader.h).
//
// The file is a header, then blocks of up to kBlockSteps steps, then an
// end mark. Each block stands alone: its head carries what decoding its
// steps needs (the step before it, its place in finte.klq and
// Resultats.klq), a summary for the searches (a bitmap of the source lines
// its steps are on, a hashed bitmap of the heap words they write), and, for
// a checkpoint block, the used part of the heap as it was before its first
// step. A block is written only once complete, so a run killed outright
// leaves a file whose complete blocks can still be read.
//
// A step is a flag byte, then what the flags announce (unsigned LEB128
// numbers), then its writes: per write, the address as a zigzag delta from
// the previous write's (shifted left by 2, its low bits a length code) and
// the final bytes of the range. A step's ranges are disjoint and do not
// touch: ranges the run wrote over or next to each other are one.
// A quadruple that runs again in another activation writes at the same
// places relative to its zdd, so the ranges it repeats are kept as offsets
// from the step's zdd.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace replay::format {

inline constexpr char kMagic[8] = {'K', 'E', 'L', 'M', 'A', 'R', 'X', '2'};
inline constexpr std::uint32_t kBlockMagic = 0x4b4c424bu;  // "KBLK"
inline constexpr std::uint32_t kEndMagic = 0x444e454bu;    // "KEND"

inline constexpr std::uint32_t kBlockSteps = 4096;
// A checkpoint every kCheckpointSteps steps, or kLargeCheckpointSteps when
// the used heap is larger than kSmallHeap: checkpoints stay a small part of
// the record whatever the heap holds, and no step is further than that many
// steps from one.
inline constexpr std::uint32_t kCheckpointSteps = 1u << 16;
inline constexpr std::uint32_t kLargeCheckpointSteps = 1u << 18;
inline constexpr std::size_t kSmallHeap = 64 * 1024;

inline constexpr std::uint32_t kWriteMapBits = 4096;  // per block
inline constexpr std::size_t kWriteMapBytes = kWriteMapBits / 8;

// The step's flag byte.
enum StepFlag : std::uint8_t {
    kWriteCountMask = 0x03,  // 0..2 writes, 3: the count follows
    kJump = 0x04,            // not the next quadruple of the same module: the quadruple follows
    kEnter = 0x08,           // another module or activation: module and zdd follow (before the quadruple)
    kOutput = 0x10,          // Resultats.klq grew: the bytes added follow
    kTraceLength = 0x20,     // the trace length follows (else: as this quadruple's last in the block)
    kSameWrites = 0x40,      // the same ranges from the zdd as this quadruple's last in the block: only their bytes follow
};

// The ranges of a quadruple's last step that kSameWrites repeats (at most
// kRepeatedWrites of them; a step with more is never repeated).
inline constexpr std::size_t kRepeatedWrites = 4;
struct RepeatedWrites {
    std::uint8_t count = 0xff;  // 0xff: none known
    std::uint32_t at[kRepeatedWrites] = {};  // from the step's zdd, modulo 2^32
    std::uint32_t bytes[kRepeatedWrites] = {};
};

// Low bits of a write's address number: its length.
inline constexpr std::uint32_t kLength2 = 0, kLength4 = 1, kLength1 = 2, kLengthFollows = 3;

// Bytes of a block head: magic, total bytes, first step, step count,
// trace start, results start, previous module, previous quadruple, zdd,
// line map bytes, snapshot bytes, checksum of the rest of the block.
struct BlockHead {
    std::uint32_t magic = kBlockMagic;
    std::uint32_t totalBytes = 0;  // the head included
    std::uint64_t firstStep = 0;
    std::uint32_t stepCount = 0;
    std::uint32_t lineMapBytes = 0;
    std::uint64_t traceStart = 0;
    std::uint64_t resultsStart = 0;
    std::uint32_t module = 0;       // of the step before the block
    std::uint32_t quadruple = 0;
    std::uint32_t zdd = 0;
    std::uint32_t snapshotBytes = 0;  // 0: not a checkpoint
    std::uint64_t checksum = 0;
};
static_assert(sizeof(BlockHead) == 64);

struct EndMark {
    std::uint32_t magic = kEndMagic;
    std::uint32_t reserved = 0;
    std::uint64_t steps = 0;
    std::uint64_t traceBytes = 0;    // finte.klq as the run left it
    std::uint64_t resultsBytes = 0;  // Resultats.klq
    std::uint64_t checksum = 0;      // of the fields above
};
static_assert(sizeof(EndMark) == 40);

// A fast hash of bytes (64-bit FNV-1a over 8-byte words, then the tail):
// the checksum of the blocks and the fingerprint of the source.
inline std::uint64_t hashBytes(const void* data, std::size_t n, std::uint64_t h = 0xcbf29ce484222325ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 0x100000001b3ull;
        h ^= h >> 29;
    }
    for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

// The bit of the write map a heap word falls on.
inline std::uint32_t writeMapBit(std::uint32_t word) {
    return (word * 0x9e3779b1u) >> (32 - 12);
}
static_assert(kWriteMapBits == 1u << 12);

// Writes into room already reserved, returns the end.
inline char* putNumberAt(char* at, std::uint64_t v) {
    while (v >= 0x80) {
        *at++ = static_cast<char>(v | 0x80);
        v >>= 7;
    }
    *at++ = static_cast<char>(v);
    return at;
}
inline constexpr std::size_t kMaxNumberBytes = 10;

inline void putNumber(std::string& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}
inline void putBytes(std::string& out, const void* data, std::size_t n) {
    out.append(static_cast<const char*>(data), n);
}
template <typename T>
void putPlain(std::string& out, const T& value) {
    putBytes(out, &value, sizeof value);
}
inline void putText(std::string& out, std::string_view text) {
    putNumber(out, text.size());
    out.append(text);
}
inline std::uint64_t zigzag(std::int64_t v) {
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}
inline std::int64_t unzigzag(std::uint64_t v) {
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}

// Reading back, checked: every read past the end fails the reader, which
// then reads nothing more (a damaged record is refused, never followed).
class Input {
public:
    Input(const unsigned char* data, std::size_t size) : at_(data), end_(data + size) {}
    bool ok() const { return ok_; }
    bool atEnd() const { return at_ == end_; }
    std::size_t left() const { return static_cast<std::size_t>(end_ - at_); }
    const unsigned char* here() const { return at_; }
    std::uint64_t number() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64 && at_ < end_; shift += 7) {
            const unsigned char b = *at_++;
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if ((b & 0x80) == 0) return v;
        }
        ok_ = false;
        at_ = end_;
        return 0;
    }
    const unsigned char* bytes(std::size_t n) {
        if (!ok_ || n > left()) {
            ok_ = false;
            at_ = end_;
            return nullptr;
        }
        const unsigned char* p = at_;
        at_ += n;
        return p;
    }
    template <typename T>
    bool plain(T& value) {
        const unsigned char* p = bytes(sizeof value);
        if (p != nullptr) std::memcpy(&value, p, sizeof value);
        return p != nullptr;
    }
    std::string text(std::size_t maxBytes = 4096) {
        const std::uint64_t n = number();
        if (n > maxBytes) {
            ok_ = false;
            return {};
        }
        const unsigned char* p = bytes(static_cast<std::size_t>(n));
        return p == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n));
    }
    void fail() {
        ok_ = false;
        at_ = end_;
    }

private:
    const unsigned char* at_;
    const unsigned char* end_;
    bool ok_ = true;
};

}  // namespace replay::format
