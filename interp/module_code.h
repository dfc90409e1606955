// A module's tables decoded for execution.
//
// The quadruples name their operands by (PT, BPT) and their operation by
// text; resolving those at every step would cost more than the work. So
// when execution first enters a module its table set is decoded once: each
// quadruple gets its operation from the dispatch table, each operand the
// zone and word it lives in (or its constant), its status and its type
// shape, and its trace header is written out in advance. Decoding checks
// every operand against the tables, so tables read back from a damaged
// module table file are refused before anything runs (DecodeFault).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/compiler_state.h"
#include "interp/heap.h"
#include "interp/operations.h"
#include "interp/type_shape.h"

namespace interp {

// The texts of the logical constants and of NIL in the short constants list.
constexpr std::string_view kTrueConstant = "VRAI";
constexpr std::string_view kFalseConstant = "FAUX";
constexpr std::string_view kNilConstant = "NIL";

// Where an operand's value is.
enum class Zone : unsigned char {
    Main,      // a word of the main module's zdd
    Current,   // a word of the running module's zdd
    Constant,  // a constant: its value and cell hang on its constants-list node
    Module,    // a reference to an action or function (status 'Z')
    Absent,    // no object (operand 0 of an optional slot)
};

struct Operand {
    Zone zone = Zone::Absent;
    char statut = ' ';
    std::uint8_t word = 0;              // Adresse: the word in its zdd
    char letter = '\0';                 // first letter of the type description
    std::int16_t constantValue = 0;     // E and B constants
    Address constantCell = kNil;        // a constant's cell (NIL for NIL)
    const TypeShape* type = nullptr;    // never null once decoded
    const std::string* constantText = nullptr;  // constants and module references
    bool isConstant() const { return zone == Zone::Constant; }
    // A variable or temporary: its word holds its value.
    bool isVariable() const { return zone == Zone::Main || zone == Zone::Current; }
};

// Whether an operation on integers, on texts or on references.
enum class ValueClass : unsigned char { Integer, Text, Reference };

struct Instruction {
    Op op = Op::Unknown;
    Family family = Family::Core;
    ValueClass valueClass = ValueClass::Integer;  // operand 1's class, for the operators
    std::int16_t num = 0;
    std::uint8_t pt1 = 0, pt2 = 0, pt3 = 0;
    Operand a, b, c;     // the operands that are objects, by position
    int callee = 0;      // Call: the module named by the reference, 0 when none
    std::uint32_t headerStart = 0, headerLength = 0;
    std::uint32_t stepHead = 0;  // its steps' head in a recorded run (item::stepHeadOf)
    std::string_view cop;
};

struct ModuleCode {
    int number = 0;
    std::uint8_t dataZoneLength = 0;
    int parameterCount = 0;  // PT1 of "Proc"; 0 for the main module
    const compiler::TableSet* tables = nullptr;
    std::unique_ptr<compiler::TableSet> ownTables;  // tables read from a file
    std::vector<Instruction> code;                   // quadruple q is code[q - 1]
    std::vector<std::vector<Operand>> lists;         // TABCOMP list l is lists[l - 1]
    std::vector<Operand> objects;                    // TABOB entry i as an own operand, objects[i - 1]
    std::vector<Operand> owned;                      // the objects whose cells the zdd owns
    std::string headers;                             // the trace headers, UTF-8

    std::string_view header(const Instruction& in) const {
        return std::string_view(headers).substr(in.headerStart, in.headerLength);
    }
    int pteurquad() const { return static_cast<int>(code.size()); }
};

// What decoding needs besides the module's tables.
struct DecodeContext {
    const compiler::CompilerState* compiled = nullptr;  // main tables, modules, constants
    TypeShapes* shapes = nullptr;
};

struct DecodeFault {
    std::string reason;  // French, internal text
};

// The integer a numeric constant's text stands for, wrapped to 16 bits.
std::int16_t integerOfText(std::string_view text);

// Decodes module `number` from `tables` (which must outlive the code).
std::unique_ptr<ModuleCode> decodeModule(int number, std::uint8_t dataZoneLength,
                                         const compiler::TableSet& tables, const DecodeContext& context);

}  // namespace interp
