// Resultats.klq, the program's own output, written with priority over the
// trace.
//
// The trace is the bulk of a run and can fill a disk; the program's output
// is what the student wants most and must never be the part that is lost.
// So the output keeps room for itself on the disk: blocks are reserved
// (fallocate, keeping the file's size) a little ahead of what is buffered,
// and the buffered lines always fit in what is reserved. When a trace has
// taken the rest of the disk, the output written so far still goes to the
// file. Where no room can be reserved (a file system that cannot, a disk
// already full), every line is written as soon as it ends. What was
// reserved and not used is given back when the file is closed.
//
// A write failure is thrown as an OutputFailure, like the trace's; the line
// that could not be written is the one whose ECRIRE stops the run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "interp/output_file.h"

namespace interp {

class ResultsFile {
public:
    ResultsFile() = default;
    ~ResultsFile();  // closes quietly: a failure there can no longer be reported
    ResultsFile(const ResultsFile&) = delete;
    ResultsFile& operator=(const ResultsFile&) = delete;

    // Creates (truncates) the file and reserves its first room; false with
    // errno set when it cannot be created.
    bool create(const std::string& path);
    bool isOpen() const { return fd_ >= 0; }

    void raw(std::string_view utf8);
    void text(std::string_view internal);  // internal (Latin-1) text, as UTF-8
    void number(long value);
    void character(char c);
    // Ends the line: it goes to the disk at once when no room is reserved.
    void newline();
    // Copies each line, as it ends, to `out` too (a batch run's standard
    // output).
    void echoTo(std::FILE* out) { echo_ = out; }

    // Bytes of output so far, buffered ones included.
    std::uint64_t bytesWritten() const { return written_ + buffer_.size(); }
    // Sets `*word` to zero whenever output is added (nullptr: no more):
    // how a watcher that reads one word at every step learns that the
    // output moved, without asking at every step.
    void zeroOnOutput(std::uint64_t* word) { zeroOnOutput_ = word; }

    // Writes what is buffered, gives back the unused room and closes;
    // throws OutputFailure.
    void close();

private:
    // Room on the disk for `more` bytes beyond what is buffered.
    void makeRoom(std::size_t more);
    void append(std::string_view utf8);
    void writeBuffer();
    [[noreturn]] void fail(int err);

    int fd_ = -1;
    std::string path_;
    std::string buffer_;
    std::uint64_t written_ = 0;   // bytes in the file
    std::uint64_t reserved_ = 0;  // bytes of the file's room reserved (from its start)
    bool keepsRoom_ = false;      // false: every line is written when it ends
    std::FILE* echo_ = nullptr;   // where lines are copied, if anywhere
    std::string echoLine_;        // the line being copied
    std::uint64_t* zeroOnOutput_ = nullptr;
};

}  // namespace interp
