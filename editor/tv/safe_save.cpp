// Temporary file, backup, rename.
#include "editor/tv/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "console/files.h"

namespace tv {

namespace {

constexpr const char* kBackupExtension = ".BAK";
constexpr const char* kTemporaryPattern = ".kelpad-XXXXXX";

// The file a path names, through symbolic links, so that saving replaces
// the file and not the link.
std::string resolve(const std::string& path) {
    char buffer[PATH_MAX];
    if (::realpath(path.c_str(), buffer) != nullptr) return buffer;
    return path;
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Creates an empty file, as the old editors did for a backup that did not exist yet.
void touch(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, newFileMode());
    if (fd >= 0) ::close(fd);
}

}  // namespace

std::string backupName(const std::string& path) {
    const std::string dir = console::directoryPart(path);
    std::string base = path.substr(dir.size());
    const std::size_t dot = base.find_last_of('.');
    if (dot != std::string::npos && dot > 0) base.resize(dot);
    return dir + base + kBackupExtension;
}

SaveResult saveFileSafely(const std::string& path, bool makeBackup,
                          const std::function<bool(const std::function<bool(std::string_view)>&)>& produce) {
    const std::string target = resolve(path);
    std::string temporary = console::directoryPart(target) + kTemporaryPattern;
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return {SaveOutcome::CreateFailed, errno, {}};
    struct stat st {};
    const bool existed = ::stat(target.c_str(), &st) == 0;
    ::fchmod(fd, existed ? (st.st_mode & 07777) : newFileMode());
    int writeError = 0;
    const bool written = produce([&](std::string_view bytes) {
        if (writeError != 0) return false;
        if (!writeAll(fd, bytes)) writeError = errno;
        return writeError == 0;
    });
    if (written && writeError == 0 && ::fsync(fd) != 0 && errno != EINVAL) writeError = errno;
    if (::close(fd) != 0 && writeError == 0) writeError = errno;
    if (!written || writeError != 0) {
        ::unlink(temporary.c_str());
        return {SaveOutcome::WriteFailed, writeError != 0 ? writeError : EIO, {}};
    }
    const std::string backup = backupName(target);
    bool backedUp = false;
    if (makeBackup && backup != target) {
        if (!existed) touch(backup);
        else if (::rename(target.c_str(), backup.c_str()) != 0) {
            const int err = errno;
            ::unlink(temporary.c_str());
            return {SaveOutcome::BackupFailed, err, backup};
        } else backedUp = true;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int err = errno;
        if (backedUp) ::rename(backup.c_str(), target.c_str());
        ::unlink(temporary.c_str());
        return {SaveOutcome::CreateFailed, err, {}};
    }
    return {};
}

}  // namespace tv
