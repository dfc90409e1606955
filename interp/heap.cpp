// First-fit over the released runs, then the untouched space above them.
//
// Released blocks are merged with their free neighbours, and a run that
// reaches the top gives its space back to it, so a program that allocates
// and releases in a stack-like order (calls and returns) keeps a short list
// of holes and the same addresses at every depth.
#include "interp/heap.h"

#include <algorithm>

namespace interp {

namespace {

// `bytes` (at least kWidth) zeroed from `block` by two stores, which
// overlap where the block is shorter than two.
template <std::size_t kWidth>
void clearEnds(std::uint8_t* block, std::size_t bytes) {
    static constexpr std::uint8_t kZeros[kWidth] = {};
    std::memcpy(block, kZeros, kWidth);
    std::memcpy(block + bytes - kWidth, kZeros, kWidth);
}

// Most blocks are a granule or a few (cells, small zdds): cleared by two
// stores of a size known here rather than by a library call or a string
// instruction, whose start-up costs more than such a block.
void clearGranules(std::uint8_t* block, std::uint32_t count) {
    const std::size_t bytes = static_cast<std::size_t>(count) * Heap::kGranule;
    if (count <= 2)
        clearEnds<8>(block, bytes);
    else if (count <= 4)
        clearEnds<16>(block, bytes);
    else if (count <= 8)
        clearEnds<32>(block, bytes);
    else
        std::memset(block, 0, bytes);
}

}  // namespace

Heap::Heap(std::size_t size)
    : granules_(static_cast<Granule>(std::clamp(size, kMinHeapSize, kMaxHeapSize) / kGranule)),
      arena_(std::size_t{granules_} * kGranule + kSlack), live_(granules_) {}

Heap::Granule Heap::granulesFor(std::size_t bytes) {
    return static_cast<Granule>((std::max<std::size_t>(bytes, 1) + kGranule - 1) / kGranule);
}

Address Heap::allocate(std::size_t bytes) {
    if (bytes > size()) return kNil;
    const Granule need = granulesFor(bytes);
    const Address block = take(need);
    if (block == kNil) return kNil;
    if (stream_ != nullptr) stream_->cleared(block, static_cast<std::size_t>(need) * kGranule);
    clearGranules(arena_.data() + block, need);
    return block;
}

Address Heap::allocateInteger(std::int16_t value) {
    static_assert(kGranule == sizeof(std::uint64_t));
    const Address block = take(1);
    if (block == kNil) return kNil;
    const std::uint64_t cell = static_cast<std::uint16_t>(value);
    if (stream_ != nullptr) stream_->granule(block, static_cast<std::uint32_t>(cell));
    std::memcpy(arena_.data() + block, &cell, kGranule);
    return block;
}

// The lowest `need` free granules, marked live; kNil when none are.
Address Heap::take(Granule need) {
    Granule start = 0;
    auto hole = std::find_if(holes_.begin(), holes_.end(), [need](const Hole& h) { return h.count >= need; });
    if (hole != holes_.end()) {
        start = hole->start;
        if (hole->count == need) {
            holes_.erase(hole);
        } else {
            hole->start += need;
            hole->count -= need;
        }
    } else if (granules_ - top_ >= need) {
        start = top_;
        top_ += need;
        highest_ = std::max(highest_, top_);
    } else {
        return kNil;
    }
    live_[start] = need;
    return static_cast<Address>(start * kGranule);
}

void Heap::release(Address block) {
    if (block == kNil || block % kGranule != 0) return;
    const Granule start = block / kGranule;
    if (start >= granules_ || live_[start] == 0) return;
    const Granule count = live_[start];
    live_[start] = 0;
    addHole(start, count);
}

void Heap::addHole(Granule start, Granule count) {
    // Above every hole, as most releases of a stack-like program are: only
    // the last hole and the top can be its neighbours.
    if (holes_.empty() || holes_.back().start < start) {
        if (!holes_.empty() && holes_.back().start + holes_.back().count == start) {
            start = holes_.back().start;
            count += holes_.back().count;
            holes_.pop_back();
        }
        if (start + count == top_)
            top_ = start;
        else
            holes_.push_back(Hole{start, count});
        return;
    }
    // Below the last hole: it lies between two holes or below the first,
    // and never reaches the top. Merged in place, one move of the list at
    // most.
    const auto next = std::lower_bound(holes_.begin(), holes_.end(), start,
                                       [](const Hole& h, Granule at) { return h.start < at; });
    const auto previous = next == holes_.begin() ? holes_.end() : std::prev(next);
    const bool joinsPrevious = previous != holes_.end() && previous->start + previous->count == start;
    const bool joinsNext = start + count == next->start;
    if (joinsPrevious && joinsNext) {
        previous->count += count + next->count;
        holes_.erase(next);
    } else if (joinsPrevious) {
        previous->count += count;
    } else if (joinsNext) {
        next->start = start;
        next->count += count;
    } else {
        holes_.insert(next, Hole{start, count});
    }
}

std::size_t Heap::freeBytes() const {
    std::size_t free = static_cast<std::size_t>(granules_ - top_);
    for (const Hole& h : holes_) free += h.count;
    return free * kGranule;
}

}  // namespace interp
