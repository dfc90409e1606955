// First-fit over the released runs, then the untouched space above them.
//
// Released blocks are merged with their free neighbours, and a run that
// reaches the top gives its space back to it, so a program that allocates
// and releases in a stack-like order (calls and returns) keeps a short list
// of holes and the same addresses at every depth.
#include "interp/heap.h"

#include <algorithm>

namespace interp {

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
    // Most blocks are a granule or a few (cells, small zdds): cleared in
    // place rather than through a library call.
    std::uint8_t* block = arena_.data() + static_cast<std::size_t>(start) * kGranule;
    if (need <= 8) {
        const std::uint64_t zero = 0;
        for (Granule g = 0; g < need; ++g) std::memcpy(block + g * kGranule, &zero, kGranule);
    } else {
        std::memset(block, 0, static_cast<std::size_t>(need) * kGranule);
    }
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
    auto next = std::lower_bound(holes_.begin(), holes_.end(), start,
                                 [](const Hole& h, Granule at) { return h.start < at; });
    if (next != holes_.begin()) {
        auto previous = std::prev(next);
        if (previous->start + previous->count == start) {
            start = previous->start;
            count += previous->count;
            next = holes_.erase(previous);
        }
    }
    if (next != holes_.end() && start + count == next->start) {
        count += next->count;
        next = holes_.erase(next);
    }
    if (start + count == top_) {
        top_ = start;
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
