// Buffered text output and whole-file text input.
#include "console/text_file.h"

#include <unistd.h>

#include <cerrno>

#include "console/encoding.h"
#include "console/files.h"
#include "console/program.h"

namespace console {

namespace {
// Output gathers in buffer_ and goes to stdio once at least 65,536 bytes are waiting; input is
// loaded whole by open(), then cut into lines by readLine() as pos_ moves on. Writes with no file
// open do nothing. Call close() to have the last block's failure reported, since the destructor
// ignores it.
constexpr std::size_t kFlushThreshold = 1 << 16;
}

TextOutput::~TextOutput() {
    if (file_ == nullptr) return;
    if (!buffer_.empty()) std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    std::fclose(file_);
}

bool TextOutput::create(const std::string& path) {
    const int fd = createAnew(path);
    return fd >= 0 && adopt(fd, path);
}

bool TextOutput::adopt(int fd, const std::string& path) {
    std::FILE* f = ::fdopen(fd, "wb");
    if (f == nullptr) {
        // close() may overwrite errno, so the fdopen error is kept across it. The descriptor is
        // closed here because adopt() owns it even when it fails.
        const int err = errno;
        ::close(fd);
        errno = err;
        return false;
    }
    if (file_ != nullptr) std::fclose(file_);
    file_ = f;
    path_ = path;
    buffer_.clear();
    return true;
}

void TextOutput::write(std::string_view internal) {
    if (file_ == nullptr) return;
    appendUtf8(buffer_, internal);
    if (buffer_.size() >= kFlushThreshold) flushBuffer();
}

void TextOutput::writeLine(std::string_view internal) {
    write(internal);
    writeRaw("\n");
}

void TextOutput::writeRaw(std::string_view bytes) {
    if (file_ == nullptr) return;
    buffer_.append(bytes);
    if (buffer_.size() >= kFlushThreshold) flushBuffer();
}

void TextOutput::flushBuffer() {
    if (buffer_.empty()) return;
    std::size_t written = std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    bool ok = written == buffer_.size();
    buffer_.clear();
    if (!ok) {
        int err = errno;
        std::fclose(file_);
        // Reset before the fatal error, so that a destructor run afterwards cannot close the same
        // stream twice.
        file_ = nullptr;
        fatalFileError(path_, err);
    }
}

void TextOutput::close() {
    if (file_ == nullptr) return;
    flushBuffer();
    std::FILE* f = file_;
    file_ = nullptr;
    if (std::fclose(f) != 0) fatalFileError(path_, errno);
}

bool TextInput::open(const std::string& path, std::size_t maxBytes) {
    data_.clear();
    pos_ = 0;
    return readWholeFile(path, data_, maxBytes);
}

std::string TextInput::readLine() {
    if (atEnd()) return {};
    std::size_t end = data_.find('\n', pos_);
    // With "ab\r\ncd" the first call finds the LF at 3, stops at 2 and resumes at 4; the second
    // finds none, returns "cd" and leaves pos_ at 6, the end.
    std::size_t next = end == std::string::npos ? data_.size() : end + 1;
    if (end == std::string::npos) end = data_.size();
    std::size_t stop = end;
    if (stop > pos_ && data_[stop - 1] == '\r') --stop;
    std::string line = toInternal(std::string_view(data_).substr(pos_, stop - pos_));
    pos_ = next;
    return line;
}

}  // namespace console
