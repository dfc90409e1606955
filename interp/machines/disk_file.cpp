// Positioned reads and writes on a file descriptor.
#include "interp/machines/disk_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace interp::machines {

bool DiskFile::open(const std::string& path, bool create, const std::string& name) {
    close();
    name_ = name;
    const int flags = O_RDWR | O_CLOEXEC | (create ? O_CREAT | O_TRUNC : 0);
    fd_ = ::open(path.c_str(), flags, 0666);
    if (fd_ < 0) {
        error_ = errno;
        return false;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = S_ISDIR(st.st_mode) ? EISDIR : (errno != 0 ? errno : EINVAL);
        close();
        return false;
    }
    size_ = st.st_size;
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
    out.resize(count);
    std::size_t done = 0;
    while (done < count) {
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
            error_ = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    position_ += static_cast<std::int64_t>(bytes.size());
    if (position_ > size_) size_ = position_;
    return true;
}

}  // namespace interp::machines
