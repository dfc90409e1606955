// The files of a directory that match a mask, then its subdirectories,
// read for the file dialog.
//
// Masks use * and ? and ignore case, as on the old file system, so "*.Alg"
// lists prog.alg too. Hidden entries (a leading dot) are left out, except
// the parent directory "..".
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace tv {

struct FileEntry {
    std::string name;  // as on disk; a directory's ends with '/'
    bool directory = false;
    std::uint64_t size = 0;
    std::time_t modified = 0;
};

struct DirectoryListing {
    std::vector<FileEntry> entries;  // files (sorted), then directories ("../" first)
    bool readable = true;
    bool truncated = false;          // more entries than kMaxEntries
};

constexpr std::size_t kMaxListedFiles = 4096;

// Lists `dir` ("" for the current directory; ends with '/' otherwise).
DirectoryListing listDirectory(const std::string& dir, const std::string& mask);

// Whether `name` matches `mask` (* and ?), without regard to case.
bool matchesMask(const std::string& name, const std::string& mask);
bool hasWildcards(const std::string& name);

}  // namespace tv
