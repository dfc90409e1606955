// Operand values and scalar cells.
#include "interp/memory.h"

#include <algorithm>
#include <utility>

#include "interp/run_stop.h"

namespace interp {

namespace {

// Characters a text cell can hold: a character cell one, a string cell 255.
int capacity(const Heap& heap, Address cell) {
    // The block's size decides, not a type: a 256-byte string cell gives 255 and a 2-byte
    // character cell gives 1, so no text write runs past a small cell.
    return heap.blockSize(cell) >= kStringCell ? kMaxString : 1;
}

bool isCharacter(char letter) { return letter == 'C'; }

}  // namespace

void Memory::unsetValue(int line) { raiseRuntimeError(kErrUnsetValue, line); }

// Constants never touch the heap: the view then points into the constant's own text. For a
// variable it points into the heap cell, which the next store may change.
std::string_view Memory::textValue(const Operand& o, int line) const {
    if (o.isConstant()) {
        std::string_view text = *o.constantText;
        return isCharacter(o.letter) ? text.substr(0, 1) : text;
    }
    // An operand that is neither constant nor variable has no word to read, so it is refused
    // before objectContent would compute an address from it.
    if (!o.isVariable()) raiseRuntimeError(kErrUnsetValue, line);
    const Address cell = objectContent(o);
    if (cell == kNil) raiseRuntimeError(kErrUnsetValue, line);
    return cellText(cell, o.letter);
}

Address Memory::referenceValue(const Operand& o) const {
    if (o.letter == 'W' || !o.isVariable()) return kNil;
    return objectContent(o);
}

Address Memory::allocate(std::size_t bytes, int line) {
    const Address block = heap_.allocate(bytes);
    if (block == kNil) raiseRuntimeError(kErrMemoryShortage, line);
    return block;
}

Address Memory::newIntegerCell(std::int16_t value, int line) {
    // allocateInteger takes no size, so this ties the size of an integer cell to one heap granule
    // at compile time.
    static_assert(kIntegerCell <= Heap::kGranule);
    const Address cell = heap_.allocateInteger(value);
    if (cell == kNil) raiseRuntimeError(kErrMemoryShortage, line);
    return cell;
}

Address Memory::newIntegerResultCell(std::int16_t value) {
    trace_.line(text::kNewInteger);
    return newIntegerCell(value, runningLine);
}

// The announcement is traced before the allocation, so a shortage still leaves it in the trace.
Address Memory::newResultCell(std::string_view announce, std::size_t bytes) {
    trace_.line(announce);
    return allocate(bytes, runningLine);
}

Address Memory::ensureStringCell(Address reference) {
    if (reference != kNil) return reference;
    trace_.line(text::kNewString);
    return allocate(kStringCell, runningLine);
}

Address Memory::ensureCharCell(Address reference) {
    if (reference != kNil) return reference;
    trace_.line(text::kNewCharacter);
    return allocate(kCharacterCell, runningLine);
}

std::string_view Memory::cellText(Address cell, char letter) const {
    // The count byte is not taken at its word: a count of 200 in a character cell is read as 1.
    // The letter can cut further, so "abc" in a string cell read as 'C' gives "a".
    int length = std::min<int>(heap_.byte(cell), capacity(heap_, cell));
    if (isCharacter(letter)) length = std::min(length, 1);
    const auto* chars = std::as_const(heap_).bytes(cell + 1, static_cast<std::size_t>(length));
    return std::string_view(reinterpret_cast<const char*>(chars), static_cast<std::size_t>(length));
}

// The tighter of two limits wins: the cell's size and the letter. "abc" stored with 'S' into a
// character cell keeps "a", and so does "abc" stored with 'C' into a string cell. Room is at most
// 255, so the length fits the count byte.
void Memory::setCellText(Address cell, std::string_view text, char letter) {
    int room = capacity(heap_, cell);
    if (isCharacter(letter)) room = 1;
    const auto length = static_cast<std::size_t>(std::min<long>(static_cast<long>(text.size()), room));
    // The text may be another cell of the heap, even this one.
    heap_.setCountedBytes(cell, text.data(), static_cast<std::uint8_t>(length));
}

// An existing cell is overwritten in place, so every word sharing it sees the new value. Otherwise
// the word is linked last: if the allocation raises, the word is still NIL.
void Memory::storeInteger(Address word, std::int16_t value) {
    const Address cell = heap_.word(word);
    if (cell != kNil) {
        heap_.setInteger(cell, value);
        trace_.value(cell, value);
        return;
    }
    const Address fresh = newIntegerCell(value, runningLine);
    trace_.number(text::kNewIntegerAt, fresh);
    trace_.number(text::kContent, value);
    heap_.setWord(word, fresh);
    trace_.pair(word, fresh);
}

void Memory::storeText(Address word, std::string_view text, char letter) {
    const Address cell = heap_.word(word);
    if (cell != kNil) {
        setCellText(cell, text, letter);
        // The trace reads the cell back instead of using `text`, so it shows what was kept after
        // the cut.
        trace_.textValue(cell, cellText(cell, letter));
        return;
    }
    const bool character = isCharacter(letter);
    const Address fresh = allocate(character ? kCharacterCell : kStringCell, runningLine);
    setCellText(fresh, text, letter);
    trace_.number(character ? text::kNewCharacterAt : text::kNewStringAt, fresh);
    trace_.text(text::kContent, cellText(fresh, letter));
    heap_.setWord(word, fresh);
    trace_.pair(word, fresh);
}

// `line` serves the variable path only; a shortage while storing a constant is reported at
// runningLine. The source's own letter goes along because it may differ from the target's when
// cells are shared.
void Memory::storeOperandValue(Address word, const Operand& source, const TypeShape& type, int line) {
    if (!source.isConstant()) {
        assignValue(word, objectContent(source), type, source.letter, line);
        return;
    }
    switch (type.kind) {
    case TypeKind::Integer:
    case TypeKind::Boolean: storeInteger(word, source.constantValue); break;
    case TypeKind::Character:
    case TypeKind::String: storeText(word, *source.constantText, type.letter); break;
    default: break;
    }
}

long Memory::elementCount(Address descriptor) const {
    const int dimensions = std::clamp<int>(heap_.byte(descriptor + kDescriptorDimensions), 1, kMaxDimensions);
    // No block holds more words than the heap: a larger count can only come
    // from bytes that are no descriptor, and is cut there.
    const long most = static_cast<long>(heap_.size() / kWordSize);
    // The product of the sizes, cut at each step. Two dimensions of 3 and 4, read at offsets 5 and
    // 7, give 12; a size below 1 makes the whole array empty.
    long count = 1;
    for (int d = 0; d < dimensions; ++d) {
        const long size = heap_.integer(descriptor + kDescriptorSizes + 2 * static_cast<Address>(d));
        if (size < 1) return 0;
        count = std::min(count * size, most);
    }
    return count;
}

Address Memory::newVector(int size, int line) {
    const Address descriptor = allocate(kArrayDescriptor, line);
    heap_.setByte(descriptor + kDescriptorDimensions, 1);
    heap_.setInteger(descriptor + kDescriptorSizes, static_cast<std::int16_t>(size));
    // One word more than the elements: size 10 asks for 11 words, 44 bytes. A zero or negative
    // size still gets a block of one word, so the descriptor has a block to refer to.
    const Address block = allocate((static_cast<std::size_t>(std::max(size, 0)) + 1) * kWordSize, line);
    heap_.setWord(descriptor + kDescriptorBlock, block);
    return descriptor;
}

// The block is not linked anywhere yet; the caller must put it into a word. Three fields ask for 4
// words, 16 bytes.
Address Memory::newStructureBlock(const TypeShape& type, int line) {
    return allocate((type.fields.size() + 1) * kWordSize, line);
}

}  // namespace interp
