// Positioned reads and writes on a file descriptor.
#include "interp/machines/disk_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/files.h"

namespace interp::machines {

// A file already open here is closed first, so one object can be reopened. The name is kept even
// when opening fails, for messages.
bool DiskFile::open(const std::string& path, bool create, const std::string& name) {
    close();
    name_ = name;
    // Non-blocking for the open only: a FIFO is refused below, not waited
    // for. Truncated only once it is known to be a regular file.
    fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | (create ? O_CREAT : 0), 0666);
    if (fd_ < 0) {
        error_ = errno;
        return false;
    }
    struct stat st {};
    // The flags are read back so that only O_NONBLOCK is cleared from them.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (::fstat(fd_, &st) != 0 || flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        (S_ISREG(st.st_mode) && create && ::ftruncate(fd_, 0) != 0)) {
        // Saved before close(), whose system call may overwrite errno.
        error_ = errno;
        close();
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error_ = S_ISDIR(st.st_mode) ? EISDIR : console::kNotRegularFile;
        close();
        return false;
    }
    // After truncation st_size still holds the old length, hence 0.
    size_ = create ? 0 : st.st_size;
    position_ = 0;
    error_ = 0;
    return true;
}

void DiskFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = position_ = 0;
}

bool DiskFile::read(std::size_t count, std::string& out) {
    // On failure `out` keeps this full length, and position_ stays where it was.
    out.resize(count);
    std::size_t done = 0;
    while (done < count) {
        // A short read resumes where it stopped: 30 of 80 bytes leaves 50 to fetch at position_ +
        // 30.
        const ssize_t n = ::pread(fd_, out.data() + done, count - done, static_cast<off_t>(position_ + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : 0;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    position_ += static_cast<std::int64_t>(count);
    return true;
}

bool DiskFile::write(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(position_ + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // No progress counts as a full disk, because 0 means end of file in read().
            error_ = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    position_ += static_cast<std::int64_t>(bytes.size());
    // With size 100, writing 20 bytes at 90 gives 110; at 40 it stays 100.
    if (position_ > size_) size_ = position_;
    return true;
}

}  // namespace interp::machines
