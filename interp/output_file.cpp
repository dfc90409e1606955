// Buffered output straight to the file descriptor.
#include "interp/output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <new>
#include <utility>

#include "console/files.h"

namespace interp {

namespace {

// "00" "01" ... "99": two digits per step.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace

// Collects output in one buffer while a second thread writes the previous one, and swaps the two
// at each handover. A caller reserves room, writes at the returned pointer and commits the new
// end; when room runs out, reserve leads to flush. The block to write, its size, the stop flag and
// the first error pass between the threads under mutex_, and a null pending_ means the writer is
// idle. A failed write therefore surfaces at a later flush or at close, as an OutputFailure.
OutputFile::OutputFile()
    : buffer_(new char[kCapacity]),
      spare_(new char[kCapacity]),
      cursor_(buffer_.get()),
      roomEnd_(buffer_.get() + kCapacity) {}

OutputFile::~OutputFile() {
    if (fd_ >= 0) {
        // An exceptional way out: keep what can be kept, report nothing.
        try {
            flush();
            waitForWriter();
        } catch (...) {
        }
    }
    // The thread must be joined even after a failure, since destroying a joinable std::thread ends
    // the program.
    stopWriter();
    if (fd_ >= 0) ::close(fd_);
}

bool OutputFile::create(const std::string& path) {
    if (fd_ >= 0) close();
    const int fd = console::createAnew(path, 0644);
    if (fd < 0) return false;
    fd_ = fd;
    path_ = path;
    cursor_ = buffer_.get();
    flushed_ = 0;
    writeError_ = 0;
    updateCapacity();
    return true;
}

void OutputFile::updateCapacity() {
    std::size_t capacity = kCapacity;
    if (limit_ != 0) {
        const std::uint64_t remaining = limit_ > flushed_ ? limit_ - flushed_ : 0;
        // With a limit of 100000 and nothing flushed, the buffer counts as full at 104096 bytes.
        // The added kMaxPiece also keeps room for one full piece when nothing remains below the
        // limit.
        if (remaining + kMaxPiece < kCapacity) capacity = static_cast<std::size_t>(remaining + kMaxPiece);
    }
    roomEnd_ = buffer_.get() + capacity;
}

namespace {

// Counts four digits per division: 123456789 becomes 12345, then 1, giving 1 + 4 + 4 = 9. Zero has
// one digit.
int decimalDigits(std::uint32_t v) {
    int digits = 1;
    while (v >= 10000) {
        v /= 10000;
        digits += 4;
    }
    return digits + (v >= 10) + (v >= 100) + (v >= 1000);
}

// The digits of v, ending at `end` (32-bit divisions: the values of the
// trace are addresses and 16-bit numbers).
void putDigits(char* end, std::uint32_t v) {
    while (v >= 100) {
        const std::uint32_t pair = (v % 100) * 2;
        v /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    }
    if (v >= 10) {
        *--end = kDigitPairs[v * 2 + 1];
        *--end = kDigitPairs[v * 2];
    } else {
        *--end = static_cast<char>('0' + v);
    }
}

}  // namespace

char* OutputFile::putNumberSlowly(char* at, long value) {
    // Negating in unsigned arithmetic also works for the smallest long, whose negation would
    // overflow as a signed value.
    unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value)
                                        : static_cast<unsigned long>(value);
    if (value < 0) *at++ = '-';
    if (magnitude <= 0xFFFFFFFFUL) {
        const auto v = static_cast<std::uint32_t>(magnitude);
        char* end = at + decimalDigits(v);
        putDigits(end, v);
        return end;
    }
    char digits[kMaxNumber];
    char* p = digits + kMaxNumber;
    while (magnitude != 0) {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    const auto length = static_cast<std::size_t>(digits + kMaxNumber - p);
    std::memcpy(at, p, length);
    return at + length;
}

// Eight characters at a time while they are all ASCII, as most are.
char* OutputFile::putText(char* at, std::string_view internal) {
    const char* from = internal.data();
    const char* const end = from + internal.size();
    while (end - from >= 8) {
        std::uint64_t eight;
        std::memcpy(&eight, from, 8);
        // The mask tests the top bit of all eight bytes at once. The first group with a non-ASCII
        // character sends the rest of the text to the loop below.
        if ((eight & 0x8080808080808080u) != 0) break;
        std::memcpy(at, &eight, 8);
        at += 8;
        from += 8;
    }
    for (; from < end; ++from) {
        // Latin-1 codes are Unicode code points, so two bytes suffice: 0xE9 becomes 0xC3 0xA9.
        const auto byte = static_cast<unsigned char>(*from);
        if (byte < 0x80) {
            *at++ = *from;
        } else {
            *at++ = static_cast<char>(0xC0 | (byte >> 6));
            *at++ = static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return at;
}

void OutputFile::rawInPieces(std::string_view utf8) {
    while (!utf8.empty()) {
        const std::string_view piece = utf8.substr(0, kMaxPiece);
        commit(put(reserve(piece.size()), piece));
        utf8.remove_prefix(piece.size());
    }
}

void OutputFile::text(std::string_view internal) {
    constexpr std::size_t kChunk = kMaxPiece / 2;  // two bytes at most per character
    while (internal.size() > kChunk) {
        text(internal.substr(0, kChunk));
        internal.remove_prefix(kChunk);
    }
    commit(putText(reserve(2 * internal.size()), internal));
}

void OutputFile::number(long value) { commit(putNumber(reserve(kMaxNumber), value)); }

void OutputFile::numberRightAligned(long value, int width) {
    // The digits go to a scratch array first because their count decides the padding: -42 in width
    // 6 gets three spaces.
    char digits[kMaxNumber];
    const auto length = static_cast<int>(putNumber(digits, value) - digits);
    char* at = reserve(kMaxNumber + static_cast<std::size_t>(width > 0 ? width : 0));
    for (int pad = width - length; pad > 0; --pad) *at++ = ' ';
    commit(put(at, std::string_view(digits, static_cast<std::size_t>(length))));
}

void OutputFile::makeRoom(std::size_t bytes) {
    flush();
    // The pieces are at most kMaxPiece bytes (raw() cuts longer ones), far
    // below the buffer's size: after a flush there is always room.
    (void)bytes;
}

void OutputFile::flush(bool last) {
    std::size_t used = bufferedBytes();
    if (fd_ < 0 || used == 0) {
        cursor_ = buffer_.get();
        return;
    }
    // The spare buffer may still be on its way to disk; swapping before this wait would let new
    // text overwrite it.
    waitForWriter();
    if (zeroOnFlush_ != nullptr) *zeroOnFlush_ = 0;
    const bool overLimit = limit_ != 0 && flushed_ + used > limit_;
    if (overLimit) {
        // Up to the last line end that still fits.
        const auto room = static_cast<std::size_t>(limit_ - flushed_);
        // With 10 bytes of room and the last line end at index 6, 7 bytes are kept. Without a line
        // end in that room, nothing of this block is written.
        const std::string_view fitting(buffer_.get(), room);
        const std::size_t lineEnd = fitting.rfind('\n');
        used = lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
    }
    if (last && !writer_.joinable()) {
        const int error = console::writeAll(fd_, {buffer_.get(), used}) ? 0 : errno;
        flushed_ += used;
        cursor_ = buffer_.get();
        if (error != 0) fail(error);
    } else {
        if (!writer_.joinable()) writer_ = std::thread([this] { writerLoop(); });
        {
            std::lock_guard lock(mutex_);
            pending_ = buffer_.get();
            pendingSize_ = used;
        }
        changed_.notify_all();
        // The swap exchanges ownership, not storage, so the pointer just given to the writer stays
        // valid.
        std::swap(buffer_, spare_);
        flushed_ += used;
        cursor_ = buffer_.get();
        updateCapacity();
    }
    if (overLimit) {
        // The cut block must reach the file before it is closed. A write error found here is
        // thrown instead of the limit.
        waitForWriter();
        stopWriter();
        const int fd = std::exchange(fd_, -1);
        ::close(fd);
        throw OutputFailure{path_, 0, limit_};
    }
}

void OutputFile::waitForWriter() {
    int error = 0;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return pending_ == nullptr; });
        error = writeError_;
    }
    // Called after the lock is released, because fail stops the writer and that takes the same
    // mutex.
    if (error != 0) fail(error);
}

void OutputFile::fail(int err) {
    // The writer is joined before the descriptor is closed, so it cannot write to a closed one.
    stopWriter();
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    cursor_ = buffer_.get();
    throw OutputFailure{path_, err, 0};
}

void OutputFile::stopWriter() {
    if (!writer_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    writer_.join();
    stopping_ = false;
}

void OutputFile::writerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ != nullptr || stopping_; });
        // A pending block is written before a stop request is obeyed.
        if (pending_ == nullptr) return;
        const char* data = pending_;
        std::size_t size = pendingSize_;
        const int fd = fd_;
        const bool failed = writeError_ != 0;
        // Writing without the lock lets the other thread keep working. After a failure, later
        // blocks are dropped but still marked done, so that waiters wake.
        lock.unlock();
        const int error = failed || console::writeAll(fd, {data, size}) ? 0 : errno;
        lock.lock();
        if (error != 0 && writeError_ == 0) writeError_ = error;
        pending_ = nullptr;
        changed_.notify_all();
    }
}

void OutputFile::close() {
    if (fd_ < 0) return;
    flush(true);
    // An empty buffer makes flush return early, so the last block handed over is waited for here.
    waitForWriter();
    stopWriter();
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) throw OutputFailure{path_, errno, 0};
}

}  // namespace interp
