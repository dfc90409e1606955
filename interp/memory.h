// The program's memory: the data zones (zdd) of the running activations
// and the operations every quadruple reaches its operands through.
//
// A zdd is a block of words, word i at the zdd's address + 4 i; a word
// holds a reference to a value cell (or NIL). Cells by kind:
//   integer, boolean  2 bytes: a 16-bit value
//   character         2 bytes: length (0 or 1), the character
//   string          256 bytes: length, up to 255 characters
//   array descriptor 15 bytes: element block, dimensions, five 16-bit sizes
//   element block, structure block, zdd: words
// Reads and writes of text respect the cell they touch: a character cell
// holds one character whatever is stored into it, and an operand typed
// character reads at most one character, even from a string cell it shares
// with a caller's string (parameters are passed by sharing cells).
//
// Every change is told to the trace in the system's own words; the texts
// are in trace_texts.h, the line shapes in trace.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "interp/heap.h"
#include "interp/module_code.h"
#include "interp/trace.h"

namespace interp {

// Block sizes asked from the heap.
constexpr std::size_t kIntegerCell = 2, kCharacterCell = 2, kStringCell = 256;
constexpr std::size_t kArrayDescriptor = 15;
constexpr int kMaxString = 255;
constexpr int kMaxDimensions = 5;

// Offsets inside an array descriptor.
constexpr Address kDescriptorBlock = 0, kDescriptorDimensions = 4, kDescriptorSizes = 5;

class Memory {
public:
    Memory(Heap& heap, Trace& trace) : heap_(heap), trace_(trace) {}

    Heap& heap() { return heap_; }
    Trace& trace() { return trace_; }

    Address mainZdd = kNil;     // the main module's zdd
    Address currentZdd = kNil;  // the running activation's zdd: enter() changes it during a run
    // A call or a return: the steps after this one run in `zdd`.
    void enter(Address zdd) {
        currentZdd = zdd;
        heap_.noteActivation(zdd);
    }
    // NUM of the quadruple being executed: the line a shortage in the cell
    // operations reports (the old system reported line 0 for them, which
    // told the student nothing).
    int runningLine = 0;

    // --- Operands (objectContent, wordAddress, storeWord) ---------------
    Address wordAddress(const Operand& o) const {
        return (o.zone == Zone::Main ? mainZdd : currentZdd) + static_cast<Address>(o.word) * kWordSize;
    }
    Address objectContent(const Operand& o) const { return heap_.word(wordAddress(o)); }
    // Puts `reference` into the operand's word: "Zdd.@" word " : " reference.
    void storeWord(const Operand& o, Address reference) {
        const Address w = wordAddress(o);
        heap_.setWord(w, reference);
        trace_.link(w, reference);
    }

    // The value of an integer or boolean operand: a constant's, or its
    // cell's; an unset word is error 12 at `line`.
    std::int16_t integerValue(const Operand& o, int line) const {
        if (o.isConstant()) return o.constantValue;
        const Address cell = o.isVariable() ? objectContent(o) : kNil;
        if (cell == kNil) unsetValue(line);
        return heap_.integer(cell);
    }
    // The text of a character or string operand (a constant's text, or its
    // cell's); an unset word is error 12. The view is valid until the next
    // store.
    std::string_view textValue(const Operand& o, int line) const;
    // The reference a reference comparison sees: NIL for the NIL constant,
    // else the word's content, unset or not.
    Address referenceValue(const Operand& o) const;

    // --- Cells ------------------------------------------------------------
    // A block from the heap, or error 11 at `line`.
    Address allocate(std::size_t bytes, int line);
    // The cell of a result: `reference` itself, or a new cell announced by
    // "Génération d'un entier" (... d'une chaine, d'un caractère); the
    // caller links it. Shortage: error 11 at the running line.
    Address ensureIntegerCell(Address reference) {
        return reference != kNil ? reference : newResultCell(text::kNewInteger, kIntegerCell);
    }
    Address ensureStringCell(Address reference);
    Address ensureCharCell(Address reference);
    // An integer result's cell holding `value`: `reference`, or a new cell
    // announced as ensureIntegerCell does.
    Address integerResultCell(Address reference, std::int16_t value) {
        if (reference == kNil) [[unlikely]]
            return newIntegerResultCell(value);
        heap_.setInteger(reference, value);
        return reference;
    }
    // A new integer cell holding `value`, or error 11 at `line`.
    Address newIntegerCell(std::int16_t value, int line);

    std::int16_t cellInteger(Address cell) const { return heap_.integer(cell); }
    void setCellInteger(Address cell, std::int16_t value) { heap_.setInteger(cell, value); }
    // A cell's text, at most one character when `letter` is 'C'.
    std::string_view cellText(Address cell, char letter) const;
    // Stores text into a cell, cut to what the cell holds (and to one
    // character when `letter` is 'C').
    void setCellText(Address cell, std::string_view text, char letter);

    // storeInteger, storeString and storeChar: the value into the cell the
    // word refers to (one line: cell " : " value), or into a new cell
    // linked into the word (three lines). `letter` picks the kind: 'E' or
    // 'B' integer, 'S' string, 'C' character.
    void storeInteger(Address word, std::int16_t value);
    void storeText(Address word, std::string_view text, char letter);

    // storeOperandValue: the value of `source` into `word`, by the
    // target's type: a constant with the store operations, a variable with
    // assignValue.
    void storeOperandValue(Address word, const Operand& source, const TypeShape& type, int line);

    // assignValue: general assignment with a copy of the value. `type` is
    // the target's type (the source's, for compound values: they are
    // equal); `sourceLetter` tells how to read a source text.
    void assignValue(Address word, Address source, const TypeShape& type, char sourceLetter, int line);

    // releaseZone: releases the cells owned by the objects of `module` in
    // `zdd` ('L' and 'X', beyond the link words and the parameters: the
    // module's `owned` objects), and the zdd itself for the main module.
    void releaseZone(Address zdd, const ModuleCode& module);

    // --- Arrays and structures ----------------------------------------------
    // Elements of the array whose descriptor is `descriptor`.
    long elementCount(Address descriptor) const;
    Address elementBlock(Address descriptor) const { return heap_.word(descriptor + kDescriptorBlock); }
    // A new one-dimensional vector (descriptor and element block, all NIL).
    Address newVector(int size, int line);
    // A new structure block for `type`, its fields NIL (vector fields
    // get no vector: callers make them as they need).
    Address newStructureBlock(const TypeShape& type, int line);

private:
    [[noreturn]] static void unsetValue(int line);
    Address newResultCell(std::string_view announce, std::size_t bytes);
    Address newIntegerResultCell(std::int16_t value);
    void copyArray(Address word, Address source, const TypeShape& type, int line);
    void copyStructure(Address word, Address source, const TypeShape& type, int line);
    void copyFields(Address target, Address source, const TypeShape& type, int line);
    void copyScalar(Address targetWord, Address sourceCell, char letter, int line);
    void releaseCell(Address cell) { heap_.release(cell); }
    void releaseArray(Address descriptor, const TypeShape& type);
    void releaseStructure(Address block, const TypeShape& type);

    Heap& heap_;
    Trace& trace_;
};

}  // namespace interp
