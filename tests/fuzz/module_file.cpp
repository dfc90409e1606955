// Fuzz target: the reader of module table files ($$$n.Tmp).
//
// The input is the content of a file. The reader either refuses it with a
// reason, or gives tables that keep to every limit of the compiler and that
// the writer puts back into a file the reader gives the same tables from.
#include <cstdint>
#include <string>

#include "compiler/limits.h"
#include "compiler/module_file.h"
#include "fuzz_support.h"

namespace {

void checkLimits(const compiler::TableSet& t) {
    if (t.pteurtabob() > compiler::kMaxObjects || t.pteurquad() > compiler::kMaxQuadruples ||
        t.toptabidf() > compiler::kMaxIdentifiers || t.pteurtabcomp() > compiler::kMaxLists ||
        t.tabtyp.size() >= static_cast<std::size_t>(compiler::kMaxTypeText) ||
        t.validf.size() != t.tabidf.size())
        fuzz::fault("the reader accepted tables beyond their limits");
    for (const compiler::Quadruple& q : t.quadruples)
        if (q.cop.empty() || q.cop.size() > static_cast<std::size_t>(compiler::kMaxCopLength))
            fuzz::fault("the reader accepted an operation code of " + std::to_string(q.cop.size()) + " characters");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::uint8_t length = 0;
    compiler::TableSet tables;
    std::string error;
    if (!compiler::parseModuleTables(text, length, tables, error)) {
        if (error.empty()) fuzz::fault("a file refused without a reason");
        return 0;
    }
    checkLimits(tables);
    const std::string again = compiler::formatModuleTables(length, tables);
    std::uint8_t lengthAgain = 0;
    compiler::TableSet tablesAgain;
    if (!compiler::parseModuleTables(again, lengthAgain, tablesAgain, error))
        fuzz::fault("the writer's file of accepted tables is refused: " + error);
    if (lengthAgain != length || !(tablesAgain == tables)) fuzz::fault("accepted tables change through the writer");
    return 0;
}
