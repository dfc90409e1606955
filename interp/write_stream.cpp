// The stream's slow ways: lines sent to the chunk, writes of many bytes.
#include "interp/write_stream.h"

#include <algorithm>

namespace interp {

namespace {

constexpr std::size_t kFirstRoom = 32 * 1024;

// Whole lines from the stage to the chunk, past the caches: two moves a
// line where the processor has 32-byte ones, four where it has not.
#if defined(__x86_64__)
[[gnu::target("avx2")]] void sendLinesInHalves(char* to, const char* from, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; i += 64) {
        const auto* line = reinterpret_cast<const __m256i*>(from + i);
        auto* out = reinterpret_cast<__m256i*>(to + i);
        const __m256i a = _mm256_load_si256(line), b = _mm256_load_si256(line + 1);
        _mm256_stream_si256(out, a);
        _mm256_stream_si256(out + 1, b);
    }
}
#endif

void sendLinesPastCaches(char* to, const char* from, std::size_t bytes) {
#if defined(__x86_64__)
    static const bool halves = __builtin_cpu_supports("avx2");
    if (halves) return sendLinesInHalves(to, from, bytes);
    for (std::size_t i = 0; i < bytes; i += 64) {
        const auto* line = reinterpret_cast<const __m128i*>(from + i);
        auto* out = reinterpret_cast<__m128i*>(to + i);
        const __m128i a = _mm_load_si128(line), b = _mm_load_si128(line + 1);
        const __m128i c = _mm_load_si128(line + 2), d = _mm_load_si128(line + 3);
        _mm_stream_si128(out, a);
        _mm_stream_si128(out + 1, b);
        _mm_stream_si128(out + 2, c);
        _mm_stream_si128(out + 3, d);
    }
#else
    std::memcpy(to, from, bytes);
#endif
}

}  // namespace

void WriteStream::prepare(ChunkBytes& storage) {
    if (storage.size() < kFirstRoom) storage.resize(kFirstRoom);
}

void WriteStream::attach(ChunkBytes& storage) {
    prepare(storage);
    storage_ = &storage;
    sent_ = 0;
    out_ = stage_;
    clearedBytes_ = 0;
}

char* WriteStream::storageFor(std::size_t bytes) {
    if (sent_ + bytes + kSlack > storage_->size()) storage_->resize(std::max(2 * storage_->size(), sent_ + bytes + kSlack));
    return storage_->data() + sent_;
}

// The storage starts on a line and sent_ is whole lines: each line of the
// stage is a line of the chunk.
void WriteStream::sendLines() {
    const std::size_t staged = static_cast<std::size_t>(out_ - stage_);
    const std::size_t lines = staged & ~(kLine - 1);
    sendLinesPastCaches(storageFor(lines), stage_, lines);
    sent_ += lines;
    std::memmove(stage_, stage_ + lines, staged - lines);
    out_ = stage_ + (staged - lines);
}

std::size_t WriteStream::sendAll() {
    sendLines();
    const std::size_t rest = static_cast<std::size_t>(out_ - stage_);
    std::memcpy(storageFor(rest), stage_, rest);
    sent_ += rest;
    out_ = stage_;
    return sent_;
}

// Read from where the bytes come from before they are written (the heap
// may be moving a text over itself), a word at a time, the last one only
// as far as the bytes go; in items of at most kMaxItem.
void WriteStream::manyBytes(std::uint32_t at, const void* from, std::size_t count) {
    const auto* p = static_cast<const char*>(from);
    do {
        const std::size_t piece = std::min(count, kMaxItem - 8);
        char* out = room(8 + item::paddedBytes(piece));
        putWord(out, item::wordOf(item::kBytes, at, piece));
        out += 8;
        std::size_t i = 0;
        for (; i + 8 <= piece; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            putWord(out + i, word);
        }
        if (i < piece) {
            std::uint64_t word = 0;
            std::memcpy(&word, p + i, piece - i);
            putWord(out + i, word);
        }
        out_ = out + item::paddedBytes(piece);
        p += piece;
        at += static_cast<std::uint32_t>(piece);
        count -= piece;
    } while (count != 0);
}

}  // namespace interp
