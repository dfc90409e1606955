// The fixed limits of the compiler core, stated once beside the data they
// bound.
//
// Every table of a module has a fixed capacity; reaching one is a numbered
// semantic error ("Algorithme trop long"), never a growth of the table. The
// numbers are those the student is told about, so they are not tunable.
#pragma once

namespace compiler {

constexpr int kMaxIdentifiers = 50;    // TABIDF / VALIDF entries per module
constexpr int kMaxObjects = 150;       // TABOB entries per module
constexpr int kMaxLists = 49;          // TABCOMP lists per module (entry 50 is never used)
constexpr int kMaxTypeText = 255;      // TABTYP capacity; it never holds more than 254
constexpr int kMaxQuadruples = 150;    // QUADRUPLES per module
constexpr int kMaxModules = 30;        // module records, the main module included
constexpr int kMaxBounds = 5;          // dimensions of an array or vector
constexpr int kMaxFunctionType = 10;   // characters kept of a function's result type
constexpr int kMaxCopLength = 15;      // characters kept of an operation code
constexpr int kShortConstantText = 10; // characters of a short-constants node
constexpr int kFirstDataWord = 3;      // words 0..2 of a data zone hold the link information

}  // namespace compiler
