/*
 * Keeps one descriptor that create opens, append writes to and close gives up; -1 means none is
 * open, which append refuses with EBADF and close ignores.
 */
#include "interp/direct_file.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "console/files.h"

namespace interp {

DirectFile::~DirectFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool DirectFile::create(const std::string& path) {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    fd_ = console::createAnew(path, 0644);
    path_ = path;
    return fd_ >= 0;
}

void DirectFile::append(std::string_view bytes) {
    if (fd_ < 0) throw OutputFailure{path_, EBADF, 0};
    if (!console::writeAll(fd_, bytes)) throw OutputFailure{path_, errno, 0};
}

void DirectFile::close() {
    if (fd_ < 0) return;
    // fd_ becomes -1 before the result is known, so the destructor never closes the descriptor
    // again.
    if (::close(std::exchange(fd_, -1)) != 0) throw OutputFailure{path_, errno, 0};
}

}  // namespace interp
