// What the run hands over to the record's encoders: its steps as it took
// them (write_stream.h's items), a chunk of a thousand or so at a time
// (run_record.h tells how they go and record_encoder.h what becomes of
// them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "interp/heap.h"
#include "replay/record_format.h"

namespace interp {

// A chunk of a block as the run fills it.
struct RawChunk {
    ChunkBytes bytes;  // its items: each step's head, then its writes
    std::size_t used = 0;
    std::size_t clearedBytes = 0;  // zeros its items stand for (write_stream.h)
    std::uint64_t firstStep = 0;
    std::uint32_t steps = 0;
    std::uint64_t traceEnd = 0, resultsEnd = 0;  // once its last step ended
    std::string snapshot;                        // a checkpoint block's heap, in its first chunk
    bool startsBlock = false, endsBlock = false;
    // A block's first chunk: the step before the block, which decoding its
    // first step starts from (none before the run's first block).
    std::uint32_t moduleBefore = 0, quadrupleBefore = 0;
    Address zddBefore = kNil;
};

// Steps per chunk: enough that handing a chunk over costs the run little
// per step, few enough that the ring of them stays some hundreds of KB.
// Blocks are whole chunks: every chunk but the run's last is full.
inline constexpr std::uint32_t kChunkSteps = 1024;
static_assert(replay::format::kBlockSteps % kChunkSteps == 0);
inline constexpr std::uint32_t kChunksPerBlock = replay::format::kBlockSteps / kChunkSteps;

// Room after a chunk's bytes, as after the heap's arena, for the encoders'
// copies in whole words.
inline constexpr std::size_t kCopySlack = Heap::kSlack;
static_assert(WriteStream::kSlack >= kCopySlack);

}  // namespace interp
