// The lines of one viewed text file, read from any line on.
//
// The viewer asks for lines by number: the stretch after a slide, the last
// lines for End, the line a search found. Rereading the file from its start
// each time would make every key on a trace of hundreds of megabytes wait
// for the disk, so the source remembers where every 50th line begins (the
// buffer always starts after a multiple of 50 lines) and, once the file has
// been read to its end, how many lines it has. What it remembers is dropped
// as soon as the file is seen to have changed (another size, date or
// inode), so a listing rewritten by a pass is never read through a stale
// index.
//
// A line ends with LF; a CR before the LF is dropped; a final line end makes
// no extra empty line. Lines come out as internal text as the screen shows
// it (screen_text.h), cut to `kViewedLineWidth` characters, each TAB
// replaced by one space, as the viewer shows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

constexpr int kViewedLineWidth = 120;

class LineSource {
public:
    // Names the file to read; forgets everything known of the previous one.
    void reset(std::string path);
    const std::string& path() const { return path_; }

    struct Reading {
        int error = 0;       // errno when the file could not be read
        bool atEof = true;   // no line follows the last one read
    };
    // Appends to `out` up to `maxLines` lines starting with line `first`
    // (from 1). Lines before `first` are skipped; when the file is shorter
    // nothing is appended.
    Reading read(std::int64_t first, int maxLines, std::vector<std::string>& out);

    struct Counting {
        int error = 0;
        std::int64_t lines = 0;
    };
    // The number of lines of the file.
    Counting countLines();

    struct Finding {
        int error = 0;
        bool found = false;
        std::int64_t line = 0;  // the matching line, or the number of lines of the file
    };
    // The first line from line `first` on that contains `pattern` (internal
    // text, compared exactly, case included).
    Finding find(std::int64_t first, std::string_view pattern);

    // Takes what `other` knows of the same file, when it knows more.
    void takeIndexFrom(const LineSource& other);

private:
    class Walk;
    friend class Walk;

    struct Identity {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modifiedNs = 0;
        bool operator==(const Identity&) const = default;
    };
    // Opens the file and checks it is the one indexed; -1 with errno set.
    int openChecked();
    void forgetIndex();
    void noteLineStart(std::int64_t line, std::uint64_t offset);
    // Lines whose start the index can reach without reading what precedes.
    std::int64_t indexedLines() const;
    void noteEnd(std::int64_t lines) { totalLines_ = lines; }

    std::string path_;
    Identity identity_;
    std::vector<std::uint64_t> checkpoints_{0};  // [k]: offset of line 50k + 1
    std::optional<std::int64_t> totalLines_;
};

}  // namespace shell
