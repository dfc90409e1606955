// The editor's text: one array with a gap at the place of the last edit.
//
// Typing and deleting at the cursor only moves the gap's edges, so an edit
// costs nothing however long the text; moving the cursor far away moves
// the bytes between the two places once. The text is the part before the
// gap followed by the part after it, which is how it is written to a file.
// Line ends are found with memchr over the two parts, so counting the
// lines of a long text stays a matter of milliseconds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class GapBuffer {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    std::size_t size() const { return data_.size() - gapLength(); }
    bool empty() const { return size() == 0; }
    char at(std::size_t pos) const { return pos < gapStart_ ? data_[pos] : data_[pos + gapLength()]; }

    // Throws std::bad_alloc when the text cannot grow.
    void insert(std::size_t pos, std::string_view text);
    void erase(std::size_t pos, std::size_t count);
    void assign(std::string_view text);
    std::string substr(std::size_t pos, std::size_t count) const;

    // The two parts, in order.
    std::string_view before() const { return std::string_view(data_.data(), gapStart_); }
    std::string_view after() const {
        return std::string_view(data_.data() + gapEnd_, data_.size() - gapEnd_);
    }

    // The text from `pos` to the end in one piece (the gap moves to `pos`).
    std::string_view tail(std::size_t pos) {
        moveGap(std::min(pos, size()));
        return after();
    }

    // The first `c` at or after `from`, or npos.
    std::size_t find(char c, std::size_t from) const;
    // The last `c` before `before` (exclusive), or npos.
    std::size_t findBack(char c, std::size_t before) const;
    // The number of `c` in [from, to).
    std::size_t count(char c, std::size_t from, std::size_t to) const;

private:
    std::size_t gapLength() const { return gapEnd_ - gapStart_; }
    void moveGap(std::size_t pos);
    void reserveGap(std::size_t needed);

    std::vector<char> data_;
    std::size_t gapStart_ = 0, gapEnd_ = 0;
};

}  // namespace tv
