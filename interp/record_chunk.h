// What the run hands over to the record's encoders: its steps as it took
// them, a chunk of a few hundred at a time (run_record.h tells how they go
// and record_encoder.h what becomes of them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "interp/heap.h"
#include "replay/record_format.h"

namespace interp {

// A step as the run appends it, its ranges after it: per range its
// WriteLog::Range, then its bytes (in paddedBytes of them), none for a
// range the heap cleared (WriteLog::kCleared).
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

// Steps per chunk: enough that handing a chunk over costs the run little
// per step, few enough that the ring of them stays some hundreds of KB.
// Blocks are whole chunks: every chunk but the run's last is full.
inline constexpr std::uint32_t kChunkSteps = 512;
static_assert(replay::format::kBlockSteps % kChunkSteps == 0);
inline constexpr std::uint32_t kChunksPerBlock = replay::format::kBlockSteps / kChunkSteps;

// Room after a chunk's bytes, as after the heap's arena, for the encoders'
// copies in whole words.
inline constexpr std::size_t kCopySlack = Heap::kSlack;

// In a chunk, a range's bytes take whole 8-byte words: every field the
// run puts there is then aligned to its size.
inline constexpr std::size_t paddedBytes(std::size_t n) { return (n + 7) & ~std::size_t{7}; }
// The most that `ranges` ranges of `bytes` bytes in all take in a chunk.
inline constexpr std::size_t chunkBytesAtMost(std::size_t ranges, std::size_t bytes) {
    return ranges * (sizeof(WriteLog::Range) + 7) + bytes;
}

// The run's stores into a chunk go past the caches where the processor
// has a way: an encoder reads the chunk on another core, and a store to a
// line it has read would first take the line back from that core, holding
// up the run. publishChunk makes them visible before the chunk is handed
// over.
inline void putInChunk(char* at, std::uint64_t value) {
#if defined(__x86_64__)
    _mm_stream_si64(reinterpret_cast<long long*>(at), static_cast<long long>(value));
#else
    std::memcpy(at, &value, sizeof value);
#endif
}
inline void putInChunk(char* at, std::uint32_t value) {
#if defined(__x86_64__)
    _mm_stream_si32(reinterpret_cast<int*>(at), static_cast<int>(value));
#else
    std::memcpy(at, &value, sizeof value);
#endif
}
inline void publishChunk() {
#if defined(__x86_64__)
    _mm_sfence();
#endif
}

// Puts the `n` bytes a step just wrote to the heap into a chunk, in
// paddedBytes(n). The usual sizes of the heap's stores are read with loads
// of the same size: a wider load could not be served from a store still on
// its way to the cache and would wait for it, and for every store before
// it. Others are read a word at a time, which the arena's slack allows.
inline void putWritten(char* to, const std::uint8_t* from, std::size_t n) {
    std::uint64_t word = 0;
    switch (n) {
    case 1: word = *from; break;
    case 2: { std::uint16_t v; std::memcpy(&v, from, 2); word = v; } break;
    case 4: { std::uint32_t v; std::memcpy(&v, from, 4); word = v; } break;
    case 8: std::memcpy(&word, from, 8); break;
    default:
        for (std::size_t i = 0; i < n; i += 8) {
            std::memcpy(&word, from + i, 8);
            putInChunk(to + i, word);
        }
        return;
    }
    putInChunk(to, word);
}

}  // namespace interp
