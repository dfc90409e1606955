// assignValue: assignment with a copy of the value.
//
// Scalars are copied into the target's cell (generated on the first
// store); arrays and structures are copied element by element and field by
// field, every element however many there are; references (lists, files,
// machines) are shared, not copied. An unset element or field of the source
// is error 12: a copy never carries a hole silently.
#include "interp/memory.h"

#include "interp/run_stop.h"

namespace interp {

// A scalar target keeps its cell and only the content changes, so words sharing that cell follow
// the assignment. Arrays and structures go to copyArray and copyStructure, which end in copyScalar
// for each value.
void Memory::assignValue(Address word, Address source, const TypeShape& type, char sourceLetter, int line) {
    const Address target = heap_.word(word);
    switch (type.kind) {
    case TypeKind::Integer:
    case TypeKind::Boolean: {
        // Tested before any write, so an unset source leaves the target as it was.
        if (source == kNil) raiseRuntimeError(kErrUnsetValue, line);
        const std::int16_t value = heap_.integer(source);
        if (target != kNil) {
            heap_.setInteger(target, value);
            trace_.value(text::kValueChanged, target, value);
            return;
        }
        // A shortage here is reported at `line`, whereas storeInteger reports it at runningLine.
        const Address cell = newIntegerCell(value, line);
        trace_.number(text::kNewIntegerAt, cell);
        trace_.number(text::kContent, value);
        heap_.setWord(word, cell);
        trace_.pair(word, cell);
        return;
    }
    case TypeKind::Character:
    case TypeKind::String: {
        if (source == kNil) raiseRuntimeError(kErrUnsetValue, line);
        // Two letters are at work: the source's decides how much is read, the target's how much is
        // kept. A 'C' operand sharing a cell that holds "abc" yields "a", even for a string
        // target.
        const std::string_view value = cellText(source, sourceLetter);
        if (target != kNil) {
            setCellText(target, value, type.letter);
            trace_.textValue(text::kValueChanged, target, cellText(target, type.letter));
            return;
        }
        const bool character = type.kind == TypeKind::Character;
        const Address cell = allocate(character ? kCharacterCell : kStringCell, line);
        setCellText(cell, value, type.letter);
        trace_.number(character ? text::kNewCharacterAt : text::kNewStringAt, cell);
        trace_.text(text::kContent, cellText(cell, type.letter));
        heap_.setWord(word, cell);
        trace_.pair(word, cell);
        return;
    }
    case TypeKind::Array: copyArray(word, source, type, line); return;
    case TypeKind::Structure: copyStructure(word, source, type, line); return;
    default:
        // Only the link changes: afterwards both words refer to the same object. A NIL source is
        // accepted here, unlike in the cases above.
        heap_.setWord(word, source);
        trace_.pair(target == kNil ? text::kAddressSet : text::kAddressChanged, word, source);
        return;
    }
}

// The elements are copied in storage order, as one flat run whatever the number of dimensions.
// `type.element` must be set, since it is dereferenced without a test.
void Memory::copyArray(Address word, Address source, const TypeShape& type, int line) {
    if (source == kNil) raiseRuntimeError(kErrUnsetValue, line);
    Address target = heap_.word(word);
    long count = elementCount(source);
    if (target == kNil) {
        target = allocate(kArrayDescriptor, line);
        heap_.setWord(word, target);
        // Copies 11 bytes, the dimension count and the five sizes (1 + 5 * 2). The block reference
        // at offset 0 is left out, because copying it would make both arrays share their elements.
        heap_.setBytes(target + kDescriptorDimensions,
                       heap_.bytes(source + kDescriptorDimensions, kArrayDescriptor - kDescriptorDimensions),
                       kArrayDescriptor - kDescriptorDimensions);
        heap_.setWord(target + kDescriptorBlock,
                      allocate((static_cast<std::size_t>(count) + 1) * kWordSize, line));
    } else {
        // An existing target keeps its own sizes, and the shorter array sets the limit: 10
        // elements into 6 copies 6, and the rest of the source is not read.
        count = std::min(count, elementCount(target));
    }
    const Address from = elementBlock(source);
    const Address to = elementBlock(target);
    const TypeShape& element = *type.element;
    for (long k = 0; k < count; ++k) {
        const Address offset = static_cast<Address>(k) * kWordSize;
        const Address sourceElement = heap_.word(from + offset);
        // The check comes element by element, so the elements before the hole have already been
        // copied when the error is raised.
        if (sourceElement == kNil) raiseRuntimeError(kErrUnsetValue, line);
        if (element.kind == TypeKind::Structure) {
            // The target's structure block is reused when there is one; a new one is linked before
            // its fields are filled.
            Address block = heap_.word(to + offset);
            if (block == kNil) {
                block = newStructureBlock(element, line);
                heap_.setWord(to + offset, block);
            }
            copyFields(block, sourceElement, element, line);
        } else {
            copyScalar(to + offset, sourceElement, element.letter, line);
        }
    }
}

// The block is linked before the fields are copied, so an unset field in the source leaves a
// target holding the fields before it.
void Memory::copyStructure(Address word, Address source, const TypeShape& type, int line) {
    if (source == kNil) raiseRuntimeError(kErrUnsetValue, line);
    Address target = heap_.word(word);
    if (target == kNil) {
        target = newStructureBlock(type, line);
        heap_.setWord(word, target);
    }
    copyFields(target, source, type, line);
}

// Field by field into an existing structure block; a vector field gets its
// vector when it has none yet.
void Memory::copyFields(Address target, Address source, const TypeShape& type, int line) {
    // Field j is the word at offset 4 * j in both blocks, so source and target must have the same
    // type; the third field is at offset 8.
    for (std::size_t j = 0; j < type.fields.size(); ++j) {
        const FieldShape& field = type.fields[j];
        const Address offset = static_cast<Address>(j) * kWordSize;
        const Address sourceField = heap_.word(source + offset);
        if (sourceField == kNil) raiseRuntimeError(kErrUnsetValue, line);
        if (!field.isVector()) {
            copyScalar(target + offset, sourceField, field.letter, line);
            continue;
        }
        Address vector = heap_.word(target + offset);
        if (vector == kNil) {
            vector = newVector(field.size, line);
            heap_.setWord(target + offset, vector);
        }
        // The two vectors may differ in length, so the copy stops at the shorter one and stays
        // inside both element blocks.
        const long count = std::min(elementCount(sourceField), elementCount(vector));
        const Address from = elementBlock(sourceField);
        const Address to = elementBlock(vector);
        for (long k = 0; k < count; ++k) {
            const Address at = static_cast<Address>(k) * kWordSize;
            // No NIL test is needed in this loop: copyScalar raises the error for an unset
            // element.
            copyScalar(to + at, heap_.word(from + at), field.element, line);
        }
    }
}

// `line` is used for an unset source only. A shortage in storeInteger or storeText is reported at
// runningLine.
void Memory::copyScalar(Address targetWord, Address sourceCell, char letter, int line) {
    if (sourceCell == kNil) raiseRuntimeError(kErrUnsetValue, line);
    if (letter == 'E' || letter == 'B') {
        storeInteger(targetWord, heap_.integer(sourceCell));
    } else {
        // A letter other than 'S' is treated as 'C', both for reading and for storing, so the new
        // cell is a 2-byte one and takes at most one character.
        const char kind = letter == 'S' ? 'S' : 'C';
        storeText(targetWord, cellText(sourceCell, kind), kind);
    }
}

}  // namespace interp
