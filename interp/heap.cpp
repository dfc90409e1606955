// First-fit over the released runs, then the untouched space above them.
//
// Released blocks are merged with their free neighbours, and a run that
// reaches the top gives its space back to it, so a program that allocates
// and releases in a stack-like order (calls and returns) keeps a short list
// of holes and the same addresses at every depth.
#include "interp/heap.h"

#include <algorithm>
#include <type_traits>

namespace interp {

namespace {

// Most blocks are a granule or a few (cells, small zdds): cleared by two
// stores of a size known here, which may overlap, rather than by a
// library call or a string instruction, whose start-up costs more than
// such a block.
[[gnu::always_inline]] inline void clearGranules(std::uint8_t* block, std::uint32_t count) {
    static constexpr std::uint8_t kZeros[32] = {};
    const std::size_t bytes = static_cast<std::size_t>(count) * Heap::kGranule;
    const auto clearTwice = [block, bytes]<std::size_t kWidth>(std::integral_constant<std::size_t, kWidth>) {
        std::memcpy(block, kZeros, kWidth);
        std::memcpy(block + bytes - kWidth, kZeros, kWidth);
    };
    if (count <= 2) {
        clearTwice(std::integral_constant<std::size_t, 8>{});
    } else if (count <= 4) {
        clearTwice(std::integral_constant<std::size_t, 16>{});
    } else if (count <= 8) {
        clearTwice(std::integral_constant<std::size_t, 32>{});
    } else {
        std::memset(block, 0, bytes);
    }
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
    if (stream_ != nullptr) stream_->cleared(static_cast<Address>(start * kGranule), static_cast<std::size_t>(need) * kGranule);
    clearGranules(arena_.data() + static_cast<std::size_t>(start) * kGranule, need);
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
