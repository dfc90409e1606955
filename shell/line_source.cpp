// Reading a viewed file by line number through an index of every 50th line.
//
// A Walk reads the file forward from a known line start in large blocks and
// hands out lines as views into its block; every line start it passes that
// is a multiple of 50 lines further is written into the index, and reaching
// the end of the file records the line count. So the first End on a huge
// trace reads it once, and every later slide, Home, End or page reads at
// most 50 lines past a known offset.
#include "shell/line_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__aarch64__) && defined(__ARM_NEON)
#include <arm_neon.h>
#endif

#include "console/encoding.h"
#include "console/files.h"
#include "shell/screen_text.h"

namespace shell {

namespace {

constexpr std::int64_t kCheckpointStep = 50;
constexpr std::size_t kBlockSize = 1 << 18;
// Raw bytes of a line kept for the viewer: enough for 120 characters of any
// UTF-8 text, so the cut never splits a character that is shown.
constexpr std::size_t kViewedRawBytes = 1024;
// Raw bytes of a line a search looks at; the rest of a longer line is skipped.
constexpr std::size_t kSearchedRawBytes = 1 << 16;

// Closes the descriptor it owns.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Counting and finding line ends, 64 bytes at a time. A trace of hundreds
// of megabytes is read once by the first End or search, so these loops must
// keep up with the page cache: a call per line, or a population count that
// the baseline of the processor lacks (it becomes a library call per word),
// would cost more than the reading itself. Each processor family gets the
// vector instructions of its baseline; any other one counts within 64-bit
// words.
constexpr std::ptrdiff_t kChunk = 64;

#if defined(__SSE2__)

// 0xFF in each byte of the 16 at `p` that is a LF.
__m128i lineEndBytes(const char* p) {
    return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), _mm_set1_epi8('\n'));
}

// Adds one to the byte counters of `acc` for each LF of the chunk at `p`
// (the compare gives -1 where there is one); a counter gains at most 4.
__m128i addChunk(__m128i acc, const char* p) {
    for (int i = 0; i < 4; ++i) acc = _mm_sub_epi8(acc, lineEndBytes(p + 16 * i));
    return acc;
}

std::int64_t sumOf(__m128i counters) {
    const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
    return _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
}

int lineEndsInChunk(const char* p) { return static_cast<int>(sumOf(addChunk(_mm_setzero_si128(), p))); }

// Bit i set where p[i] is a LF, for the chunk at `p`.
std::uint64_t lineEndMask(const char* p) {
    std::uint64_t mask = 0;
    for (int i = 0; i < 4; ++i)
        mask |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(lineEndBytes(p + 16 * i)))} << (16 * i);
    return mask;
}

// The chunks' counts, up to 63 chunks before the byte counters could wrap.
std::int64_t lineEndsInChunks(const char* p, std::ptrdiff_t chunks) {
    std::int64_t n = 0;
    while (chunks > 0) {
        const std::ptrdiff_t run = std::min<std::ptrdiff_t>(chunks, 63);
        __m128i acc = _mm_setzero_si128();
        for (std::ptrdiff_t i = 0; i < run; ++i, p += kChunk) acc = addChunk(acc, p);
        n += sumOf(acc);
        chunks -= run;
    }
    return n;
}

#elif defined(__aarch64__) && defined(__ARM_NEON)

uint8x16_t lineEndBytes(const char* p) {
    return vceqq_u8(vld1q_u8(reinterpret_cast<const std::uint8_t*>(p)), vdupq_n_u8('\n'));
}

uint8x16_t addChunk(uint8x16_t acc, const char* p) {
    for (int i = 0; i < 4; ++i) acc = vsubq_u8(acc, lineEndBytes(p + 16 * i));
    return acc;
}

int lineEndsInChunk(const char* p) { return vaddvq_u8(addChunk(vdupq_n_u8(0), p)); }

// Each byte's compare keeps one bit of its place in an 8-byte group, and
// three pairwise additions gather the 64 bits in memory order.
std::uint64_t lineEndMask(const char* p) {
    static constexpr std::uint8_t kBits[16] = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    const uint8x16_t bits = vld1q_u8(kBits);
    uint8x16_t part[4];
    for (int i = 0; i < 4; ++i) part[i] = vandq_u8(lineEndBytes(p + 16 * i), bits);
    uint8x16_t sum = vpaddq_u8(vpaddq_u8(part[0], part[1]), vpaddq_u8(part[2], part[3]));
    sum = vpaddq_u8(sum, sum);
    return vgetq_lane_u64(vreinterpretq_u64_u8(sum), 0);
}

std::int64_t lineEndsInChunks(const char* p, std::ptrdiff_t chunks) {
    std::int64_t n = 0;
    while (chunks > 0) {
        const std::ptrdiff_t run = std::min<std::ptrdiff_t>(chunks, 63);
        uint8x16_t acc = vdupq_n_u8(0);
        for (std::ptrdiff_t i = 0; i < run; ++i, p += kChunk) acc = addChunk(acc, p);
        n += vaddlvq_u8(acc);
        chunks -= run;
    }
    return n;
}

#else

// A byte of x ^ 0x0A0A... is zero exactly where the word has a LF; the
// high bit of each such byte is left set, and a multiplication adds them up.
int lineEndsInWord(const char* p) {
    constexpr std::uint64_t kLf = 0x0A0A0A0A0A0A0A0AULL, kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    const std::uint64_t x = word ^ kLf;
    const std::uint64_t high = ~(((x & kLow7) + kLow7) | x | kLow7);
    return static_cast<int>(((high >> 7) * kOnes) >> 56);
}

int lineEndsInChunk(const char* p) {
    int n = 0;
    for (int i = 0; i < 8; ++i) n += lineEndsInWord(p + 8 * i);
    return n;
}

std::uint64_t lineEndMask(const char* p) {
    std::uint64_t mask = 0;
    for (int i = 0; i < kChunk; ++i) mask |= std::uint64_t{p[i] == '\n'} << i;
    return mask;
}

std::int64_t lineEndsInChunks(const char* p, std::ptrdiff_t chunks) {
    std::int64_t n = 0;
    for (; chunks > 0; --chunks, p += kChunk) n += lineEndsInChunk(p);
    return n;
}

#endif

// The number of LF bytes in [from, to).
std::int64_t lineEndsIn(const char* from, const char* to) {
    const std::ptrdiff_t chunks = (to - from) / kChunk;
    const std::int64_t n = lineEndsInChunks(from, chunks);
    from += chunks * kChunk;
    return n + std::count(from, to, '\n');
}

// The place after the `n`-th LF (n >= 1) of [from, to), or null when there
// are fewer, `n` then lessened by those there are.
const char* afterLineEnds(const char* from, const char* to, std::int64_t& n) {
    for (;;) {
        if (to - from < n) {  // too few bytes to hold them all
            n -= lineEndsIn(from, to);
            return nullptr;
        }
        if (to - from < kChunk) break;
        // Four chunks at a time while they hold too few, then one by one.
        if (to - from >= 4 * kChunk && n > 4) {
            const std::int64_t four = lineEndsInChunks(from, 4);
            if (four < n) {
                n -= four;
                from += 4 * kChunk;
                continue;
            }
        }
        const int here = lineEndsInChunk(from);
        if (here >= n) {
            std::uint64_t mask = lineEndMask(from);
            for (std::int64_t i = 1; i < n; ++i) mask &= mask - 1;
            return from + std::countr_zero(mask) + 1;
        }
        n -= here;
        from += kChunk;
    }
    for (; from < to; ++from)
        if (*from == '\n' && --n == 0) return from + 1;
    return nullptr;
}

// A line as the viewer shows it.
std::string viewedLine(std::string_view raw) {
    std::string line;
    appendScreenText(line, raw);
    if (line.size() > static_cast<std::size_t>(kViewedLineWidth)) line.resize(kViewedLineWidth);
    std::replace(line.begin(), line.end(), '\t', ' ');
    return line;
}

// Whether the raw bytes can be searched as they are: an ASCII pattern
// without '?' and control codes matches the raw UTF-8 exactly where it
// matches the decoded text (decoding turns no other byte sequence into
// ASCII but '?' and the glyphs' control codes).
bool searchableRaw(std::string_view pattern) {
    return std::none_of(pattern.begin(), pattern.end(),
                        [](char c) {
                            const auto b = static_cast<unsigned char>(c);
                            return b >= 0x80 || b < 0x20 || b == 0x7F || c == '?';
                        });
}

}  // namespace

// Reads forward from a line start, one block at a time.
class LineSource::Walk {
public:
    Walk(LineSource& source, int fd, std::int64_t line, std::uint64_t offset)
        : source_(source), fd_(fd), line_(line), blockStart_(offset), buffer_(kBlockSize) {}

    std::int64_t line() const { return line_; }  // the number of the next line
    int error() const { return error_; }

    // The next line, at most `keep` of its bytes; false at the end of the file.
    bool next(std::string_view& out, std::size_t keep) {
        if (!startLine()) return false;
        spill_.clear();
        bool truncated = false;
        for (;;) {
            const char* begin = buffer_.data() + pos_;
            const void* nl = std::memchr(begin, '\n', length_ - pos_);
            const std::size_t n = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - begin) : length_ - pos_;
            if (nl && spill_.empty()) {
                out = std::string_view(begin, std::min(n, keep));
                truncated = n > keep;
                pos_ += n + 1;
                break;
            }
            keepPart(std::string_view(begin, n), keep, truncated);
            pos_ += nl ? n + 1 : n;
            if (nl || !fill()) {
                out = spill_;
                break;
            }
        }
        if (!truncated && !out.empty() && out.back() == '\r') out.remove_suffix(1);
        ++line_;
        return true;
    }

    // Skips lines until `line` is the next one; false when the file ends first.
    bool skipTo(std::int64_t line) {
        while (line_ < line) {
            if (!startLine()) return false;
            pos_ = static_cast<std::size_t>(passLineEnds(buffer_.data() + pos_, buffer_.data() + length_, line) -
                                            buffer_.data());
            if (line_ < line && buffer_[pos_ - 1] != '\n') finishLine();
        }
        return true;
    }

    // The first line from here on whose raw bytes contain `pattern` (which
    // holds no line end): whole blocks are searched at once, and only the
    // line ends before a match are counted. Its number, or 0 at the end.
    std::int64_t findRaw(std::string_view pattern) {
        for (;;) {
            if (pos_ >= length_ && !fill()) return 0;
            const char* begin = buffer_.data() + pos_;
            const char* end = buffer_.data() + length_;
            const void* last = ::memrchr(begin, '\n', static_cast<std::size_t>(end - begin));
            if (last == nullptr) {
                // No whole line in the block: a line longer than a block, or the last one.
                std::string_view line;
                if (!next(line, kSearchedRawBytes)) return 0;
                if (line.find(pattern) != std::string_view::npos) return line_ - 1;
                continue;
            }
            const char* stop = static_cast<const char*>(last) + 1;  // after the block's last line end
            const void* hit = ::memmem(begin, static_cast<std::size_t>(stop - begin), pattern.data(), pattern.size());
            if (hit != nullptr) {
                passLineEnds(begin, static_cast<const char*>(hit), INT64_MAX);
                return line_;
            }
            passLineEnds(begin, stop, INT64_MAX);
            pos_ = static_cast<std::size_t>(stop - buffer_.data());
        }
    }

    // Whether no line follows (the end is recorded in the index).
    bool atEnd() {
        if (pos_ < length_ || fill()) return false;
        if (error_ == 0) source_.noteEnd(line_ - 1);
        return true;
    }

private:
    // Before a line: there is a byte to read; the line start is noted.
    bool startLine() {
        if (atEnd()) return false;
        source_.noteLineStart(line_, blockStart_ + pos_);
        return true;
    }

    // Passes the line ends in [from, to) of the block until `until` is the
    // next line, noting the line starts the index lacks; where the index
    // already reaches, the line ends are only counted. The place after the
    // last line end passed, or `to`.
    const char* passLineEnds(const char* from, const char* to, std::int64_t until) {
        while (line_ < until) {
            const std::int64_t unindexed = source_.indexedLines() + 1;  // the first line whose start it lacks
            const std::int64_t stop = unindexed > line_ ? std::min(until, unindexed) : until;
            std::int64_t missing = stop - line_;
            const char* after = afterLineEnds(from, to, missing);
            if (after == nullptr) {
                line_ = stop - missing;
                return to;
            }
            from = after;
            line_ = stop;
            source_.noteLineStart(line_, blockStart_ + static_cast<std::uint64_t>(from - buffer_.data()));
        }
        return from;
    }

    // Reads on to the end of a line that goes past the block.
    void finishLine() {
        for (;;) {
            if (!fill()) break;
            const void* nl = std::memchr(buffer_.data(), '\n', length_);
            if (nl) {
                pos_ = static_cast<std::size_t>(static_cast<const char*>(nl) - buffer_.data()) + 1;
                break;
            }
        }
        ++line_;
    }

    void keepPart(std::string_view part, std::size_t keep, bool& truncated) {
        const std::size_t room = keep > spill_.size() ? keep - spill_.size() : 0;
        if (part.size() > room) truncated = true;
        spill_.append(part.substr(0, room));
    }

    // Reads the next block; false at the end of the file or on an error.
    bool fill() {
        blockStart_ += length_;
        pos_ = length_ = 0;
        for (;;) {
            const ssize_t n = ::pread(fd_, buffer_.data(), buffer_.size(), static_cast<off_t>(blockStart_));
            if (n >= 0) {
                length_ = static_cast<std::size_t>(n);
                return n > 0;
            }
            if (errno != EINTR) {
                error_ = errno;
                return false;
            }
        }
    }

    LineSource& source_;
    int fd_;
    std::int64_t line_;
    std::uint64_t blockStart_;  // file offset of buffer_[0]
    std::vector<char> buffer_;
    std::size_t pos_ = 0, length_ = 0;
    std::string spill_;  // a line that crosses blocks
    int error_ = 0;
};

void LineSource::reset(std::string path) {
    path_ = std::move(path);
    forgetIndex();
    identity_ = Identity{};
}

void LineSource::forgetIndex() {
    checkpoints_.assign(1, 0);
    totalLines_.reset();
}

void LineSource::takeIndexFrom(const LineSource& other) {
    if (other.path_ != path_ || !(other.identity_ == identity_)) return;
    if (other.checkpoints_.size() > checkpoints_.size()) checkpoints_ = other.checkpoints_;
    if (other.totalLines_) totalLines_ = other.totalLines_;
}

int LineSource::openChecked() {
    struct stat st;
    const int fd = console::openForReading(path_, &st);
    if (fd < 0) return -1;
    const Identity now{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                       static_cast<std::uint64_t>(st.st_size),
                       static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    if (!(now == identity_)) {
        forgetIndex();
        identity_ = now;
    }
    return fd;
}

std::int64_t LineSource::indexedLines() const {
    return static_cast<std::int64_t>(checkpoints_.size()) * kCheckpointStep;
}

void LineSource::noteLineStart(std::int64_t line, std::uint64_t offset) {
    if ((line - 1) % kCheckpointStep != 0) return;
    const auto k = static_cast<std::size_t>((line - 1) / kCheckpointStep);
    if (k == checkpoints_.size()) checkpoints_.push_back(offset);
}

LineSource::Reading LineSource::read(std::int64_t first, int maxLines, std::vector<std::string>& out) {
    FileDescriptor fd(openChecked());
    if (fd.get() < 0) return Reading{errno, true};
    first = std::max<std::int64_t>(first, 1);
    const std::size_t k = std::min(static_cast<std::size_t>((first - 1) / kCheckpointStep), checkpoints_.size() - 1);
    Walk walk(*this, fd.get(), static_cast<std::int64_t>(k) * kCheckpointStep + 1, checkpoints_[k]);
    Reading result;
    if (walk.skipTo(first)) {
        std::string_view raw;
        for (int i = 0; i < maxLines && walk.next(raw, kViewedRawBytes); ++i) out.push_back(viewedLine(raw));
    }
    result.atEof = walk.atEnd();
    result.error = walk.error();
    return result;
}

LineSource::Counting LineSource::countLines() {
    FileDescriptor fd(openChecked());
    if (fd.get() < 0) return Counting{errno, 0};
    if (totalLines_) return Counting{0, *totalLines_};
    const std::size_t k = checkpoints_.size() - 1;
    Walk walk(*this, fd.get(), static_cast<std::int64_t>(k) * kCheckpointStep + 1, checkpoints_[k]);
    walk.skipTo(INT64_MAX);
    walk.atEnd();
    return Counting{walk.error(), walk.line() - 1};
}

LineSource::Finding LineSource::find(std::int64_t first, std::string_view pattern) {
    FileDescriptor fd(openChecked());
    if (fd.get() < 0) return Finding{errno, false, 0};
    first = std::max<std::int64_t>(first, 1);
    const std::size_t k = std::min(static_cast<std::size_t>((first - 1) / kCheckpointStep), checkpoints_.size() - 1);
    Walk walk(*this, fd.get(), static_cast<std::int64_t>(k) * kCheckpointStep + 1, checkpoints_[k]);
    const bool raw = searchableRaw(pattern);
    std::string decoded;
    std::string_view line;
    if (raw && !pattern.empty() && walk.skipTo(first)) {
        const std::int64_t hit = walk.findRaw(pattern);
        if (hit != 0) return Finding{0, true, hit};
        walk.atEnd();
        return Finding{walk.error(), false, walk.line() - 1};
    }
    if (walk.skipTo(first)) {
        while (walk.next(line, kSearchedRawBytes)) {
            if (!raw) {
                decoded.clear();
                appendScreenText(decoded, line);
                line = decoded;
            }
            if (line.find(pattern) != std::string_view::npos) return Finding{0, true, walk.line() - 1};
        }
    }
    return Finding{walk.error(), false, walk.line() - 1};
}

}  // namespace shell
