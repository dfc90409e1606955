// Fuzz target: the shell's reader of listings, the line source behind every
// text window.
//
// The line source reads a file by line number through an index of every
// 50th line and block reads; this target checks every answer it gives
// against the plain reading of the whole file: the same lines (decoded as
// the screen shows them, cut to the viewed width, TABs as blanks), the same
// count, the same first match of a search. The input is the file, followed
// by the operations and, in its last byte, how many bytes the operations
// take: reads from a line, counts, searches, the file rewritten under the
// index (longer, shorter, or another file of the name), the index dropped
// or handed to a second source.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "shell/line_source.h"
#include "shell/screen_text.h"

namespace {

constexpr const char* kListing = "fscan.klq";
constexpr std::size_t kSearchedRawBytes = 1 << 16;

// The file as the plain reading sees it: its raw lines, without their LF
// nor a CR before it.
struct Reference {
    std::vector<std::string> raw;

    explicit Reference(std::string_view bytes) {
        std::size_t pos = 0;
        while (pos < bytes.size()) {
            std::size_t end = bytes.find('\n', pos);
            if (end == std::string_view::npos) end = bytes.size();
            std::string line(bytes.substr(pos, end - pos));
            if (!line.empty() && line.back() == '\r') line.pop_back();
            raw.push_back(std::move(line));
            pos = end + 1;
        }
    }
    std::int64_t count() const { return static_cast<std::int64_t>(raw.size()); }

    static std::string viewed(std::string_view line) {
        std::string out;
        shell::appendScreenText(out, line);
        if (out.size() > static_cast<std::size_t>(shell::kViewedLineWidth)) out.resize(shell::kViewedLineWidth);
        for (char& c : out)
            if (c == '\t') c = ' ';
        return out;
    }

    // The first line from `first` on holding `pattern`: in its raw bytes
    // when the pattern is plain ASCII (the decoded text holds it exactly
    // there), else in its decoded text.
    std::int64_t find(std::int64_t first, std::string_view pattern) const {
        bool plain = true;
        for (char c : pattern) {
            const auto b = static_cast<unsigned char>(c);
            if (b >= 0x80 || b < 0x20 || b == 0x7F || c == '?') plain = false;
        }
        for (std::int64_t line = std::max<std::int64_t>(first, 1); line <= count(); ++line) {
            const std::string& r = raw[static_cast<std::size_t>(line - 1)];
            std::string text = r.substr(0, kSearchedRawBytes);
            if (!plain) {
                text.clear();
                shell::appendScreenText(text, std::string_view(r).substr(0, kSearchedRawBytes));
            }
            if (text.find(pattern) != std::string::npos) return line;
        }
        return 0;
    }
};

// The operations, read from their bytes; zero once they run out.
class Operations {
public:
    explicit Operations(std::string_view bytes) : bytes_(bytes) {}
    bool more() const { return pos_ < bytes_.size(); }
    unsigned byte() { return more() ? static_cast<unsigned char>(bytes_[pos_++]) : 0; }
    unsigned word() { return byte() << 8 | byte(); }
    std::string_view text(std::size_t n) {
        const std::string_view t = bytes_.substr(std::min(pos_, bytes_.size()), n);
        pos_ += t.size();
        return t;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

void writeListing(const std::string& bytes, bool newFile) {
    const std::string path = newFile ? std::string(kListing) + ".new" : kListing;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    if (newFile) std::rename(path.c_str(), kListing);
}

class ViewerRun {
public:
    explicit ViewerRun(std::string bytes) : bytes_(std::move(bytes)), reference_(bytes_) {
        writeListing(bytes_, false);
        source_.reset(kListing);
    }

    void apply(Operations& ops) {
        switch (ops.byte() % 6) {
            case 0: checkRead(1 + static_cast<std::int64_t>(ops.word()) % (reference_.count() + 3), 1 + ops.byte() % 100); break;
            case 1: checkCount(); break;
            case 2: checkFind(1 + static_cast<std::int64_t>(ops.word()) % (reference_.count() + 2), ops.text(ops.byte() % 8)); break;
            case 3: rewrite(ops.byte(), ops.text(ops.byte() % 64)); break;
            case 4: source_.reset(kListing); break;
            default: {
                shell::LineSource other;
                other.reset(kListing);
                other.countLines();
                source_.takeIndexFrom(other);
            }
        }
    }

    // What a window does first: the first page, the last lines.
    void browse() {
        checkRead(1, 100);
        checkCount();
        checkRead(std::max<std::int64_t>(1, reference_.count() - 49), 50);
        checkRead(51, 100);
        checkFind(1, "sem=");
    }

private:
    void checkRead(std::int64_t first, int maxLines) {
        std::vector<std::string> lines;
        const shell::LineSource::Reading r = source_.read(first, maxLines, lines);
        if (r.error != 0) fuzz::fault("reading the listing failed: " + std::to_string(r.error));
        const std::int64_t expected = std::clamp<std::int64_t>(reference_.count() - first + 1, 0, maxLines);
        if (static_cast<std::int64_t>(lines.size()) != expected)
            fuzz::fault("lines from " + std::to_string(first) + ": " + std::to_string(lines.size()) + " read, " +
                        std::to_string(expected) + " in the file");
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] != Reference::viewed(reference_.raw[static_cast<std::size_t>(first - 1) + i]))
                fuzz::fault("line " + std::to_string(first + static_cast<std::int64_t>(i)) + " read differs from the file");
        if (r.atEof != (first - 1 + static_cast<std::int64_t>(lines.size()) >= reference_.count()))
            fuzz::fault("the end of the listing is told wrong after line " + std::to_string(first));
    }

    void checkCount() {
        const shell::LineSource::Counting c = source_.countLines();
        if (c.error != 0 || c.lines != reference_.count())
            fuzz::fault(std::to_string(c.lines) + " lines counted, " + std::to_string(reference_.count()) + " in the file");
    }

    void checkFind(std::int64_t first, std::string_view pattern) {
        if (pattern.empty() || pattern.find('\n') != std::string_view::npos) return;
        const shell::LineSource::Finding f = source_.find(first, pattern);
        const std::int64_t expected = reference_.find(first, pattern);
        if (f.error != 0 || f.found != (expected != 0) || (f.found && f.line != expected) ||
            (!f.found && f.line != reference_.count()))
            fuzz::fault("search from line " + std::to_string(first) + " found line " + std::to_string(f.found ? f.line : 0) +
                        ", the file has it on line " + std::to_string(expected));
    }

    // Cuts the file at a fraction of its length and appends `more`, in place
    // or as a new file under the same name. A file rewritten in place keeps
    // its inode and may keep its time (the clock is coarse): only another
    // size can tell it, so one of the same size is always a new file.
    void rewrite(unsigned fraction, std::string_view more) {
        const std::size_t before = bytes_.size();
        bytes_.resize(bytes_.size() * (fraction & 0x7F) / 0x7F);
        bytes_.append(more);
        writeListing(bytes_, (fraction & 0x80) != 0 || bytes_.size() == before);
        reference_ = Reference(bytes_);
    }

    std::string bytes_;
    Reference reference_;
    shell::LineSource source_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::prepareProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t opsSize = size == 0 ? 0 : std::min<std::size_t>(data[size - 1], size - 1);
    const std::size_t fileSize = size == 0 ? 0 : size - 1 - opsSize;
    fuzz::freshRun(kListing, data, 0);
    ViewerRun run{std::string(input.substr(0, fileSize))};
    run.browse();
    Operations ops(input.substr(fileSize, opsSize));
    while (ops.more()) run.apply(ops);
    return 0;
}
