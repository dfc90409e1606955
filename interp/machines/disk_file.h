// A data file of an interpreted program, read and written byte-wise at a
// position of its own.
//
// The bytes go to the disk as the program's internal bytes, with no
// buffering beyond the system's: a record written is in the file at once,
// so a program that writes, then reads the same file through another file
// variable sees what it wrote. Every operation reports its failure (the
// errno, 0 for a read past the end) instead of ending anything: the file
// machine decides how the run stops.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace interp::machines {

class DiskFile {
public:
    DiskFile() = default;
    ~DiskFile() { close(); }
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;

    // Creates or truncates (`create`), or opens an existing file, for
    // reading and writing; `name` is the program's name for it (internal
    // text), for messages. false with error() set.
    bool open(const std::string& path, bool create, const std::string& name);
    const std::string& name() const { return name_; }
    void close();
    bool isOpen() const { return fd_ >= 0; }

    std::int64_t size() const { return size_; }
    std::int64_t position() const { return position_; }
    void seek(std::int64_t offset) { position_ = offset; }
    bool atEnd() const { return position_ >= size_; }

    // `count` bytes at the position, which moves past them; false with
    // error() set (0 when the file ends first).
    bool read(std::size_t count, std::string& out);
    bool write(std::string_view bytes);

    int error() const { return error_; }

private:
    int fd_ = -1;
    std::int64_t size_ = 0;
    std::int64_t position_ = 0;
    int error_ = 0;
    std::string name_;
};

}  // namespace interp::machines
