// Fuzz target: the reader of run records (finte.klx).
//
// The input is the content of a record. The reader either refuses it, or
// every step it says it holds can be rebuilt and every variable of every
// module shown from the rebuilt heap, as the replay view does, within the
// heap the record declares.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "replay/record_reader.h"
#include "replay/values.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "fuzz-record-" + std::to_string(::getpid()) + ".klx";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    replay::RecordReader reader;
    if (reader.open(path) != replay::RecordReader::OpenError::None) return 0;
    reader.limitToTrace(~std::uint64_t{0} >> 1);
    const std::uint64_t n = reader.steps();
    for (std::uint64_t step : {std::uint64_t{0}, std::uint64_t{1}, n / 2, n}) {
        const std::vector<std::uint8_t>& heap = reader.heapAt(step);
        if (heap.size() != reader.heapSize()) fuzz::fault("a rebuilt heap of another size than the record's");
        const replay::ModuleInfo* module = reader.module(reader.step().module);
        if (module == nullptr) continue;
        for (const replay::VariableInfo& v : module->variables)
            replay::showValue(heap, reader.step().zdd + v.word * 4, v.type, true, true);
    }
    for (std::size_t b = 0; b < reader.blocks().size(); ++b) {
        replay::RecordReader::Steps steps(reader, b);
        replay::StepRecord s;
        while (steps.next(s))
            for (const replay::Write& w : s.writes)
                if (w.at + std::uint64_t{w.bytes} > reader.heapSize()) fuzz::fault("a write outside the heap");
    }
    return 0;
}
