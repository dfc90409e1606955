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

bool readWholeFile(const std::string& path, std::string& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    const bool statOk = ::fstat(fd, &st) == 0;
    if (!statOk || S_ISDIR(st.st_mode)) {
        const int err = statOk ? EISDIR : errno;
        ::close(fd);
        errno = err;
        return false;
    }
    out.clear();
    if (S_ISREG(st.st_mode) && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            const int err = errno;
            ::close(fd);
            errno = err;
            return false;
        }
    }
    ::close(fd);
    return true;
}

bool writeWholeFile(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : EIO;
            ::close(fd);
            errno = err;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::close(fd) != 0) return false;
    return true;
}

}  // namespace console
