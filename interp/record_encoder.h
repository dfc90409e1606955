// Encodes the run's raw steps into the blocks of finte.klx (the layout of
// replay/record_format.h): ranges made one where they meet, each step's
// flags against the step before, the summaries for the searches, the
// checksum. A block stands alone, its head carrying the step before it, so
// that several encoders may share a run's blocks, each taking every so
// many; one block is encoded chunk by chunk as they come.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "interp/heap.h"
#include "interp/record_chunk.h"
#include "replay/record_format.h"

namespace interp {

class BlockEncoder {
public:
    // What every encoder of a run works from, read only.
    struct Layout {
        // Per module, where its quadruples start in quadLines; the entry
        // after the last module is their end.
        std::vector<std::size_t> moduleBase;
        std::vector<int> quadLines;  // the source line of each quadruple
        std::size_t lineMapBytes = 0;
        std::size_t heapBytes = 0;
    };
    explicit BlockEncoder(const Layout& layout);

    // Encodes the next chunk of the block (the first starts it); true when
    // it ends the block, which block() then holds until the next chunk.
    bool encode(const RawChunk& raw);
    std::string_view block() const { return {encoded_.data(), head_.totalBytes}; }

private:
    // Per quadruple, what its last step in the block had, in one cache
    // line: its trace length, its ranges from the zdd and the zdd its
    // words were marked from in the write map, its line's bit in the line
    // map.
    struct alignas(64) QuadState {
        std::uint32_t traceLength = ~std::uint32_t{0};  // ~0: none yet
        std::uint32_t lineByte = 0;
        std::uint8_t lineBit = 0;
        Address markedZdd = kNil;
        replay::format::RepeatedWrites writes;
    };
    static_assert(sizeof(QuadState) == 64);
    // A step's head as the items give it, what it does not carry kept
    // from the head before.
    struct Head {
        std::uint32_t module = 0, quadruple = 0;
        Address zdd = kNil;
        std::uint64_t traceAt = 0, traceBase = 0, resultsAt = 0;
        std::uint32_t bufferLow = 0;
    };
    struct Range {
        Address at;
        std::uint32_t bytes;
    };
    // Ranges that overlap or touch, and the one range they make.
    static bool meet(const Range& a, const Range& b) { return a.at <= b.at + b.bytes && b.at <= a.at + a.bytes; }
    static Range joined(const Range& a, const Range& b);
    // Inlined: it runs for every step.
    [[gnu::always_inline]] static inline const char* readHead(const char* p, Head& h);
    void beginBlock(const RawChunk& raw);
    void endBlock();
    char* encodeSteps(const RawChunk& raw, char* to, std::uint8_t* lineMap, std::uint8_t* writeMap);
    // Where encodeSteps is, between two steps: its place in the items and
    // the block, what the steps before left, the quadruple's entry in
    // quads_ and the end of its module's.
    struct Walk {
        const char* at;
        char* out;
        std::uint32_t lastQuad;
        Address lastWrite;
        std::size_t index, moduleEnd;
    };
    // Inlined: a call that takes no step would cost more than a step the
    // general way.
    [[gnu::always_inline]] inline std::uint32_t repeatedSteps(std::uint32_t i, std::uint32_t last,
                                                              const char* itemsEnd, Head& s, Walk& walk);
    const char* gatherRanges(const char* items, const char* end, Address& zdd);
    void gatherTwoValues(std::uint64_t first, std::uint64_t second);
    // Inlined: it runs for every write of a step of several.
    [[gnu::always_inline]] inline void addRange(Range r, std::size_t& count);
    std::size_t quadIndex(std::uint32_t module, std::uint32_t quad, std::size_t& moduleEnd) const;

    const Layout& layout_;
    // The written bytes, where the heap has them: only a step's own are
    // ever read back, so it is never cleared.
    std::unique_ptr<std::uint8_t[]> shadow_;
    std::vector<Range> ranges_;  // the step's, made one where they meet: rangeCount_ of them
    std::size_t rangeCount_ = 0;
    std::vector<char> encoded_;  // the block as written: head, maps, snapshot, steps
    std::size_t encodedUsed_ = 0;
    replay::format::BlockHead head_;  // the block's being encoded
    std::uint32_t lastModule_ = 0, lastQuad_ = 0;
    Address lastZdd_ = kNil;
    Address lastWrite_ = 0;  // the block's last range so far
    // One per quadruple of the layout; the last stands for a quadruple
    // outside the tables and is kept as new.
    std::vector<QuadState> quads_;
};

}  // namespace interp
