// Where the work file goes and how it replaces the source.
#include "indent/work_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "console/files.h"
#include "console/program.h"
#include "parser/trace_file.h"

namespace indent {

namespace {

// The file a path finally names, through any links; the path itself when it
// cannot be resolved.
std::string resolvedPath(const std::string& path) {
    // Given a null buffer, realpath allocates the result with malloc, so the pointer must be
    // released with free.
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

}  // namespace

std::string workFilePath(std::string_view sourcePath) {
    return console::normalizeSeparators(console::directoryPart(sourcePath)) + std::string(kWorkFileName);
}

int createWorkFile(const std::string& workPath) {
    struct stat st {};
    // lstat examines the name itself, where stat would follow a link and hide it. When it fails,
    // as for an absent name, the open below decides and sets errno.
    if (::lstat(workPath.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            // lstat succeeded, so errno has to be set by hand for the caller to pass to
            // workFileFailure.
            errno = kWorkFileIsLink;
            return -1;
        }
        if (!S_ISREG(st.st_mode)) {
            errno = console::kNotRegularFile;
            return -1;
        }
        if (::unlink(workPath.c_str()) != 0) return -1;
    }
    // Exclusive: whatever was put at the name meanwhile is not written into.
    return ::open(workPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

std::string workFileFailure(int err) {
    const std::string name(kWorkFileName);
    switch (err) {
        case kWorkFileIsLink: return name + " est un lien symbolique : refusé";
        case console::kNotRegularFile: return name + " n'est pas un fichier ordinaire";
        default: return std::string(parser::traceCreationFailure(err));
    }
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat first{}, second{};
    // A path that cannot be examined, such as a work file not yet made, counts as different.
    if (stat(a.c_str(), &first) != 0 || stat(b.c_str(), &second) != 0) return false;
    // Inode numbers repeat from one file system to another, so the device must match too.
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

int replaceSource(const std::string& workPath, const std::string& sourcePath) {
    // rename would replace a symbolic link itself, so the link is resolved first.
    const std::string target = resolvedPath(sourcePath);
    struct stat source{};
    if (stat(target.c_str(), &source) != 0) return errno;
    // The mask drops the file type and keeps the permission and set-id bits: 0100644 gives 0644.
    if (chmod(workPath.c_str(), source.st_mode & 07777) != 0) return errno;
    if (std::rename(workPath.c_str(), target.c_str()) != 0) return errno;
    return 0;
}

}  // namespace indent
