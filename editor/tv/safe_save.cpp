// The steps of a save: the complete new text beside the file, the backup,
// then one rename.
#include "editor/tv/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "console/files.h"
#include "editor/tv/save_temporaries.h"

namespace tv {

namespace {

constexpr const char* kBackupExtension = ".BAK";
constexpr const char* kBackupSuffix = "-bak";
constexpr std::size_t kCopyChunk = 1 << 16;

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

// Flushes a file to the disk and closes it; false with errno set.
bool syncAndClose(int fd) {
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // EINVAL: a file system that keeps nothing to flush
    const int err = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced) errno = err;
    return synced && closed;
}

// Makes the renames of a save last: a new name is only sure once its directory is flushed.
void syncDirectory(const std::string& target) {
    const std::string dir = console::directoryPart(target);
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A temporary file's name, removed when it goes out of scope unless it was
// renamed into place.
class TemporaryName {
public:
    explicit TemporaryName(std::string path = {}) : path_(std::move(path)) {}
    ~TemporaryName() {
        const int err = errno;  // the cause of the failure that brought us here
        if (!path_.empty()) ::unlink(path_.c_str());
        errno = err;
    }
    TemporaryName(const TemporaryName&) = delete;
    TemporaryName& operator=(const TemporaryName&) = delete;
    const std::string& path() const { return path_; }
    void set(std::string path) { path_ = std::move(path); }
    // Renames the file to `to`; the name is no longer this one's to remove.
    bool renameTo(const std::string& to) {
        if (::rename(path_.c_str(), to.c_str()) != 0) return false;
        path_.clear();
        return true;
    }

private:
    std::string path_;
};

// The old file's owner and permissions. Giving a file to another owner is
// root's right alone: a user's save then leaves the file the user's.
void keepOwnerAndMode(int fd, const struct stat* old) {
    if (old == nullptr) {
        ::fchmod(fd, newFileMode());
        return;
    }
    const bool ownerKept = ::fchown(fd, old->st_uid, old->st_gid) == 0;
    static_cast<void>(ownerKept);
    ::fchmod(fd, old->st_mode & 07777);  // after fchown, which may clear the set-id bits
}

// Creates `path`, which must be new: a name of our own that an earlier
// failure left is removed first, never written through (it may be a link
// to the file being saved).
int createNew(const std::string& path) {
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags, 0600);
    if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0) fd = ::open(path.c_str(), flags, 0600);
    return fd;
}

bool copyFile(int from, int to) {
    char buffer[kCopyChunk];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!writeAll(to, std::string_view(buffer, static_cast<std::size_t>(n)))) return false;
    }
}

// A copy of the old file (an empty file when there is none) at `copy`.
bool copyOldFile(const std::string& target, const struct stat* old, const std::string& copy) {
    const int to = createNew(copy);
    if (to < 0) return false;
    keepOwnerAndMode(to, old);
    bool ok = true;
    if (old != nullptr) {
        const int from = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        ok = from >= 0 && copyFile(from, to);
        const int err = errno;
        if (from >= 0) ::close(from);
        errno = err;
    }
    if (!ok) {
        const int err = errno;
        ::close(to);
        errno = err;
        return false;
    }
    return syncAndClose(to);
}

// The old text at `copy`: the old file itself under a second name, or a
// copy where the file system has no hard links.
bool holdOldText(const std::string& target, const struct stat* old, const std::string& copy) {
    if (old == nullptr) return copyOldFile(target, old, copy);
    if (::link(target.c_str(), copy.c_str()) == 0) return true;
    if (errno == EEXIST && ::unlink(copy.c_str()) == 0 && ::link(target.c_str(), copy.c_str()) == 0) return true;
    return copyOldFile(target, old, copy);
}

// The backup replaced by the old text in one rename; false with errno set.
bool replaceBackup(const std::string& target, const struct stat* old, const std::string& textTemporary) {
    // A save killed between its two renames left the backup as a second
    // name of the file itself: it holds the old text already (and a rename
    // between two names of one file would do nothing).
    struct stat backup {};
    if (old != nullptr && ::stat(backupName(target).c_str(), &backup) == 0 && backup.st_dev == old->st_dev &&
        backup.st_ino == old->st_ino)
        return true;
    TemporaryName copy(textTemporary + kBackupSuffix);
    if (!holdOldText(target, old, copy.path())) return false;
    return copy.renameTo(backupName(target));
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
    struct stat st {};
    const bool existed = ::stat(target.c_str(), &st) == 0;
    if (existed && !S_ISREG(st.st_mode))
        return {SaveOutcome::CreateFailed, S_ISDIR(st.st_mode) ? EISDIR : console::kNotRegularFile, {}};
    const struct stat* old = existed ? &st : nullptr;
    removeLeftovers(target);

    std::string pattern = temporaryPattern(target);
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return {SaveOutcome::CreateFailed, errno, {}};
    TemporaryName text(pattern);
    keepOwnerAndMode(fd, old);
    int writeError = 0;
    const bool written = produce([&](std::string_view bytes) {
        if (writeError == 0 && !writeAll(fd, bytes)) writeError = errno;
        return writeError == 0;
    });
    const bool complete = written && writeError == 0;
    if (!complete) ::close(fd);
    else if (!syncAndClose(fd)) writeError = errno;
    if (!complete || writeError != 0) return {SaveOutcome::WriteFailed, writeError != 0 ? writeError : EIO, {}};

    const std::string backup = backupName(target);
    if (makeBackup && backup != target && !replaceBackup(target, old, text.path()))
        return {SaveOutcome::BackupFailed, errno, backup};
    if (!text.renameTo(target)) return {SaveOutcome::CreateFailed, errno, {}};
    syncDirectory(target);
    return {};
}

}  // namespace tv
