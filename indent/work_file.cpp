// Where the work file goes and how it replaces the source.
#include "indent/work_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "console/files.h"
#include "console/program.h"

namespace indent {

namespace {

// The file a path finally names, through any links; the path itself when it
// cannot be resolved.
std::string resolvedPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

}  // namespace

std::string workFilePath(std::string_view sourcePath) {
    return console::normalizeSeparators(console::directoryPart(sourcePath)) + std::string(kWorkFileName);
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat first{}, second{};
    if (stat(a.c_str(), &first) != 0 || stat(b.c_str(), &second) != 0) return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

int replaceSource(const std::string& workPath, const std::string& sourcePath) {
    const std::string target = resolvedPath(sourcePath);
    struct stat source{};
    if (stat(target.c_str(), &source) != 0) return errno;
    if (chmod(workPath.c_str(), source.st_mode & 07777) != 0) return errno;
    if (std::rename(workPath.c_str(), target.c_str()) != 0) return errno;
    return 0;
}

}  // namespace indent
