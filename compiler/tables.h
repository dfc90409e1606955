// The per-module tables of the compiler core and the module table.
//
// A module's tables (its table set) are QUADRUPLES, TABOB, TABCOMP, TABTYP,
// TABIDF and VALIDF, named as the listing prints them. Each is kept as a
// growing container whose size is its fill counter (Pteurquad, Pteurtabob,
// Pteurtabcomp, Toptabidf); the fixed capacities of limits.h are enforced by
// the operations that fill them (compiler_state.h), never by the
// containers. Object numbers, list numbers and quadruple numbers count
// from 1, as the listing shows them.
//
// Only two table sets live in memory: the main module's and the one of the
// module compiled last; a displaced set lives on in its module table file
// (module_file.h), which the interpreter reads back.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/limits.h"

namespace compiler {

// An operand: an object number and the flag that selects the TABOB of the
// module being compiled (true, "V") or of the main module (false, "F").
struct ObjectRef {
    std::uint8_t pt = 0;
    bool bpt = true;
    bool operator==(const ObjectRef&) const = default;
};

// Status letters of TABOB entries.
constexpr char kDeclared = 'L', kConstant = 'C', kValueTemporary = 'X';
constexpr char kPartTemporary = 'Y', kModuleReference = 'Z';

struct TabobEntry {
    char statut = ' ';
    std::uint8_t type = 0;     // position of the description in TABTYP, from 1
    std::uint8_t nombre = 0;   // length of the description
    std::uint8_t adresse = 0;  // data-zone word, or rank in a constants list
    bool operator==(const TabobEntry&) const = default;
};

struct Quadruple {
    std::int16_t num = 0;  // source line of the statement that generated it
    std::string cop;       // operation code, case-sensitive, at most 15 characters
    std::uint8_t pt1 = 0, pt2 = 0, pt3 = 0;
    bool bpt1 = true, bpt2 = true, bpt3 = true;
    bool operator==(const Quadruple&) const = default;
};

// A cell of a TABCOMP list: an object number with its flag, or a plain
// value where the operation says so.
struct ListCell {
    std::uint8_t value = 0;
    bool flag = true;
    bool operator==(const ListCell&) const = default;
};
using ComplementaryList = std::vector<ListCell>;

struct TableSet {
    std::vector<Quadruple> quadruples;   // QUADRUPLES, Pteurquad = size
    std::vector<TabobEntry> tabob;       // TABOB, Pteurtabob = size
    std::vector<ComplementaryList> tabcomp;  // TABCOMP, Pteurtabcomp = size
    std::string tabtyp;                  // TABTYP; next type position = size + 1
    std::vector<std::string> tabidf;     // TABIDF, Toptabidf = size
    std::vector<std::uint8_t> validf;    // VALIDF, parallel to TABIDF

    void clear();
    int pteurquad() const { return static_cast<int>(quadruples.size()); }
    int pteurtabob() const { return static_cast<int>(tabob.size()); }
    int pteurtabcomp() const { return static_cast<int>(tabcomp.size()); }
    int toptabidf() const { return static_cast<int>(tabidf.size()); }
    int nextTypePosition() const { return static_cast<int>(tabtyp.size()) + 1; }

    // Entry, quadruple and list by their number from 1 (callers pass valid
    // numbers; the compiler hands out no other).
    TabobEntry& object(int pt) { return tabob.at(static_cast<std::size_t>(pt - 1)); }
    const TabobEntry& object(int pt) const { return tabob.at(static_cast<std::size_t>(pt - 1)); }
    Quadruple& quadruple(int q) { return quadruples.at(static_cast<std::size_t>(q - 1)); }
    ComplementaryList& list(int l) { return tabcomp.at(static_cast<std::size_t>(l - 1)); }
    // The description of an entry: its piece of TABTYP (empty when the
    // entry points outside it).
    std::string_view description(const TabobEntry& e) const;

    bool operator==(const TableSet&) const = default;
};

// Places a description in TABTYP by the find-or-append rule: the first
// occurrence anywhere in TABTYP counts; otherwise it is appended, or
// semantic error 26 when it does not fit. Sets the entry's Type and Nombre.
void placeDescription(TableSet& tables, TabobEntry& entry, std::string_view description);

struct ModuleRecord {
    std::string name;            // upper case; empty for the main module
    bool defined = false;
    std::string functionType;    // result description of a function, empty for an action
    std::uint8_t dataZoneLength = 0;
    // The module's tables while they are in memory; null once they have been
    // handed to another module (they are then in the module table file).
    std::unique_ptr<TableSet> tables;
};

// Records 1..kMaxModules; index 0 is unused so that module numbers index it.
using ModuleTable = std::array<ModuleRecord, kMaxModules + 1>;

}  // namespace compiler
