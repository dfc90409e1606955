// Module table files: a module's tables on disk, "$$$" + number + ".Tmp".
//
// The compiler writes a module's table set when another module takes its
// place in memory, and the tables of the module compiled last at the end;
// the interpreter reads them back when execution enters that module. The
// file is text, one field or record per line, numbers in decimal, in this
// order (a "column" count is a minimum width, right-aligned):
//
//   <data-zone length>"  Longueur Zone De Données "
//   <Pteurtabob>"  Pteurtabob"
//   Pteurtabob lines: Statut (1 character), Type (2 columns),
//                     Nombre (2 columns), Adresse (3 columns)
//   the TABTYP text
//   <Pteurquad>"  Pteurquad"
//   Pteurquad pairs of lines: the COP text;
//                     PT1, " V"/" F", PT2 (10 columns), " V"/" F",
//                     PT3 (10 columns), " V"/" F", NUM (5 columns, signed)
//   <Toptabidf>"  Toptabidf"
//   Toptabidf pairs of lines: the identifier; its VALIDF value
//   <Pteurtabcomp>"  Pteurtabcomp"
//   Pteurtabcomp lines: for each cell, its value, " ", then "V " or "F "
//
// One departure from the old layout keeps the file readable: in a TABOB
// line, Nombre and Adresse are always preceded by at least one blank. With
// plain column widths a Nombre of 10 or more, or an Adresse of 100 or more,
// touched the number before it ("L 110100" could not be read back); where
// the numbers fit their columns the line is the same as before.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "compiler/tables.h"

namespace compiler {

// "$$$3.Tmp" for module 3.
std::string moduleTableFileName(int module);

// The file's content, internal text.
std::string formatModuleTables(std::uint8_t dataZoneLength, const TableSet& tables);

// Reads the content back (UTF-8 or internal text: only the numbers of the
// counter lines are read). false, with `error` telling why, when the text
// is not a well-formed module table file; `tables` is then unspecified.
bool parseModuleTables(std::string_view text, std::uint8_t& dataZoneLength, TableSet& tables,
                       std::string& error);

// Writes the file; a failure ends the program (console::fatalFileError).
void writeModuleTableFile(const std::string& path, std::uint8_t dataZoneLength,
                          const TableSet& tables);

// Reads a file written by writeModuleTableFile. false with `error` set
// (the cause, French) when it cannot be read or is not well formed.
bool readModuleTableFile(const std::string& path, std::uint8_t& dataZoneLength, TableSet& tables,
                         std::string& error);

}  // namespace compiler
