// Reading a directory for the file dialog.
#include "editor/tv/file_list.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>

#include "console/encoding.h"

namespace tv {

namespace {

// Reads one directory into a list with the matching files first and the directories after them.
// listDirectory makes a single pass, in which stat tells directories from other entries and
// matchesMask is asked only about the latter, so a mask does not hide a directory. Both groups are
// then sorted with lessFolded, which ignores ASCII case.
std::string folded(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = console::asciiUpper(c);
    return out;
}

bool lessFolded(const FileEntry& a, const FileEntry& b) {
    const std::string fa = folded(a.name), fb = folded(b.name);
    // Names that differ only in case fold to the same string, so the raw bytes decide: "A.txt"
    // comes before "a.txt".
    return fa != fb ? fa < fb : a.name < b.name;
}

}  // namespace

bool hasWildcards(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

bool matchesMask(const std::string& name, const std::string& mask) {
    return ::fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0;
}

DirectoryListing listDirectory(const std::string& dir, const std::string& mask) {
    DirectoryListing out;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (d == nullptr) {
        out.readable = false;
        return out;
    }
    std::vector<FileEntry> files, dirs;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || (name[0] == '.' && name != "..")) continue;
        struct stat st {};
        // dir is empty or ends with '/', so the name can be appended directly. A link whose target
        // is gone fails here and is left out.
        if (::stat((dir + name).c_str(), &st) != 0) continue;
        // Files and directories share this limit. Sorting comes later, so the order of readdir
        // decides which entries are kept.
        if (files.size() + dirs.size() >= kMaxListedFiles) {
            out.truncated = true;
            break;
        }
        if (S_ISDIR(st.st_mode)) {
            dirs.push_back(FileEntry{name + "/", true, 0, st.st_mtime});
        } else if (matchesMask(name, mask)) {
            files.push_back(FileEntry{name, false, static_cast<std::uint64_t>(st.st_size), st.st_mtime});
        }
    }
    ::closedir(d);
    std::sort(files.begin(), files.end(), lessFolded);
    std::sort(dirs.begin(), dirs.end(), [](const FileEntry& a, const FileEntry& b) {
        // Comparing "../" with itself must give false, as std::sort needs a strict ordering.
        if (a.name == "../" || b.name == "../") return a.name == "../" && b.name != "../";
        return lessFolded(a, b);
    });
    out.entries = std::move(files);
    out.entries.insert(out.entries.end(), dirs.begin(), dirs.end());
    return out;
}

}  // namespace tv
