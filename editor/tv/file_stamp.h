// What the file system says about a file: which file a name reaches, and
// whether it changed since it was last seen.
//
// Two names are the same file when they reach the same device and inode,
// whatever their spelling, directory or case, through links too. A file
// has changed when another file now has its name (another editor saved it
// by a rename) or its size or modification time differ (another program
// wrote it in place).
#pragma once

#include <sys/types.h>

#include <ctime>
#include <string>

namespace tv {

struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    // The stamp of the file `path` reaches now (through symbolic links).
    static FileStamp of(const std::string& path);
    bool sameFileAs(const FileStamp& other) const;
    // Whether the file at the name is not the one this stamp saw. A file
    // gone since is not a change: saving it again loses nothing.
    bool changedOnDisk(const FileStamp& now) const;
};

// Whether two names reach the same file; names of files that do not exist
// yet are the same when their paths are, once the directories are resolved.
bool sameFile(const std::string& a, const std::string& b);

}  // namespace tv
