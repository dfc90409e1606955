// The values of a program's variables as the replay shows them, read from
// a heap as the interpreter lays it out (interp/memory.h): integers in
// decimal, VRAI and FAUX, characters and strings in quotes, NIL for a word
// that refers to nothing, arrays, structures and lists by their first
// elements, or all of them one per line.
//
// The reading never trusts the heap: a reference outside it, a list that
// loops, an array larger than the heap are shown as far as they make
// sense and no further.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace replay {

struct HeapRange {
    std::uint32_t at = 0, bytes = 0;
};

struct ShownValue {
    std::string text;              // UTF-8, short
    bool compound = false;
    std::vector<std::string> all;  // with `full`: one line per element or field
    std::vector<HeapRange> parts;  // with `parts`: every range the value lives in
};

// The value of the variable whose word is at `word`, of type description
// `type`. `full` fills ShownValue::all, `parts` ShownValue::parts.
ShownValue showValue(const std::vector<std::uint8_t>& heap, std::uint32_t word, std::string_view type, bool full,
                     bool parts);

}  // namespace replay
