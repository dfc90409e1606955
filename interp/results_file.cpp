// The program's output, with room kept for it on the disk.
#include "interp/results_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <utility>

#include "console/encoding.h"
#include "console/files.h"

namespace interp {

namespace {

// Room reserved ahead of the output, and the amount of buffered output
// written at a line end: the buffer always fits in the room.
constexpr std::uint64_t kRoomAhead = 64 << 10;
constexpr std::size_t kWriteAt = 32 << 10;
static_assert(kWriteAt < kRoomAhead);

}  // namespace

ResultsFile::~ResultsFile() {
    if (fd_ < 0) return;
    if (!buffer_.empty() && ::write(fd_, buffer_.data(), buffer_.size()) > 0) {
        // Kept as far as it went.
    }
    ::close(fd_);
}

bool ResultsFile::create(const std::string& path) {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    const int fd = console::createAnew(path);
    if (fd < 0) return false;
    fd_ = fd;
    path_ = path;
    buffer_.clear();
    written_ = reserved_ = 0;
    keepsRoom_ = true;
    makeRoom(0);
    return true;
}

void ResultsFile::makeRoom(std::size_t more) {
    if (!keepsRoom_) return;
    const std::uint64_t needed = written_ + buffer_.size() + more;
    if (needed <= reserved_) return;
    const std::uint64_t target = needed + kRoomAhead;
    if (::fallocate(fd_, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(reserved_), static_cast<off_t>(target - reserved_)) == 0) {
        reserved_ = target;
        return;
    }
    // No more room to be had (or a file system that reserves none): what is
    // buffered fits in the room reserved so far; from now on each line goes
    // to the disk when it ends.
    keepsRoom_ = false;
    writeBuffer();
}

void ResultsFile::append(std::string_view utf8) {
    makeRoom(utf8.size());
    buffer_.append(utf8);
    if (echo_ != nullptr) echoLine_.append(utf8);
    if (zeroOnOutput_ != nullptr) *zeroOnOutput_ = 0;
}

void ResultsFile::raw(std::string_view utf8) { append(utf8); }

void ResultsFile::text(std::string_view internal) { append(console::toUtf8(internal)); }

void ResultsFile::number(long value) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;  // a long always fits
    raw(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void ResultsFile::character(char c) { append(std::string_view(&c, 1)); }

void ResultsFile::newline() {
    character('\n');
    if (echo_ != nullptr) {
        std::fwrite(echoLine_.data(), 1, echoLine_.size(), echo_);
        std::fflush(echo_);
        echoLine_.clear();
    }
    if (!keepsRoom_ || buffer_.size() >= kWriteAt) writeBuffer();
}

void ResultsFile::writeBuffer() {
    std::string_view rest = buffer_;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail(n < 0 ? errno : EIO);
        rest.remove_prefix(static_cast<std::size_t>(n));
        written_ += static_cast<std::uint64_t>(n);
    }
    buffer_.clear();
}

void ResultsFile::close() {
    if (fd_ < 0) return;
    writeBuffer();
    // Truncating at the size gives back the room reserved beyond it.
    if (reserved_ > written_ && ::ftruncate(fd_, static_cast<off_t>(written_)) != 0) {
        // The room stays reserved; the content is whole.
    }
    if (::close(std::exchange(fd_, -1)) != 0) throw OutputFailure{path_, errno, 0};
}

void ResultsFile::fail(int err) {
    ::close(std::exchange(fd_, -1));
    buffer_.clear();
    throw OutputFailure{path_, err, 0};
}

}  // namespace interp
