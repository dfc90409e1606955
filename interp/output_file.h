// A text file written at the speed of the disk: the trace finte.klq and the
// results Resultats.klq.
//
// The trace is the bulk of what kelrun does, so this writer appends into
// one large buffer with no allocation per line and formats numbers itself
// (no iostreams, no std::string per piece); the buffer goes to the file in
// large blocks, by a writer thread of its own while the next block fills:
// the run computes while the disk writes, instead of waiting for it. A
// line is built through a Line: it reserves room once and
// then appends without checks. Pieces are UTF-8 literals as they stand in
// the code (`raw`), internal Latin-1 text from the program (`text`), or
// numbers. Whatever was written is on disk after close(), which every way
// a run ends goes through.
//
// A write failure (a full disk, the file-size limit) and a file that would
// pass its size limit are thrown as an OutputFailure, which the run turns
// into a stop: the run ends cleanly and tells why. The limit is kept
// exactly: the file is cut after the last whole line within it. It is
// looked at only when a block is handed to the writer, which costs nothing
// per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace interp {

// What stopped the writing of an output file.
struct OutputFailure {
    std::string path;
    int err = 0;                // errno of the failed write; 0 when the limit was reached
    std::uint64_t limit = 0;    // the size limit reached (err == 0)
};

// "0000" "0001" ... "9999": the four-digit groups numbers are written with,
// and the digits each has without its leading zeros (one load where three
// comparisons were, for every number of the trace).
struct DecimalGroups {
    char digits[4 * 10000];
    std::uint8_t lengths[10000];
    constexpr DecimalGroups() : digits(), lengths() {
        for (int v = 0; v < 10000; ++v) {
            for (int i = 0, d = v; i < 4; ++i, d /= 10) digits[4 * v + 3 - i] = static_cast<char>('0' + d % 10);
            lengths[v] = static_cast<std::uint8_t>(1 + (v >= 10) + (v >= 100) + (v >= 1000));
        }
    }
};
inline constexpr DecimalGroups kDecimalGroups{};

class OutputFile {
public:
    OutputFile();
    ~OutputFile();  // closes; a failure there can no longer be reported
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates (truncates) the file; false with errno set when it cannot.
    bool create(const std::string& path);
    bool isOpen() const { return fd_ >= 0; }
    // The most bytes the file may hold; 0 for no limit.
    void setLimit(std::uint64_t bytes) {
        limit_ = bytes;
        updateCapacity();
    }

    // Room for `bytes` more bytes at the end of the buffer (at most
    // kMaxPiece), written out first if need be.
    char* reserve(std::size_t bytes) {
        if (static_cast<std::size_t>(roomEnd_ - cursor_) < bytes) makeRoom(bytes);
        return cursor_;
    }
    void commit(char* end) { cursor_ = end; }

    // A block whose storage goes on for at least kSlack bytes after it
    // (the prepared headers of the quadruples, 60 to 70 bytes each):
    // its first kSlack bytes copied whole, in a few moves and no loop, the
    // rest in 32-byte steps.
    static constexpr std::size_t kSlack = 80;
    void padded(std::string_view utf8) {
        char* at = reserve(utf8.size() + kSlack);
        std::memcpy(at, utf8.data(), kSlack);
        for (std::size_t i = kSlack; i < utf8.size(); i += 32) std::memcpy(at + i, utf8.data() + i, 32);
        commit(at + utf8.size());
    }
    void raw(std::string_view utf8) {
        if (utf8.size() > kMaxPiece) return rawInPieces(utf8);
        commit(put(reserve(utf8.size()), utf8));
    }
    void character(char c) { commit(put(reserve(1), c)); }
    void newline() { character('\n'); }
    void number(long value);
    // Right-aligned in `width` columns (a wider number is written whole).
    void numberRightAligned(long value, int width);
    // Internal (Latin-1) text, written as UTF-8.
    void text(std::string_view internal);

    // Writes the buffer out and closes; throws OutputFailure on a failure.
    void close();
    // Bytes written so far (buffered ones included).
    std::uint64_t bytesWritten() const { return flushed_ + bufferedBytes(); }
    // Bytes in the buffer, not handed to the writer yet: at most kCapacity.
    std::size_t bufferedBytes() const { return static_cast<std::size_t>(cursor_ - buffer_.get()); }
    // Where the next byte goes, and the buffer it goes into (which changes
    // only when the buffer is handed over).
    const char* cursor() const { return cursor_; }
    const char* buffer() const { return buffer_.get(); }
    // Sets `*word` to zero whenever the buffer is handed over (nullptr: no
    // more): how a watcher that reads one word at every step learns that
    // bytesWritten() is no longer what it was plus what is buffered.
    void zeroOnFlush(std::uint64_t* word) { zeroOnFlush_ = word; }

    // The unchecked pieces, at a cursor inside reserved room.
    static char* put(char* at, char c) {
        *at = c;
        return at + 1;
    }
    // Copies of a known size compile to a few moves: short pieces are
    // copied as overlapping words rather than through a library call, long
    // ones 16 bytes at a time.
    static char* put(char* at, std::string_view utf8) {
        const char* from = utf8.data();
        const std::size_t n = utf8.size();
        if (n >= 16) {
            for (std::size_t i = 0; i + 16 < n; i += 16) std::memcpy(at + i, from + i, 16);
            std::memcpy(at + n - 16, from + n - 16, 16);
        } else if (n >= 8) {
            std::memcpy(at, from, 8);
            std::memcpy(at + n - 8, from + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(at, from, 4);
            std::memcpy(at + n - 4, from + n - 4, 4);
        } else if (n >= 2) {
            std::memcpy(at, from, 2);
            std::memcpy(at + n - 2, from + n - 2, 2);
        } else if (n == 1) {
            *at = *from;
        }
        return at + n;
    }
    // Numbers below 10^8 in magnitude (every 16-bit value and heap
    // address) go through a table of the four-digit groups "0000".."9999":
    // 40 KB, which stays in the processor's cache whatever values a run
    // writes. Four bytes are always stored (room for them is reserved).
    static char* putNumber(char* at, long value) {
        if (value >= 0 && value < kGroupsLimit) return putGroups(at, static_cast<std::uint32_t>(value));
        if (value < 0 && value > -kGroupsLimit) {
            *at = '-';
            return putGroups(at + 1, static_cast<std::uint32_t>(-value));
        }
        return putNumberSlowly(at, value);
    }
    static char* putText(char* at, std::string_view internal);

    static constexpr std::size_t kMaxNumber = 21;    // a long, sign included
    static constexpr std::size_t kMaxPiece = 4096;   // the most one reserve asks (slack included)
    static constexpr std::size_t kCapacity = std::size_t{1} << 20;  // the buffer's bytes

private:
    static constexpr long kGroupsLimit = 100000000;
    // v < 10^4, without leading zeros: its group from the first digit that
    // counts (the four bytes copied end inside the next group).
    static char* putLeadingGroup(char* at, std::uint32_t v) {
        const unsigned length = kDecimalGroups.lengths[v];
        std::memcpy(at, kDecimalGroups.digits + 4 * v + 4 - length, 4);
        return at + length;
    }
    static char* putGroups(char* at, std::uint32_t v) {
        if (v < 10000) return putLeadingGroup(at, v);
        at = putLeadingGroup(at, v / 10000);
        std::memcpy(at, kDecimalGroups.digits + 4 * (v % 10000), 4);
        return at + 4;
    }
    static char* putNumberSlowly(char* at, long value);

    // Near the limit the buffer counts as full a little past it, so that the
    // block that passes the limit is handed over at once, a few lines after
    // the limit was reached.
    void updateCapacity();
    void makeRoom(std::size_t bytes);
    void rawInPieces(std::string_view utf8);
    // Hands the filled buffer to the writer and goes on in the other one;
    // a buffer that would take the file past its limit is cut, written,
    // and the limit thrown. `last`: the file is being closed, and a file
    // that fits in its buffer is written here, with no writer to start.
    void flush(bool last = false);
    // Waits until the writer has written what it was given; throws a write
    // failure it met, with the file closed.
    void waitForWriter();
    [[noreturn]] void fail(int err);
    void stopWriter();
    void writerLoop();

    std::unique_ptr<char[]> buffer_;  // the one being filled
    std::unique_ptr<char[]> spare_;   // the one being written, or free
    // Where the next byte goes, and the end of what reserve() uses of
    // buffer_: pointers, so that a line's reserve and commit are a
    // comparison and a store.
    char* cursor_ = nullptr;
    char* roomEnd_ = nullptr;
    std::uint64_t flushed_ = 0;
    int fd_ = -1;
    std::string path_;
    std::uint64_t limit_ = 0;
    std::uint64_t* zeroOnFlush_ = nullptr;

    // The writer thread and what it shares with the filling side.
    std::thread writer_;
    std::mutex mutex_;
    std::condition_variable changed_;
    const char* pending_ = nullptr;  // the block to write, null when the writer is idle
    std::size_t pendingSize_ = 0;
    bool stopping_ = false;
    int writeError_ = 0;  // errno of the first failed write
};

}  // namespace interp
