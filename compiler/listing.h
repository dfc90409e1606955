// The listing of a module's tables and quadruples, as fsem.klq shows it.
//
// One small printer per line shape, apart from the logic that fills the
// tables; the listing of one module is self-contained and carries no
// module name, the data-zone length line starting each module's part.
#pragma once

#include <cstdint>
#include <string>

#include "compiler/tables.h"

namespace compiler {

// The listing of one module, internal text, every line ending with LF.
std::string moduleListing(std::uint8_t dataZoneLength, const TableSet& tables);

// The line shapes, without their line end.
std::string tabobListingLine(int number, const TabobEntry& entry);
std::string quadrupleListingLine(int number, const Quadruple& quadruple);
std::string symbolListingLine(int number, const std::string& identifier, int validf);
std::string listListingLine(int number, const ComplementaryList& list);

}  // namespace compiler
