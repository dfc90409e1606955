// Encoding a block of finte.klx from the run's raw chunks.
#include "interp/record_encoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace interp {

namespace fmt = replay::format;

namespace {

// Copies `n` bytes, a short run as one 16-byte word: both sides have that
// much slack after them, and what it copies past `n` is written over next.
void copyWithSlack(void* to, const void* from, std::size_t n) {
    if (n <= kCopySlack) [[likely]] {
        std::memcpy(to, from, kCopySlack);
    } else {
        std::memcpy(to, from, n);
    }
}

}  // namespace

BlockEncoder::BlockEncoder(const Layout& layout)
    : layout_(layout), shadow_(new std::uint8_t[layout.heapBytes + kCopySlack]), ranges_(64),
      quads_(layout.quadLines.size() + 1) {
    for (std::size_t q = 0; q < layout.quadLines.size(); ++q) {
        quads_[q].lineByte = static_cast<std::uint32_t>(layout.quadLines[q] / 8);
        quads_[q].lineBit = static_cast<std::uint8_t>(1u << (layout.quadLines[q] % 8));
    }
}

// The quadruple's entry in quads_ and the end of its module's entries;
// the last entry (and an empty module) for one outside the tables.
std::size_t BlockEncoder::quadIndex(std::uint32_t module, std::uint32_t quad, std::size_t& moduleEnd) const {
    const std::vector<std::size_t>& base = layout_.moduleBase;
    const std::size_t unknown = quads_.size() - 1;
    moduleEnd = 0;
    if (module < 1 || std::size_t{module} + 1 >= base.size()) return unknown;
    const std::size_t at = base[module] + quad - 1;
    if (quad < 1 || at >= base[std::size_t{module} + 1]) return unknown;
    moduleEnd = base[std::size_t{module} + 1];
    return at;
}

// The block is laid out as it is written, in one buffer: its head, its
// line and write maps, its snapshot, its steps, a chunk's after another.
bool BlockEncoder::encode(const RawChunk& raw) {
    if (raw.startsBlock) beginBlock(raw);
    // A step's fixed fields encode in less than 64 bytes, a range in less
    // than thrice its raw bytes and the zeros its cleared items stand for;
    // joined ranges are fewer and no longer.
    const std::size_t worst = encodedUsed_ + 64 * std::size_t{raw.steps} + 3 * raw.used + raw.clearedBytes + kCopySlack;
    if (encoded_.size() < worst) encoded_.resize(std::max(worst, 2 * encoded_.size()));
    char* const base = encoded_.data();
    auto* const maps = reinterpret_cast<std::uint8_t*>(base + sizeof(fmt::BlockHead));
    const char* const end = encodeSteps(raw, base + encodedUsed_, maps, maps + layout_.lineMapBytes);
    encodedUsed_ = static_cast<std::size_t>(end - base);
    head_.stepCount += raw.steps;
    if (raw.endsBlock) endBlock();
    return raw.endsBlock;
}

void BlockEncoder::beginBlock(const RawChunk& raw) {
    const std::size_t writeMapAt = sizeof(fmt::BlockHead) + layout_.lineMapBytes;
    const std::size_t snapshotAt = writeMapAt + fmt::kWriteMapBytes;
    const std::size_t stepsAt = snapshotAt + raw.snapshot.size();
    if (encoded_.size() < stepsAt + kCopySlack) encoded_.resize(stepsAt + kCopySlack);
    char* const base = encoded_.data();
    std::memset(base + sizeof(fmt::BlockHead), 0, snapshotAt - sizeof(fmt::BlockHead));
    if (!raw.snapshot.empty()) std::memcpy(base + snapshotAt, raw.snapshot.data(), raw.snapshot.size());
    encodedUsed_ = stepsAt;
    lastModule_ = raw.moduleBefore;
    lastQuad_ = raw.quadrupleBefore;
    lastZdd_ = raw.zddBefore;
    lastWrite_ = 0;
    for (QuadState& q : quads_) {
        q.traceLength = ~std::uint32_t{0};
        q.writes.count = 0xff;
    }

    head_ = fmt::BlockHead{};
    head_.firstStep = raw.firstStep;
    head_.stepCount = 0;
    head_.module = raw.moduleBefore;
    head_.quadruple = raw.quadrupleBefore;
    head_.zdd = raw.zddBefore;
    Head first;
    readHead(raw.bytes.data(), first);
    head_.traceStart = first.traceAt;
    head_.resultsStart = first.resultsAt;
    head_.lineMapBytes = static_cast<std::uint32_t>(layout_.lineMapBytes);
    head_.snapshotBytes = static_cast<std::uint32_t>(raw.snapshot.size());
}

void BlockEncoder::endBlock() {
    char* const base = encoded_.data();
    head_.totalBytes = static_cast<std::uint32_t>(encodedUsed_);
    head_.checksum = fmt::hashBytes(base + sizeof head_, head_.totalBytes - sizeof head_);
    std::memcpy(base, &head_, sizeof head_);
}

// A step head at `p` into `h`; returns where its writes start.
inline const char* BlockEncoder::readHead(const char* p, Head& h) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    p += 8;
    if (word >> 2 & item::kWide) {
        item::WideHead wide;
        std::memcpy(&wide, p, sizeof wide);
        h.module = static_cast<std::uint32_t>(wide.module);
        h.quadruple = static_cast<std::uint32_t>(wide.quadruple);
        h.traceAt = wide.traceAt;
        h.traceBase = wide.traceBase;
        h.bufferLow = static_cast<std::uint32_t>(wide.bufferLow);
        h.zdd = static_cast<Address>(wide.zdd);
        h.resultsAt = wide.resultsAt;
        return p + sizeof wide;
    }
    h.module = item::moduleOf(word);
    h.quadruple = item::quadrupleOf(word);
    h.traceAt = item::traceAtCursor(word, h.traceBase, h.bufferLow);
    return p;
}

// Most steps are one quadruple after another, or a loop's jump back, in
// the same activation, writing what it wrote the last time (one value, or
// nothing) to the same places, with no output: such a step is its flag
// byte, the quadruple after a jump, its trace length where it changed, and
// its value's bytes. From step `i` on, while steps are such and the next
// one's head is narrow (it moves only the trace), they are taken here in a
// few loads and tests, without the general way's ranges, the walk's state
// copied into registers and back; returns the first step not taken, which the general way
// encodes (it would encode these to the very same bytes). The last step
// (`last`) is never taken: the chunk's ends are its own. A quadruple is
// taken here only after its first step of the block went the general way
// (a block starts with none known), which marked its line in the block's
// line map and its words in the write map for this zdd.
inline std::uint32_t BlockEncoder::repeatedSteps(std::uint32_t i, std::uint32_t last, const char* itemsEnd, Head& s,
                                                 Walk& walk) {
    const std::uint32_t module = s.module;
    const Address zdd = s.zdd;
    const std::uint64_t traceBase = s.traceBase;
    const std::uint32_t bufferLow = s.bufferLow;
    std::uint32_t quadruple = s.quadruple;
    std::uint64_t traceAt = s.traceAt;
    auto [at, out, lastQuad, lastWrite, index, moduleEnd] = walk;
    const std::size_t unknown = quads_.size() - 1;
    const std::size_t heapBytes = layout_.heapBytes;
    QuadState* const quads = quads_.data();
    for (; i < last && itemsEnd - at >= 16; ++i) {
        std::uint64_t first, second;
        std::memcpy(&first, at, 8);
        std::memcpy(&second, at + 8, 8);
        const bool written = item::tagOf(first) == item::kValue;
        const std::uint64_t nextHead = written ? second : first;
        // A narrow head: its tag and flags are zero.
        if ((nextHead & 15) != item::kStep || item::moduleOf(nextHead) != module) break;
        const bool jump = quadruple != lastQuad + 1;
        std::size_t q = index + 1, qEnd = moduleEnd;
        if (jump || q >= qEnd) {
            if (!jump) break;
            q = quadIndex(module, quadruple, qEnd);
            if (q == unknown) break;
        }
        QuadState& state = quads[q];
        const Address writeAt = item::atOf(first);
        const std::uint32_t bytes = item::valueBytes(first);
        if (state.markedZdd != zdd) break;
        if (written) {
            if (state.writes.count != 1 || state.writes.at[0] != writeAt - zdd || state.writes.bytes[0] != bytes ||
                std::size_t{writeAt} + bytes > heapBytes)
                break;
        } else if (state.writes.count != 0) {
            break;
        }
        const std::uint64_t nextTrace = item::traceAtCursor(nextHead, traceBase, bufferLow);
        const std::uint64_t length = nextTrace - traceAt;
        char* const flags = out++;
        *flags = static_cast<char>(fmt::kSameWrites | (jump ? fmt::kJump : 0));
        if (jump) out = fmt::putNumberAt(out, quadruple);
        if (state.traceLength != length) [[unlikely]] {
            *flags = static_cast<char>(*flags | fmt::kTraceLength);
            out = fmt::putNumberAt(out, length);
            state.traceLength = static_cast<std::uint32_t>(std::min<std::uint64_t>(length, 0xffffffffu));
        }
        if (written) {
            // The value's bytes are its low ones; those past them are
            // written over by the next step (the block has slack after it).
            if constexpr (std::endian::native == std::endian::little) {
                const std::uint64_t value = first >> 32;
                std::memcpy(out, &value, 8);
            } else {
                valueBytesOf(first, reinterpret_cast<std::uint8_t*>(out));
            }
            out += bytes;
            lastWrite = writeAt;
        }
        index = q;
        moduleEnd = qEnd;
        lastQuad = quadruple;
        quadruple = item::quadrupleOf(nextHead);
        traceAt = nextTrace;
        at += written ? 16 : 8;
    }
    walk = {at, out, lastQuad, lastWrite, index, moduleEnd};
    s.quadruple = quadruple;
    s.traceAt = traceAt;
    return i;
}

// The steps in as few bytes as the common cases allow: a quadruple that
// follows the one before, with the trace length and the ranges it had the
// last time it ran, is its flag byte and the bytes it wrote. A step's
// trace length and output are where the next step starts (the block's
// ends after its last step).
char* BlockEncoder::encodeSteps(const RawChunk& raw, char* to, std::uint8_t* lineMap, std::uint8_t* writeMap) {
    const std::size_t unknown = quads_.size() - 1;
    const std::size_t heapBytes = layout_.heapBytes;
    std::uint32_t lastModule = lastModule_;
    Address lastZdd = lastZdd_;
    Walk walk{raw.bytes.data(), to, lastQuad_, lastWrite_, unknown, 0};
    auto& [at, out, lastQuad, lastWrite, index, moduleEnd] = walk;
    const char* const itemsEnd = at + raw.used;
    const auto wordAt = [itemsEnd](const char* p) {
        std::uint64_t word = item::kStep;
        if (p < itemsEnd) std::memcpy(&word, p, 8);
        return word;
    };
    Head s;
    at = readHead(at, s);
    constexpr std::uint32_t kMostStepsUntried = 64;
    std::uint32_t nextTry = 0, backoff = 1;
    for (std::uint32_t i = 0; i < raw.steps; ++i) {
        if (i >= nextTry && s.module == lastModule && s.zdd == lastZdd && i + 1 < raw.steps) {
            const std::uint32_t from = i;
            i = repeatedSteps(i, raw.steps - 1, itemsEnd, s, walk);
            // Where steps seldom repeat (a recursion's activations are
            // new every time), trying costs more than it saves: after each
            // try that takes none, twice as many steps go by before the next.
            if (i == from) {
                backoff = std::min(2 * backoff, kMostStepsUntried);
                nextTry = i + backoff;
            } else {
                backoff = 1;
            }
        }
        // The step's writes: a lone one read where the run put it, more
        // made one where they meet, their bytes then read from the shadow.
        Range lone{};
        const Range* ranges = &lone;
        std::size_t writes = 0;
        const std::uint8_t* bytesBase = nullptr;
        Address baseAt = 0;
        std::uint8_t value[kCopySlack] = {};
        // The activation of the steps after this one, where it changes.
        Address nextZdd = s.zdd;
        const std::uint64_t first = wordAt(at);
        if (item::tagOf(first) != item::kStep) {
            const char* const after = at + item::itemBytes(first);
            const std::uint64_t second = wordAt(after);
            const bool alone = item::tagOf(second) == item::kStep;
            if (alone && item::tagOf(first) == item::kValue) [[likely]] {
                lone = {item::atOf(first), item::valueBytes(first)};
                valueBytesOf(first, value);
                bytesBase = value;
            } else if (alone && item::tagOf(first) == item::kBytes) {
                lone = {item::atOf(first), item::countOf(first)};
                bytesBase = reinterpret_cast<const std::uint8_t*>(at + 8);
            }
            if (bytesBase != nullptr) {
                baseAt = lone.at;
                at = after;
                writes = lone.bytes != 0 && std::size_t{lone.at} + lone.bytes <= heapBytes ? 1 : 0;
            } else {
                // Two values, a result and its link, are most of the rest.
                if (item::tagOf(first) == item::kValue && item::tagOf(second) == item::kValue &&
                    item::tagOf(wordAt(after + 8)) == item::kStep) {
                    gatherTwoValues(first, second);
                    at = after + 8;
                } else {
                    at = gatherRanges(at, itemsEnd, nextZdd);
                }
                ranges = ranges_.data();
                writes = rangeCount_;
                bytesBase = shadow_.get();
            }
        }
        Head next = s;
        next.zdd = nextZdd;
        std::uint64_t traceEnd = raw.traceEnd, resultsEnd = raw.resultsEnd;
        if (i + 1 < raw.steps) {
            at = readHead(at, next);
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
        // A count of 0xff says none is known, not 255 writes.
        bool same = writes <= fmt::kRepeatedWrites && q.writes.count == writes;
        for (std::size_t w = 0; same && w < writes; ++w)
            same = q.writes.at[w] == ranges[w].at - s.zdd && q.writes.bytes[w] == ranges[w].bytes;
        // The same writes in the same activation are the same words: the
        // write map has them already.
        bool marked = false;
        if (same) {
            flags |= fmt::kSameWrites;
            for (std::size_t w = 0; w < writes; ++w) {
                copyWithSlack(out, bytesBase + (ranges[w].at - baseAt), ranges[w].bytes);
                out += ranges[w].bytes;
            }
            if (writes != 0) lastWrite = ranges[writes - 1].at;
            marked = q.markedZdd == s.zdd;
        } else {
            flags |= static_cast<std::uint8_t>(std::min<std::size_t>(writes, 3));
            if (writes >= 3) out = fmt::putNumberAt(out, writes);
            for (std::size_t w = 0; w < writes; ++w) {
                const Range& r = ranges[w];
                const std::uint32_t code = r.bytes == 2 ? fmt::kLength2 : r.bytes == 4 ? fmt::kLength4
                                         : r.bytes == 1 ? fmt::kLength1 : fmt::kLengthFollows;
                const std::int64_t delta = static_cast<std::int64_t>(r.at) - static_cast<std::int64_t>(lastWrite);
                out = fmt::putNumberAt(out, fmt::zigzag(delta) << 2 | code);
                if (code == fmt::kLengthFollows) out = fmt::putNumberAt(out, r.bytes);
                copyWithSlack(out, bytesBase + (r.at - baseAt), r.bytes);
                out += r.bytes;
                lastWrite = r.at;
            }
            q.writes.count = writes <= fmt::kRepeatedWrites ? static_cast<std::uint8_t>(writes) : 0xff;
            for (std::size_t w = 0; w < writes && w < fmt::kRepeatedWrites; ++w) {
                q.writes.at[w] = ranges[w].at - s.zdd;
                q.writes.bytes[w] = ranges[w].bytes;
            }
        }
        if (!marked) {
            for (std::size_t w = 0; w < writes; ++w) {
                std::uint32_t word = ranges[w].at / kWordSize;
                const std::uint32_t lastWord = (ranges[w].at + ranges[w].bytes - 1) / kWordSize;
                do {
                    const std::uint32_t bit = fmt::writeMapBit(word);
                    writeMap[bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
                } while (++word <= lastWord);
            }
            q.markedZdd = s.zdd;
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
    lastModule_ = lastModule;
    lastQuad_ = lastQuad;
    lastZdd_ = lastZdd;
    lastWrite_ = lastWrite;
    return out;
}

BlockEncoder::Range BlockEncoder::joined(const Range& a, const Range& b) {
    const Address low = std::min(a.at, b.at);
    return {low, std::max(a.at + a.bytes, b.at + b.bytes) - low};
}

// `r` made one with a range among the last few that it meets, or added
// after them.
inline void BlockEncoder::addRange(Range r, std::size_t& count) {
    constexpr std::size_t kLookBack = 4;
    const std::size_t from = count > kLookBack ? count - kLookBack : 0;
    for (std::size_t j = count; j > from;) {
        Range& m = ranges_[--j];
        if (meet(m, r)) {
            m = joined(m, r);
            return;
        }
    }
    if (count == ranges_.size()) ranges_.resize(2 * count);
    ranges_[count++] = r;
}

// The step's writes (its items from `p` to the next head) into the shadow
// heap, in their order, so that it holds each byte's final value, and
// their ranges into ranges_; returns where the step's items end. A range
// over or next to one of the last few is made one with it: a block's
// clearing and the words then stored in it, a value and its length. Ends
// stay below 2^32: ranges are in the heap. An activation item among them
// sets `zdd`.
const char* BlockEncoder::gatherRanges(const char* p, const char* end, Address& zdd) {
    std::uint8_t* const shadow = shadow_.get();
    const std::size_t heapBytes = layout_.heapBytes;
    std::size_t count = 0;
    while (p < end) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        const std::uint64_t tag = item::tagOf(word);
        if (tag == item::kStep) break;
        if (item::isActivation(word)) [[unlikely]] {
            zdd = item::atOf(word);
            p += 8;
            continue;
        }
        Range r{item::atOf(word), tag == item::kValue ? item::valueBytes(word) : item::countOf(word)};
        const char* const bytes = p + 8;
        p += item::itemBytes(word);
        if (r.bytes == 0 || static_cast<std::size_t>(r.at) + r.bytes > heapBytes) [[unlikely]]
            continue;
        if (tag == item::kValue) {
            valueBytesOf(word, shadow + r.at);
        } else if (tag == item::kBytes) {
            std::memcpy(shadow + r.at, bytes, r.bytes);
        } else {
            std::memset(shadow + r.at, 0, r.bytes);
        }
        addRange(r, count);
    }
    rangeCount_ = count;
    return p;
}

// gatherRanges for a step of two value items, `first` and `second`.
void BlockEncoder::gatherTwoValues(std::uint64_t first, std::uint64_t second) {
    const Range a{item::atOf(first), item::valueBytes(first)};
    const Range b{item::atOf(second), item::valueBytes(second)};
    const std::size_t heapBytes = layout_.heapBytes;
    if (std::size_t{a.at} + a.bytes > heapBytes || std::size_t{b.at} + b.bytes > heapBytes) [[unlikely]] {
        const std::uint64_t words[] = {first, second};
        Address unchanged = kNil;
        gatherRanges(reinterpret_cast<const char*>(words), reinterpret_cast<const char*>(words + 2), unchanged);
        return;
    }
    valueBytesOf(first, shadow_.get() + a.at);
    valueBytesOf(second, shadow_.get() + b.at);
    if (meet(a, b)) {
        ranges_[0] = joined(a, b);
        rangeCount_ = 1;
    } else {
        ranges_[0] = a;
        ranges_[1] = b;
        rangeCount_ = 2;
    }
}

}  // namespace interp
