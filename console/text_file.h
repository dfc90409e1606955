// Text files as the passes use them: line input decoded to internal text,
// buffered line output encoded to UTF-8.
//
// Output is kept in memory and written in large blocks, so a trace of
// millions of lines costs no system call per line. A write failure is not
// handled by the passes: it ends the program with a message naming the file
// (fatalFileError), as the old run-time library's error stop did.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace console {

class TextOutput {
public:
    TextOutput() = default;
    ~TextOutput();  // closes quietly: a failure there can no longer be reported
    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;

    // Creates the file anew, whatever was there by its name removed
    // first. false with errno set when it cannot.
    bool create(const std::string& path);
    // Writes into `fd`, an open descriptor that the writer then owns.
    bool adopt(int fd, const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }

    // Internal text, written as UTF-8.
    void write(std::string_view internal);
    void writeLine(std::string_view internal = {});
    // Bytes written as they are (already UTF-8, or ASCII).
    void writeRaw(std::string_view bytes);

    // Flushes and closes; a failure ends the program (fatalFileError).
    void close();

private:
    void flushBuffer();

    std::FILE* file_ = nullptr;
    std::string path_;
    std::string buffer_;
};

// The largest source a pass reads: far beyond what the language's limits
// let a program hold, and a bound on what an unexpected file can cost.
constexpr std::size_t kMaxSourceFile = std::size_t{16} << 20;

// A whole text file read at once, handed out line by line. Lines end with
// LF; a CR before the LF is dropped (sources saved on the old system). Each
// line is decoded to internal text.
class TextInput {
public:
    // Opens and reads the file. false with errno set when it cannot (see
    // readWholeFile: only a regular file of at most `maxBytes` is read).
    bool open(const std::string& path, std::size_t maxBytes = kMaxSourceFile);
    // The file's bytes as they were read.
    const std::string& bytes() const { return data_; }
    // The next line, or an empty one at the end of the file, as the old
    // readln did.
    std::string readLine();
    // True once every line has been read (a final line end makes no extra
    // empty line).
    bool atEnd() const { return pos_ >= data_.size(); }

private:
    std::string data_;
    std::size_t pos_ = 0;
};

}  // namespace console
