// File names as the old file system understood them, and file errors in
// the users' language.
//
// Case is ignored only as a fallback: the exact name always wins, so a
// directory holding both prog.Alg and PROG.ALG behaves as on Linux, and a
// name typed in any case still finds the single file it means.
#include "console/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

#include "console/encoding.h"

namespace console {

namespace {

// The French cause of each errno value a file operation can meet.
constexpr std::pair<int, const char*> kErrnoCauses[] = {
    {ENOENT, "fichier introuvable"},
    {EACCES, "accès refusé"},
    {EPERM, "opération non permise"},
    {EROFS, "disque protégé en écriture"},
    {ENOSPC, "disque plein"},
    {EDQUOT, "disque plein"},
    {EISDIR, "c'est un répertoire"},
    {ENOTDIR, "chemin d'accès invalide"},
    {ENAMETOOLONG, "nom de fichier trop long"},
    {ELOOP, "trop de liens symboliques"},
    {EEXIST, "le fichier existe déjà"},
    {EMFILE, "trop de fichiers ouverts"},
    {ENFILE, "trop de fichiers ouverts"},
    {ENOMEM, "mémoire insuffisante"},
    {E2BIG, "liste d'arguments trop longue"},
    {ENOEXEC, "format de programme invalide"},
    {ETXTBSY, "fichier occupé"},
    {EBUSY, "fichier occupé"},
    {EFBIG, "fichier trop grand"},
    {EIO, "erreur disque"},
    {kNotRegularFile, "pas un fichier ordinaire"},
    {ENXIO, "pas un fichier ordinaire"},
};
constexpr const char* kDefaultCause = "erreur d'entrée-sortie";

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Upper case of ASCII and Latin-1 letters, on the internal form of a name.
std::string foldedName(std::string_view name) {
    std::string folded = toInternal(name);
    for (char& c : folded) {
        const auto b = static_cast<std::uint8_t>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) c = static_cast<char>(b - 0x20);
    }
    return folded;
}

// The entry of `dir` ("" for the current directory) that matches `name`
// without regard to case.
std::optional<std::string> matchInDirectory(const std::string& dir, std::string_view name) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (d == nullptr) return std::nullopt;
    const std::string wanted = foldedName(name);
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(d)) {
        const std::string_view candidate = entry->d_name;
        if (candidate == "." || candidate == "..") continue;
        if (foldedName(candidate) == wanted && (!best || candidate < *best)) best = std::string(candidate);
    }
    ::closedir(d);
    return best;
}

}  // namespace

std::string normalizeSeparators(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

std::optional<std::string> findExistingFile(std::string_view userName) {
    const std::string path = normalizeSeparators(userName);
    if (path.empty()) return std::nullopt;
    if (exists(path)) return path;
    const std::size_t slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string_view last = std::string_view(path).substr(dir.size());
    if (last.empty()) return std::nullopt;
    std::string parent = dir;
    while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
    if (!parent.empty() && !exists(parent)) {
        const auto found = findExistingFile(parent);
        if (!found) return std::nullopt;
        dir = *found + "/";
    }
    const auto entry = matchInDirectory(dir, last);
    if (!entry) return std::nullopt;
    return dir + *entry;
}

std::string directoryPart(std::string_view path) {
    const std::size_t pos = path.find_last_of("/\\");
    return pos == std::string_view::npos ? std::string() : std::string(path.substr(0, pos + 1));
}

std::string describeErrno(int err) {
    for (const auto& [value, cause] : kErrnoCauses)
        if (value == err) return cause;
    return kDefaultCause;
}

namespace {

// The errno of a failed call, after closing `fd`.
bool failClosing(int fd, int err) {
    ::close(fd);
    errno = err;
    return false;
}

// From the file's start when `atStart`, over what is there.
bool writeAllFrom(int fd, std::string_view bytes, bool atStart) {
    off_t offset = 0;
    while (!bytes.empty()) {
        const ssize_t n = atStart ? ::pwrite(fd, bytes.data(), bytes.size(), offset)
                                  : ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return true;
}

}  // namespace

int openForReading(const std::string& path, struct stat* status) {
    // Non-blocking, so that a FIFO without a writer is refused instead of
    // waited for; a regular file reads the same either way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st;
    int err = 0;
    if (::fstat(fd, &st) != 0) err = errno;
    else if (S_ISDIR(st.st_mode)) err = EISDIR;
    else if (!S_ISREG(st.st_mode)) err = kNotRegularFile;
    if (err != 0) {
        failClosing(fd, err);
        return -1;
    }
    if (status != nullptr) *status = st;
    return fd;
}

bool readWholeFile(const std::string& path, std::string& out, std::size_t maxBytes) {
    struct stat st;
    const int fd = openForReading(path, &st);
    if (fd < 0) return false;
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return failClosing(fd, EFBIG);
    out.clear();
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            // A file that grows while it is read is still held to the bound.
            if (out.size() + static_cast<std::size_t>(n) > maxBytes) return failClosing(fd, EFBIG);
            out.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            return failClosing(fd, errno);
        }
    }
    ::close(fd);
    return true;
}

int openForWriting(const std::string& path, int flags, mode_t mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | flags, mode);
    if (fd < 0) return -1;
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        failClosing(fd, errno);
        return -1;
    }
    return fd;
}

int createAnew(const std::string& path, mode_t mode) {
    ::unlink(path.c_str());
    return openForWriting(path, O_CREAT | O_TRUNC, mode);
}

bool writeAll(int fd, std::string_view bytes) { return writeAllFrom(fd, bytes, false); }

namespace {

// The file opened with `flags` (O_TRUNC and maybe O_CREAT) holds `bytes`.
bool writeTruncated(const std::string& path, std::string_view bytes, int flags) {
    const int fd = openForWriting(path, flags);
    if (fd < 0) return false;
    if (!writeAll(fd, bytes)) return failClosing(fd, errno);
    return ::close(fd) == 0;
}

}  // namespace

bool writeWholeFile(const std::string& path, std::string_view bytes) {
    return writeTruncated(path, bytes, O_CREAT | O_TRUNC);
}

bool rewriteExistingFile(const std::string& path, std::string_view bytes) {
    return writeTruncated(path, bytes, O_TRUNC);
}

bool overwriteWholeFile(const std::string& path, std::string_view bytes) {
    const int fd = openForWriting(path, O_CREAT);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0) return failClosing(fd, errno);
    const bool regular = S_ISREG(st.st_mode);
    if (!writeAllFrom(fd, bytes, regular)) return failClosing(fd, errno);
    if (regular && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return failClosing(fd, errno);
    return ::close(fd) == 0;
}

}  // namespace console
