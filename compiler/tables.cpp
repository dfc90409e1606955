// Table sets and the TABTYP find-or-append rule.
#include "compiler/tables.h"

#include "compiler/semantic_errors.h"

namespace compiler {

void TableSet::clear() {
    quadruples.clear();
    tabob.clear();
    tabcomp.clear();
    tabtyp.clear();
    tabidf.clear();
    validf.clear();
}

std::string_view TableSet::description(const TabobEntry& e) const {
    std::string_view all = tabtyp;
    // Type 0, an entry not placed yet, reads from the start like type 1; its length decides how
    // much comes back.
    std::size_t start = e.type == 0 ? 0 : e.type - 1u;
    // substr throws when the start lies beyond the end; a start equal to the size gives an empty
    // piece, and an overlong length is cut.
    if (start > all.size()) return {};
    return all.substr(start, e.nombre);
}

void placeDescription(TableSet& tables, TabobEntry& entry, std::string_view description) {
    // An empty description is nowhere "found": it takes the next position.
    std::size_t found = description.empty() ? std::string::npos : tables.tabtyp.find(description);
    if (found != std::string::npos) {
        // A match may straddle earlier descriptions: in "T10EB", "EB" is found at index 3, so Type
        // is 4.
        entry.type = static_cast<std::uint8_t>(found + 1);
    } else {
        const int next = tables.nextTypePosition();
        // Leaves the following next position at kMaxTypeText or below.
        if (static_cast<int>(description.size()) > kMaxTypeText - next) fail(kErrTabtypFull);
        entry.type = static_cast<std::uint8_t>(next);
        tables.tabtyp.append(description);
    }
    entry.nombre = static_cast<std::uint8_t>(description.size());
}

}  // namespace compiler
