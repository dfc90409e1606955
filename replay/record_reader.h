// Reading finte.klx back: the header, the index of its blocks, the steps
// of a block one by one, and the heap rebuilt at any step.
//
// The record is mapped and checked once when it is opened (each block's
// checksum, the chain of step numbers, the end mark); a record cut short
// by a killed run is read up to its last complete block. Decoding never
// trusts what it reads: every length and address is checked against the
// file and the heap, so a damaged record stops the decoding, never the
// program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "replay/record_format.h"

namespace replay {

struct VariableInfo {
    std::string name;  // internal text, as the tables hold it
    std::uint32_t word = 0;
    std::string type;  // the type description
};

struct ModuleInfo {
    std::string name;  // internal text
    std::vector<VariableInfo> variables;
    std::vector<int> lines;  // per quadruple, its source line
};

struct Write {
    std::uint32_t at = 0, bytes = 0;
    const unsigned char* data = nullptr;  // the final bytes, in the mapped record
};

// One step as decoded.
struct StepRecord {
    std::uint64_t number = 0;
    int module = 0, quadruple = 0;
    std::uint32_t zdd = 0;
    std::uint64_t traceStart = 0, traceLength = 0;
    std::uint64_t resultsEnd = 0;  // bytes of Resultats.klq once it ran
    std::vector<Write> writes;
};

struct Block {
    format::BlockHead head;
    const unsigned char* lineMap = nullptr;
    const unsigned char* writeMap = nullptr;
    const unsigned char* snapshot = nullptr;
    const unsigned char* steps = nullptr;
    std::size_t stepsBytes = 0;
};

class RecordReader {
public:
    RecordReader() = default;
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    enum class OpenError { None, Missing, Damaged };
    // Maps and checks the record at `path`.
    OpenError open(const std::string& path);

    const std::string& sourceName() const { return sourceName_; }
    std::uint64_t sourceSize() const { return sourceSize_; }
    std::uint64_t sourceHash() const { return sourceHash_; }
    std::size_t heapSize() const { return heapSize_; }
    std::uint32_t mainZdd() const { return mainZdd_; }
    const std::vector<ModuleInfo>& modules() const { return modules_; }  // module k at k - 1
    const ModuleInfo* module(int k) const {
        return k >= 1 && static_cast<std::size_t>(k) <= modules_.size() ? &modules_[static_cast<std::size_t>(k - 1)] : nullptr;
    }
    int lineOf(int module, int quadruple) const;
    const std::vector<Block>& blocks() const { return blocks_; }
    std::optional<format::EndMark> endMark() const { return end_; }

    std::uint64_t steps() const { return steps_; }
    // Keeps only the steps whose trace starts within the first `traceBytes`
    // of finte.klq (what a limit or a killed run left on the disk).
    void limitToTrace(std::uint64_t traceBytes);
    // The block that holds step `n` (1 .. steps()).
    std::size_t blockOf(std::uint64_t n) const;

    // The heap once step `n` has run (0: before the first step), and that
    // step. Cheap when `n` is at or a little after the last step rebuilt.
    const std::vector<std::uint8_t>& heapAt(std::uint64_t n);
    const StepRecord& step() const { return current_; }

    // Decodes the steps of one block in order, without touching any heap.
    class Steps {
    public:
        Steps(const RecordReader& reader, std::size_t block);
        bool next(StepRecord& s);  // false after the last (or at damage)
        std::size_t block() const { return block_; }

    private:
        const RecordReader& reader_;
        std::size_t block_;
        format::Input in_;
        std::uint32_t left_;
        StepRecord last_;
        std::uint32_t lastWrite_ = 0;
        std::uint64_t traceAt_, resultsAt_;
        std::vector<std::uint32_t> lastLength_;
        std::vector<format::RepeatedWrites> lastWrites_;
    };

private:
    bool readHeader(format::Input& in);
    OpenError readBlocks(const unsigned char* at, const unsigned char* end);
    void restoreCheckpoint(std::size_t block);
    void apply(const StepRecord& s);

    void* map_ = nullptr;
    std::size_t mapBytes_ = 0;
    std::string sourceName_;
    std::uint64_t sourceSize_ = 0, sourceHash_ = 0;
    std::size_t heapSize_ = 0;
    std::uint32_t mainZdd_ = 0;
    std::vector<ModuleInfo> modules_;
    std::vector<std::size_t> moduleBase_;  // where module k's quadruples start in the length tables
    std::size_t quadruples_ = 0;
    std::size_t lineMapBytes_ = 0;
    std::vector<Block> blocks_;
    std::optional<format::EndMark> end_;
    std::uint64_t steps_ = 0;

    // The last heap rebuilt, at step `at_`, and how to go on from there.
    std::vector<std::uint8_t> heap_;
    std::uint64_t at_ = ~std::uint64_t{0};
    std::optional<Steps> cursor_;
    StepRecord current_;
};

}  // namespace replay
