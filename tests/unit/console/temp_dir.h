// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace console::testing {

// Gives a test a directory of its own, a way to work inside it and a way to read back what was
// written. TempDir and InDirectory undo their effect in their destructors, and neither can be
// copied, since a second owner would undo it twice. An InDirectory declared after the TempDir it
// enters is destroyed first, so the process has left the directory before it is removed.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelmar-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, hence the writable string; on failure the path stays
        // empty.
        path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ignored;
        // With an error code, a failed removal does not throw from the destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    // Creates a file (and its directories) holding `content`; `mode` as chmod.
    std::string write(const std::string& name, const std::string& content, mode_t mode = 0644) const {
        const std::string full = *this / name;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the mode changes.
        std::ofstream(full, std::ios::binary) << content;
        ::chmod(full.c_str(), mode);
        return full;
    }

private:
    std::string path_;
};

// Runs in another current directory for its lifetime.
class InDirectory {
public:
    explicit InDirectory(const std::string& dir) : saved_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~InDirectory() { std::filesystem::current_path(saved_); }
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;

private:
    std::filesystem::path saved_;
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace console::testing
