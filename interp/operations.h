// The operation codes the interpreter executes: the dispatch table.
//
// A COP is text in the tables; the table below is the only place each text
// is matched, once per quadruple when a module's code is decoded, so the
// loop dispatches on a small enumeration instead of comparing texts. Each
// entry also says what its three operands are (Part of the quadruple's
// contract with the compiler), which is how decoding checks the tables it
// reads back from a module table file before anything runs.
#pragma once

#include <string_view>

namespace interp {

enum class Op : unsigned char {
    // Expressions and control.
    ForInit, Assign, BranchIf, Branch,
    Add, Subtract, Multiply, Divide, Negate, Plus,
    Equal, Less, LessOrEqual, Greater, GreaterOrEqual, Different,
    Concatenate, And, Or, Not,
    RandomNumber, RandomString, StringLength, CharacterAt,
    // Reading and writing, modules.
    Write, Read, Proc, Call, Return,
    // Lists.
    Allocate, SetSuccessor, SetValue, Value, Successor, Release, CreateList,
    // Arrays, vectors and structures.
    DeclareArray, SetElement, Element, FillArray,
    DeclareStructure, SetField, Field, FillStructure,
    // Files.
    DeclareFile, Open, ReadDirect, WriteDirect, ReadSequential, Append, WriteSequential,
    SetHeader, Header, NextBlock, EndOfFile, Close,
    // Number and character machines.
    ReadNumber, NumberCount, ReadCharacter, CharacterCount, CreateCharMachine, CreateNumberMachine,
    Unknown,
};

// Who executes an operation: the core loop or one of the machines.
enum class Family : unsigned char { Core, Lists, Arrays, Structures, Files, Machines };

// What an operand of a quadruple is.
enum class Shape : unsigned char {
    None,            // not used
    Object,          // an object of a TABOB
    OptionalObject,  // an object, or 0
    Quadruple,       // a quadruple number of the module (branch target)
    List,            // a TABCOMP list of the module
    OptionalList,    // a list, or 0 (APPEL without arguments)
    Number,          // a count, a field number or a module number
};

struct OperationInfo {
    std::string_view cop;
    Op op;
    Family family;
    Shape pt1, pt2, pt3;
};

// The entry of a COP (compared whole, case included); nullptr for a COP
// outside the table.
const OperationInfo* findOperation(std::string_view cop);

}  // namespace interp
