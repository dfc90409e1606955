// What the run hands over to the record's encoders: its steps as it took
// them, a chunk of a few hundred at a time (run_record.h tells how they go
// and record_encoder.h what becomes of them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "interp/heap.h"
#include "replay/record_format.h"

namespace interp {

// A step as the run appends it, its ranges after it: per range its
// WriteLog::Range, then its bytes.
struct RawStep {
    std::uint32_t module, quadruple;
    Address zdd;
    std::uint32_t writes;
    std::uint64_t traceAt, resultsAt;  // bytes of finte.klq and Resultats.klq before it
};

// A chunk of a block as the run fills it.
struct RawChunk {
    std::vector<char> bytes;
    std::size_t used = 0;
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

// Steps per chunk: with their ranges some tens of KB at most, which stay in
// the run's first caches until an encoder reads them. Blocks are whole
// chunks: every chunk but the run's last is full.
inline constexpr std::uint32_t kChunkSteps = 256;
static_assert(replay::format::kBlockSteps % kChunkSteps == 0);
inline constexpr std::uint32_t kChunksPerBlock = replay::format::kBlockSteps / kChunkSteps;

// Room after a chunk's bytes, as after the heap's arena, for copies in
// whole words.
inline constexpr std::size_t kCopySlack = Heap::kSlack;

// Copies `n` bytes, a short run as one 16-byte word: both sides have that
// much slack after them, and what it copies past `n` is written over next.
inline void copyWithSlack(void* to, const void* from, std::size_t n) {
    if (n <= kCopySlack) [[likely]] {
        std::memcpy(to, from, kCopySlack);
    } else {
        std::memcpy(to, from, n);
    }
}

// Copies the `n` bytes a step just wrote to the heap, the usual sizes of
// its stores with loads of the same size: a wider load could not be
// served from a store still on its way to the cache and would wait for it,
// and for every store before it.
inline void copyJustWritten(void* to, const void* from, std::size_t n) {
    switch (n) {
    case 1: std::memcpy(to, from, 1); break;
    case 2: std::memcpy(to, from, 2); break;
    case 4: std::memcpy(to, from, 4); break;
    case 8: std::memcpy(to, from, 8); break;
    default: copyWithSlack(to, from, n); break;
    }
}

}  // namespace interp
