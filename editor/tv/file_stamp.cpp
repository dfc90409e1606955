// File identities and change stamps from stat.
#include "editor/tv/file_stamp.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace tv {

namespace {

// Identifies files by what stat reports: FileStamp::of takes a snapshot, its other methods compare
// two of them, and sameFile turns to resolved paths only when neither name reaches a file.
std::string resolvedPath(const std::string& path) {
    std::error_code ignored;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ignored);
    return resolved.empty() ? std::filesystem::path(path).lexically_normal().string() : resolved.string();
}

}  // namespace

FileStamp FileStamp::of(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return {};
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

bool FileStamp::sameFileAs(const FileStamp& other) const {
    return exists && other.exists && device == other.device && inode == other.inode;
}

bool FileStamp::changedOnDisk(const FileStamp& now) const {
    if (!now.exists) return false;
    // A stamp taken while no file was there also ends here, so a file created since then counts as
    // a change.
    if (!sameFileAs(now)) return true;
    return size != now.size || modified.tv_sec != now.modified.tv_sec || modified.tv_nsec != now.modified.tv_nsec;
}

bool sameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    const FileStamp sa = FileStamp::of(a), sb = FileStamp::of(b);
    // If just one of them exists, sameFileAs gives false, and the paths are not compared.
    if (sa.exists || sb.exists) return sa.sameFileAs(sb);
    return resolvedPath(a) == resolvedPath(b);
}

}  // namespace tv
