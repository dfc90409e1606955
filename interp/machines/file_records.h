// The on-disk encoding of the file machine: records and header values as
// bytes, and their sizes.
//
//   'E', 'B'   2 bytes, the 16-bit value, high byte first
//   'C'        1 byte, the character
//   'S'       31 bytes, the string's first 31 characters, blank-padded
// A record is its buffer's items in order: a scalar, a vector element by
// element, a structure field by field (a vector field element by element).
// A value never set is written as zero, or as blanks.
#pragma once

#include <string>
#include <string_view>

#include "interp/execution.h"

namespace interp::machines {

// Bytes of one value of `letter` on disk.
long encodedSize(char letter);
// Bytes of a record of `type`, or of a header of `letters`.
long recordLength(const TypeShape& type);
long headerLength(std::string_view letters);

// The bytes of the value in `cell` (NIL: zero or blanks).
void encodeValue(const Heap& heap, const Memory& memory, char letter, Address cell, std::string& out);
// The bytes of the buffer operand's record.
std::string encodeRecord(Execution& x, const Operand& buffer, int line);

// A new cell holding the value encoded at the start of `bytes`.
Address decodeNewCell(Execution& x, char letter, std::string_view bytes, int line);
// The record `bytes` into the buffer operand (see the file machine).
void decodeRecord(Execution& x, const Operand& buffer, std::string_view bytes, int line);

}  // namespace interp::machines
