// Replay::open and the replay of a folder's last run: the record read
// back, the steps shown from the heap rebuilt, the searches over the
// blocks' summaries.
#include "replay/replay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "console/encoding.h"
#include "console/files.h"
#include "interp/run_files.h"
#include "replay/record_reader.h"
#include "replay/values.h"

namespace replay {

namespace {

using interp::kResultsFile;
using interp::kTraceFile;
constexpr std::size_t kOutputShown = 4096;
constexpr std::size_t kMostTraceBytes = 1u << 20;

constexpr std::string_view kNoRun = "Aucune exécution à rejouer ici (lancer d'abord l'exécution)";
constexpr std::string_view kDamaged = "Enregistrement de l'exécution abîmé : relancer l'exécution";
constexpr std::string_view kSourceChanged = "Le source a changé depuis l'exécution : la relancer";
constexpr std::string_view kSourceMissing = "Le source de l'exécution est introuvable : la relancer";
constexpr std::string_view kTraceChanged = "La trace a changé depuis l'exécution : la relancer";

std::uint64_t sizeOf(const std::string& path, bool& exists) {
    struct stat st {};
    exists = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    return exists ? static_cast<std::uint64_t>(st.st_size) : 0;
}

// Bytes [from, to) of a file, as far as it has them.
std::string readRange(const std::string& path, std::uint64_t from, std::uint64_t to) {
    std::string bytes;
    if (to <= from) return bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    // The buffer is sized for the whole range before the read, so callers keep ranges small. pread
    // may give fewer bytes or -1; the second resize drops what was not filled.
    bytes.resize(static_cast<std::size_t>(to - from));
    const ssize_t n = ::pread(fd, bytes.data(), bytes.size(), static_cast<off_t>(from));
    ::close(fd);
    bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return bytes;
}

// The record names its source from the folder; a name that leads out of
// it (from the root, through "..") is not followed: the record is a file
// of the folder, which may come from anyone.
bool staysInFolder(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    for (std::size_t start = 0;;) {
        // Each part between slashes is compared whole: "a/../b" is refused at its second part,
        // while "..b" is an ordinary name.
        const std::size_t end = name.find('/', start);
        if (name.substr(start, end - start) == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

// A line feed ends a line rather than starting another, so "a\n\nb\n" gives "a", "" and "b", with
// no empty line at the end.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = console::asciiUpper(c);
    return out;
}

// Both kinds of range are half open, so ranges that merely touch do not overlap: 4 bytes written
// at 8 miss a part at 12, because 12 < 12 fails.
bool overlaps(const std::vector<Write>& writes, const std::vector<HeapRange>& parts) {
    for (const Write& w : writes)
        for (const HeapRange& p : parts)
            if (w.at < p.at + p.bytes && p.at < w.at + w.bytes) return true;
    return false;
}

bool lineInMap(const Block& b, int line) {
    const std::size_t at = static_cast<std::size_t>(line) / 8;
    return line >= 0 && at < b.head.lineMapBytes && (b.lineMap[at] >> (line % 8) & 1) != 0;
}

bool otherLineInMap(const Block& b, int line) {
    for (std::size_t i = 0; i < b.head.lineMapBytes; ++i) {
        std::uint8_t bits = b.lineMap[i];
        if (line >= 0 && static_cast<std::size_t>(line) / 8 == i) bits &= static_cast<std::uint8_t>(~(1u << (line % 8)));
        if (bits != 0) return true;
    }
    return false;
}

// A part is widened to the 4-byte words it touches: 4 bytes at 10 cover words 2 and 3, since (10 +
// 4 - 1) / 4 = 3. True only means that the block must be decoded, as the exact ranges are compared
// step by step afterwards; false makes search() pass over it.
bool writesMayTouch(const Block& b, const std::vector<HeapRange>& parts) {
    for (const HeapRange& p : parts) {
        const std::uint32_t last = (p.at + p.bytes - 1) / 4;
        for (std::uint32_t w = p.at / 4; w <= last; ++w) {
            const std::uint32_t bit = format::writeMapBit(w);
            if (b.writeMap[bit / 8] >> (bit % 8) & 1) return true;
        }
    }
    return false;
}

// load() must succeed before the other methods are of use. at(), changing() and fullValue() share
// the one heap that reader_ keeps; heapAt() moves it, so references to the heap or its step are
// used before the next heapAt(). search() decodes blocks with its own Steps and leaves that heap
// where it is.
class FolderReplay final : public Replay {
public:
    FolderReplay(std::string folder) : folder_(std::move(folder)) {}

    std::string load(std::string& error);

    std::uint64_t steps() const override { return reader_.steps(); }
    const std::vector<std::string>& sourceLines() const override { return sourceLines_; }
    const std::string& sourceName() const override { return sourceName_; }
    Step at(std::uint64_t number) override;
    std::uint64_t otherLine(std::uint64_t from, Direction d) override;
    std::optional<std::uint64_t> onLine(std::uint64_t from, int line, Direction d) override;
    std::optional<std::uint64_t> changing(std::uint64_t from, const std::string& name, Direction d) override;
    std::vector<std::string> fullValue(std::uint64_t number, const std::string& name) override;

private:
    std::string path(const char* name) const { return folder_ + "/" + name; }
    // std::clamp needs a high bound not below the low one, hence the inner max. Without steps the
    // result is 1, a step that does not exist, so callers test steps() == 0 first.
    std::uint64_t clamp(std::uint64_t n) const { return std::clamp<std::uint64_t>(n, 1, std::max<std::uint64_t>(steps(), 1)); }
    int lineOf(const StepRecord& s) const { return reader_.lineOf(s.module, s.quadruple); }
    const VariableInfo* variable(const StepRecord& s, const std::string& name) const;
    // The first (Forward) or last (Backward) step of the steps in
    // (from, ...) or (..., from) for which `hit` holds, blocks skipped when
    // `mayHit` says none of theirs can. `hit` returns 1 for a hit, -1 for
    // the end of the search, 0 otherwise.
    template <typename MayHit, typename Hit>
    std::optional<std::uint64_t> search(std::uint64_t from, Direction d, MayHit mayHit, Hit hit);

    std::string folder_;
    RecordReader reader_;
    std::string sourceName_;
    std::vector<std::string> sourceLines_;
};

// A failure sets `error` and also returns it; success leaves `error` untouched, so the caller must
// clear it beforehand to judge by it.
std::string FolderReplay::load(std::string& error) {
    bool traceExists = false, recordExists = false;
    const std::uint64_t traceBytes = sizeOf(path(kTraceFile), traceExists);
    sizeOf(folder_ + "/" + kIndexFile, recordExists);
    if (!traceExists || !recordExists) return error = std::string(kNoRun);
    if (reader_.open(folder_ + "/" + kIndexFile) != RecordReader::OpenError::None) return error = std::string(kDamaged);
    // With an end mark, the trace must have exactly the size noted there. A record without one has
    // nothing to compare and is fitted to the trace by the limit below.
    if (reader_.endMark() && reader_.endMark()->traceBytes != traceBytes) return error = std::string(kTraceChanged);
    reader_.limitToTrace(traceBytes);
    // A step whose header line the trace's limit cut is not a step the
    // trace shows.
    for (int tries = 0; tries < 4 && reader_.steps() != 0; ++tries) {
        // Looks at the start of the last step's trace for a complete header line: leading line
        // breaks are passed over, and a line feed must follow the text. If none does, the limit is
        // set to that step's own start, which drops it, since a step must start before the limit
        // to be kept. At most four rounds are made.
        reader_.heapAt(reader_.steps());
        const StepRecord& last = reader_.step();
        const std::string begin = readRange(path(kTraceFile), last.traceStart, std::min(traceBytes, last.traceStart + 4096));
        const std::size_t text = begin.find_first_not_of("\r\n");
        if (text != std::string::npos && begin.find('\n', text) != std::string::npos) break;
        reader_.limitToTrace(last.traceStart);
    }
    if (reader_.steps() == 0) return error = std::string(kNoRun);
    const std::string name = console::normalizeSeparators(reader_.sourceName());
    std::string text;
    if (!staysInFolder(name) || !console::readWholeFile(folder_ + "/" + name, text))
        return error = std::string(kSourceMissing);
    if (text.size() != reader_.sourceSize() || format::hashBytes(text.data(), text.size()) != reader_.sourceHash())
        return error = std::string(kSourceChanged);
    sourceName_ = reader_.sourceName();
    sourceLines_ = splitLines(console::toUtf8(console::toInternal(text)));
    return {};
}

// Both names are compared in the internal encoding and in capitals, so the case typed does not
// matter. The pointer returned leads into the module table of reader_.
const VariableInfo* FolderReplay::variable(const StepRecord& s, const std::string& name) const {
    const ModuleInfo* m = reader_.module(s.module);
    if (m == nullptr) return nullptr;
    const std::string wanted = upper(console::toInternal(name));
    for (const VariableInfo& v : m->variables)
        if (upper(v.name) == wanted) return &v;
    return nullptr;
}

Step FolderReplay::at(std::uint64_t number) {
    Step step;
    if (steps() == 0) return step;
    const std::vector<std::uint8_t>& heap = reader_.heapAt(clamp(number));
    const StepRecord& s = reader_.step();
    step.number = s.number;
    step.quadruple = s.quadruple;
    step.line = lineOf(s);
    const ModuleInfo* m = reader_.module(s.module);
    step.module = m == nullptr ? std::string() : console::toUtf8(m->name);
    if (m != nullptr) {
        for (const VariableInfo& v : m->variables) {
            // `word` counts 4-byte words from the zdd: with a zdd of 1000 and word 3, the
            // reference is at 1012. The parts are needed for the changed mark, which also covers
            // array elements past those the text shows.
            const ShownValue shown = showValue(heap, s.zdd + v.word * 4, v.type, false, true);
            step.variables.push_back({console::toUtf8(v.name), shown.text, overlaps(s.writes, shown.parts), shown.compound});
        }
    }
    // The call stack: word 0 of a called module's zdd is its caller's zdd,
    // word 1 refers to the caller's number.
    step.callStack.push_back(step.module);
    // Each turn names the caller of the activation at `zdd`, then moves on to that caller, until
    // the main zdd is reached. The depth bound ends a chain that leads back into itself; a number
    // without a module shows as "?".
    std::uint32_t zdd = s.zdd;
    for (int depth = 0; zdd != reader_.mainZdd() && zdd != 0 && zdd + 8 <= heap.size() && depth < 100000; ++depth) {
        std::uint32_t caller = 0, cell = 0;
        std::memcpy(&caller, heap.data() + zdd, 4);
        std::memcpy(&cell, heap.data() + zdd + 4, 4);
        std::int16_t module = 0;
        if (cell != 0 && cell + 2 <= heap.size()) std::memcpy(&module, heap.data() + cell, 2);
        const ModuleInfo* callerInfo = reader_.module(module);
        step.callStack.push_back(callerInfo == nullptr ? "?" : console::toUtf8(callerInfo->name));
        zdd = caller;
    }
    const std::string trace = readRange(path(kTraceFile), s.traceStart,
                                        s.traceStart + std::min<std::uint64_t>(s.traceLength, kMostTraceBytes));
    step.traceLines = splitLines(trace);
    // A quadruple's block opens with the empty line that sets it apart.
    const auto header = std::find_if(step.traceLines.begin(), step.traceLines.end(),
                                     [](const std::string& l) { return !l.empty(); });
    step.traceLines.erase(step.traceLines.begin(), header);
    if (!step.traceLines.empty()) step.header = step.traceLines.front();
    // The comparison keeps the unsigned subtraction from wrapping: output that ends at 5000 is
    // read from 904, output that ends at 3000 from 0.
    std::string output = readRange(path(kResultsFile), s.resultsEnd > kOutputShown ? s.resultsEnd - kOutputShown : 0,
                                   s.resultsEnd);
    // The window may open in the middle of a UTF-8 character; leading bytes of the form 10xxxxxx
    // continue that character and are dropped.
    std::size_t cut = 0;
    while (cut < output.size() && (static_cast<unsigned char>(output[cut]) & 0xc0) == 0x80) ++cut;
    step.output = output.substr(cut);
    return step;
}

// The block that holds `from` is decoded without asking `mayHit`. For the others, `mayHit` must
// also let through blocks where `hit` could give -1, or the search would run past its end.
template <typename MayHit, typename Hit>
std::optional<std::uint64_t> FolderReplay::search(std::uint64_t from, Direction d, MayHit mayHit, Hit hit) {
    const std::vector<Block>& blocks = reader_.blocks();
    const std::size_t home = reader_.blockOf(std::max<std::uint64_t>(from, 1));
    StepRecord s;
    if (d == Direction::Forward) {
        for (std::size_t b = home; b < blocks.size(); ++b) {
            if (b != home && !mayHit(blocks[b])) continue;
            RecordReader::Steps steps(reader_, b);
            while (steps.next(s)) {
                if (s.number <= from) continue;
                const int h = hit(s);
                if (h != 0) return h > 0 ? std::optional<std::uint64_t>(s.number) : std::nullopt;
            }
        }
        return std::nullopt;
    }
    // Steps decode forward only, so each block is read from its start and the latest hit before
    // `from` is kept. A -1 forgets the hits before it, not those after: with hits at 12 and 18, an
    // end at 15 and `from` 20, the answer is 18. Without the hit at 18 it is nullopt, and `ended`
    // stops the walk to earlier blocks.
    for (std::size_t b = home + 1; b-- > 0;) {
        if (b != home && !mayHit(blocks[b])) continue;
        RecordReader::Steps steps(reader_, b);
        std::optional<std::uint64_t> last;
        bool ended = false;
        while (steps.next(s) && s.number < from) {
            const int h = hit(s);
            if (h > 0) last = s.number;
            if (h < 0) {
                last.reset();
                ended = true;
            }
        }
        if (last || ended) return last;
    }
    return std::nullopt;
}

std::uint64_t FolderReplay::otherLine(std::uint64_t from, Direction d) {
    if (steps() == 0) return from;
    from = clamp(from);
    RecordReader::Steps steps(reader_, reader_.blockOf(from));
    StepRecord s;
    int line = 0;
    while (steps.next(s))
        if (s.number == from) line = lineOf(s);
    const auto found = search(from, d, [line](const Block& b) { return otherLineInMap(b, line); },
                              [this, line](const StepRecord& r) { return lineOf(r) != line ? 1 : 0; });
    return found.value_or(from);
}

std::optional<std::uint64_t> FolderReplay::onLine(std::uint64_t from, int line, Direction d) {
    if (steps() == 0) return std::nullopt;
    // From 0 forward, the first step counts too.
    return search(std::min(from, steps()), d, [line](const Block& b) { return lineInMap(b, line); },
                  [this, line](const StepRecord& r) { return lineOf(r) == line ? 1 : 0; });
}

std::optional<std::uint64_t> FolderReplay::changing(std::uint64_t from, const std::string& name, Direction d) {
    if (steps() == 0) return std::nullopt;
    from = clamp(from);
    const std::vector<std::uint8_t>& heap = reader_.heapAt(from);
    const StepRecord s = reader_.step();
    const VariableInfo* v = variable(s, name);
    if (v == nullptr) return std::nullopt;
    // These are the ranges the value occupies at `from`, beginning with the variable's own word. A
    // step that makes the variable refer to another cell writes that word and is itself a hit, so
    // the ranges need not be followed further.
    std::vector<HeapRange> parts = showValue(heap, s.zdd + v->word * 4, v->type, false, true).parts;
    // A new activation in the same zdd writes its link words: the
    // activation searched in is over (or not begun yet).
    std::vector<HeapRange> links;
    if (s.zdd != reader_.mainZdd()) links.push_back({s.zdd, 12});
    // The links are watched too, so that a block in which only they are written is still decoded
    // and can end the search.
    std::vector<HeapRange> watched = parts;
    watched.insert(watched.end(), links.begin(), links.end());
    return search(from, d, [&watched](const Block& b) { return writesMayTouch(b, watched); },
                  [&](const StepRecord& r) {
                      // Tested first, so a step that writes both the links and the variable ends
                      // the search instead of being a hit. For the main zdd `links` is empty.
                      if (overlaps(r.writes, links)) return -1;
                      return overlaps(r.writes, parts) ? 1 : 0;
                  });
}

std::vector<std::string> FolderReplay::fullValue(std::uint64_t number, const std::string& name) {
    if (steps() == 0) return {};
    const std::vector<std::uint8_t>& heap = reader_.heapAt(clamp(number));
    const StepRecord& s = reader_.step();
    const VariableInfo* v = variable(s, name);
    if (v == nullptr) return {};
    ShownValue shown = showValue(heap, s.zdd + v->word * 4, v->type, true, false);
    return std::move(shown.all);
}

}  // namespace

// Paths are built as folder + "/" + name, so an empty folder becomes "."; left empty, it would
// lead to the root.
std::unique_ptr<Replay> Replay::open(const std::string& folder, std::string& error) {
    auto replay = std::make_unique<FolderReplay>(folder.empty() ? std::string(".") : folder);
    error.clear();
    replay->load(error);
    if (!error.empty()) return nullptr;
    return replay;
}

}  // namespace replay
