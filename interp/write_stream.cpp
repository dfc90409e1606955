// The stream's slow ways: more room, and writes of many bytes.
#include "interp/write_stream.h"

#include <algorithm>

namespace interp {

namespace {
constexpr std::size_t kFirstRoom = 32 * 1024;
}

void WriteStream::attach(std::vector<char>& storage) {
    if (storage.size() < kFirstRoom) storage.resize(kFirstRoom);
    storage_ = &storage;
    out_ = storage.data();
    limit_ = out_ + storage.size() - kSlack;
    clearedBytes_ = 0;
}

void WriteStream::grow(std::size_t bytes) {
    const std::size_t used = this->used();
    storage_->resize(std::max(2 * storage_->size(), used + bytes + kSlack));
    out_ = storage_->data() + used;
    limit_ = storage_->data() + storage_->size() - kSlack;
}

// Read from where the bytes come from before they are written (the heap
// may be moving a text over itself), a word at a time, the last one only
// as far as the bytes go.
void WriteStream::manyBytes(std::uint32_t at, const void* from, std::size_t count) {
    char* out = room(8 + item::paddedBytes(count));
    putInStream(out, std::uint64_t{static_cast<std::uint32_t>(count)} << 32 | std::uint64_t{at} << 4 | item::kBytes);
    out += 8;
    const auto* p = static_cast<const char*>(from);
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        putInStream(out + i, word);
    }
    if (i < count) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + i, count - i);
        putInStream(out + i, word);
    }
    out_ = out + item::paddedBytes(count);
}

}  // namespace interp
