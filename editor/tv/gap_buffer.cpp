// Gap moves, growth and the line-end searches of the gap buffer.
#include "editor/tv/gap_buffer.h"

#include <algorithm>
#include <cstring>

namespace tv {

namespace {
// Keeps the text in one array with a gap at the place of the last edit, so that edits close
// together move few bytes. The text is what lies before gapStart_ and from gapEnd_ on, and
// positions count it as if there were no gap. insert and erase first bring the gap to their
// position, then shrink or widen it. The searches and substr read the two pieces in turn and leave
// the gap where it is.
constexpr std::size_t kMinGap = 4096;

// memcpy and memmove that accept empty ranges (whose pointers may be null).
void copyBytes(char* to, const char* from, std::size_t n) {
    if (n > 0) std::memcpy(to, from, n);
}
void moveBytes(char* to, const char* from, std::size_t n) {
    if (n > 0) std::memmove(to, from, n);
}

// memrchr over [data, data + n).
const char* lastOf(const char* data, std::size_t n, char c) {
    for (std::size_t i = n; i > 0; --i)
        if (data[i - 1] == c) return data + i - 1;
    return nullptr;
}
}  // namespace

void GapBuffer::moveGap(std::size_t pos) {
    if (pos < gapStart_) {
        const std::size_t n = gapStart_ - pos;
        // With "abcdef" and a gap at [4, 10), moving to 2 carries "cd" to [8, 10) and leaves the
        // gap at [2, 8). The ranges overlap when the gap is shorter than the move, hence memmove.
        moveBytes(data_.data() + gapEnd_ - n, data_.data() + pos, n);
        gapStart_ -= n;
        gapEnd_ -= n;
    } else if (pos > gapStart_) {
        const std::size_t n = pos - gapStart_;
        moveBytes(data_.data() + gapStart_, data_.data() + gapEnd_, n);
        gapStart_ += n;
        gapEnd_ += n;
    }
}

void GapBuffer::reserveGap(std::size_t needed) {
    if (gapLength() >= needed) return;
    const std::size_t tail = data_.size() - gapEnd_;
    // Doubling keeps a long run of inserts cheap, while the other term makes sure that a large
    // insert fits. For 10000 bytes and 100 needed, the choice is between 14196 and 20000.
    const std::size_t newSize = std::max(data_.size() + needed + kMinGap, data_.size() * 2);
    std::vector<char> grown(newSize);
    copyBytes(grown.data(), data_.data(), gapStart_);
    copyBytes(grown.data() + newSize - tail, data_.data() + gapEnd_, tail);
    data_.swap(grown);
    // Set last, because the copy of the tail still needs the old value.
    gapEnd_ = newSize - tail;
}

// text must not be a view into this buffer: growing frees the array it points to, and moving the
// gap shifts its bytes.
void GapBuffer::insert(std::size_t pos, std::string_view text) {
    pos = std::min(pos, size());
    reserveGap(text.size());
    moveGap(pos);
    copyBytes(data_.data() + gapStart_, text.data(), text.size());
    gapStart_ += text.size();
}

void GapBuffer::erase(std::size_t pos, std::size_t count) {
    pos = std::min(pos, size());
    // pos is limited first, so this subtraction cannot wrap below zero.
    count = std::min(count, size() - pos);
    moveGap(pos);
    // The erased bytes simply become part of the gap, and the array keeps its size.
    gapEnd_ += count;
}

void GapBuffer::assign(std::string_view text) {
    std::vector<char> fresh(text.size() + kMinGap);
    // The copy is complete before the swap, so here text may be a view of the old contents.
    copyBytes(fresh.data() + kMinGap, text.data(), text.size());
    data_.swap(fresh);
    gapStart_ = 0;
    gapEnd_ = kMinGap;
}

std::string GapBuffer::substr(std::size_t pos, std::size_t count) const {
    pos = std::min(pos, size());
    count = std::min(count, size() - pos);
    std::string out;
    out.reserve(count);
    const std::string_view a = before(), b = after();
    if (pos < a.size()) out.append(a.substr(pos, std::min(count, a.size() - pos)));
    const std::size_t done = out.size();
    // With 4 bytes before the gap, pos 2 and count 5, the first piece gives 2 bytes and this takes
    // 3 from offset 0 of the second.
    if (done < count) out.append(b.substr(pos + done - a.size(), count - done));
    return out;
}

std::size_t GapBuffer::find(char c, std::size_t from) const {
    const std::string_view a = before(), b = after();
    if (from < a.size()) {
        const void* hit = std::memchr(a.data() + from, c, a.size() - from);
        if (hit != nullptr) return static_cast<std::size_t>(static_cast<const char*>(hit) - a.data());
        // A miss in the first piece goes on at the start of the second, which also keeps the next
        // subtraction from wrapping.
        from = a.size();
    }
    const std::size_t off = from - a.size();
    if (off >= b.size()) return npos;
    const void* hit = std::memchr(b.data() + off, c, b.size() - off);
    return hit == nullptr ? npos : a.size() + static_cast<std::size_t>(static_cast<const char*>(hit) - b.data());
}

std::size_t GapBuffer::findBack(char c, std::size_t beforePos) const {
    const std::string_view a = before(), b = after();
    // The character at beforePos itself is not looked at, so a search from 0 finds nothing.
    beforePos = std::min(beforePos, size());
    if (beforePos > a.size()) {
        const char* hit = lastOf(b.data(), beforePos - a.size(), c);
        if (hit != nullptr) return a.size() + static_cast<std::size_t>(hit - b.data());
        beforePos = a.size();
    }
    const char* hit = lastOf(a.data(), beforePos, c);
    return hit == nullptr ? npos : static_cast<std::size_t>(hit - a.data());
}

std::size_t GapBuffer::count(char c, std::size_t from, std::size_t to) const {
    to = std::min(to, size());
    std::size_t n = 0;
    // Counts in the half-open range [from, to); a start past the end gives npos at once, and so
    // zero.
    for (std::size_t p = find(c, from); p != npos && p < to; p = find(c, p + 1)) ++n;
    return n;
}

}  // namespace tv
