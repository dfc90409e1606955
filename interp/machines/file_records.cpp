// Encoding and decoding the records and header values of data files.
#include "interp/machines/file_records.h"

#include <algorithm>

#include "interp/machines/machines.h"
#include "interp/run_stop.h"

namespace interp::machines {

namespace {

// Turns a buffer operand's value into the fixed-width bytes of a record and back, without touching
// a disk. Encoding appends to one output string, while decoding consumes a view from its front, so
// both must walk elements and fields in the same order. The widths they use must also add up to
// what recordLength gives, since callers read that many bytes per record. Arrays and structures
// are filled through the words of their existing block, whereas a scalar is decoded into a cell
// that is then stored in the buffer variable.
constexpr long kStringBytes = 31;

std::size_t at(std::size_t k) { return k * kWordSize; }

// The value encoded at `bytes` into an existing cell.
void fillCell(Execution& x, char letter, Address cell, std::string_view bytes) {
    switch (letter) {
    case 'E':
    case 'B': {
        // A single leftover byte is dropped too, so truncated input gives 0 rather than half a
        // value.
        if (bytes.size() < 2) bytes = std::string_view("\0\0", 2);
        // Plain char may be signed, and a byte such as 0xFE would then sign-extend and spoil the
        // high half when combined.
        const auto high = static_cast<unsigned char>(bytes[0]), low = static_cast<unsigned char>(bytes[1]);
        // The bytes FF FE combine to 0xFFFE, which the signed cast turns into -2.
        x.heap.setInteger(cell, static_cast<std::int16_t>(static_cast<std::uint16_t>(high << 8 | low)));
        break;
    }
    case 'C': x.memory.setCellText(cell, bytes.substr(0, 1), 'C'); break;
    // Padding blanks are not trimmed here, so "AB" written to disk is passed on with its 29
    // blanks.
    default: x.memory.setCellText(cell, bytes.substr(0, kStringBytes), 'S'); break;
    }
}

std::size_t cellBytes(char letter) { return letter == 'S' ? kStringCell : kIntegerCell; }

// One value of `letter` from `bytes` into the word: its cell reused, or a
// new one put into the word without trace lines.
void decodeIntoWord(Execution& x, char letter, Address word, std::string_view& bytes, int line) {
    Address cell = x.heap.word(word);
    if (cell == kNil) {
        cell = x.memory.allocate(cellBytes(letter), line);
        x.heap.setWord(word, cell);
    }
    fillCell(x, letter, cell, bytes);
    // Removing more than the view holds would be undefined, hence the minimum. Once the bytes run
    // out, the remaining items decode from an empty view, numbers becoming 0.
    bytes.remove_prefix(std::min(bytes.size(), static_cast<std::size_t>(encodedSize(letter))));
}

void encodeElements(Execution& x, Address descriptor, char letter, std::string& out) {
    const Address block = x.memory.elementBlock(descriptor);
    const long count = x.memory.elementCount(descriptor);
    for (long k = 0; k < count; ++k)
        encodeValue(x.heap, x.memory, letter, x.heap.word(block + static_cast<Address>(at(static_cast<std::size_t>(k)))), out);
}

void decodeElements(Execution& x, Address descriptor, char letter, std::string_view& bytes, int line) {
    const Address block = x.memory.elementBlock(descriptor);
    const long count = x.memory.elementCount(descriptor);
    // The view is shared by reference, so each element starts where the previous one stopped, and
    // the caller continues after the last.
    for (long k = 0; k < count; ++k)
        decodeIntoWord(x, letter, block + static_cast<Address>(at(static_cast<std::size_t>(k))), bytes, line);
}

// The buffer's own block (vector descriptor or structure block).
Address bufferBlock(const Execution& x, const Operand& buffer, int line) {
    const Address block = buffer.isVariable() ? x.memory.objectContent(buffer) : kNil;
    if (block == kNil) raiseRuntimeError(kErrUnsetValue, line);
    return block;
}

}  // namespace

long encodedSize(char letter) {
    switch (letter) {
    case 'E':
    case 'B': return 2;
    case 'C': return 1;
    case 'S': return kStringBytes;
    default: return 0;
    }
}

long recordLength(const TypeShape& type) {
    switch (type.kind) {
    case TypeKind::Array: {
        long count = 1;
        // Bounds 3 and 4 with element 'E' give 12 elements and 24 bytes. The fallback to 'E' must
        // stay the same in encodeRecord and decodeRecord.
        for (int b : type.bounds) count *= b;
        return count * encodedSize(type.element != nullptr ? type.element->letter : 'E');
    }
    case TypeKind::Structure: {
        long length = 0;
        // A vector of 5 'E' followed by an 'S' field adds 10 + 31 = 41 bytes.
        for (const FieldShape& f : type.fields)
            length += f.isVector() ? f.size * encodedSize(f.element) : encodedSize(f.letter);
        return length;
    }
    default: return encodedSize(type.letter);
    }
}

long headerLength(std::string_view letters) {
    long length = 0;
    for (char c : letters) length += encodedSize(c);
    return length;
}

void encodeValue(const Heap& heap, const Memory& memory, char letter, Address cell, std::string& out) {
    switch (letter) {
    case 'E':
    case 'B': {
        // Going through the unsigned type keeps the bit pattern, so -2 becomes 0xFFFE and the
        // shift yields a clean high byte.
        const auto v = static_cast<std::uint16_t>(cell == kNil ? 0 : heap.integer(cell));
        out += static_cast<char>(v >> 8);
        out += static_cast<char>(v & 0xFF);
        break;
    }
    case 'C': {
        const std::string_view c = cell == kNil ? std::string_view{} : memory.cellText(cell, 'C');
        out += c.empty() ? ' ' : c.front();
        break;
    }
    case 'S': {
        std::string_view s = cell == kNil ? std::string_view{} : memory.cellText(cell, 'S');
        // The cut must come before the padding: the subtraction below is unsigned and would wrap
        // for a longer string.
        s = s.substr(0, kStringBytes);
        out += s;
        out.append(static_cast<std::size_t>(kStringBytes) - s.size(), ' ');
        break;
    }
    default: break;
    }
}

std::string encodeRecord(Execution& x, const Operand& buffer, int line) {
    std::string out;
    const TypeShape& type = *buffer.type;
    if (type.kind == TypeKind::Array) {
        encodeElements(x, bufferBlock(x, buffer, line), type.element != nullptr ? type.element->letter : 'E', out);
    } else if (type.kind == TypeKind::Structure) {
        const Address block = bufferBlock(x, buffer, line);
        for (std::size_t j = 0; j < type.fields.size(); ++j) {
            const FieldShape& f = type.fields[j];
            const Address field = x.heap.word(block + static_cast<Address>(at(j)));
            if (!f.isVector()) {
                encodeValue(x.heap, x.memory, f.letter, field, out);
            } else if (field != kNil) {
                encodeElements(x, field, f.element, out);
            } else {
                // A field without a vector still takes its full width, 10 zero bytes for 5 'E', so
                // that later fields keep their offsets.
                for (int k = 0; k < f.size; ++k) encodeValue(x.heap, x.memory, f.element, kNil, out);
            }
        }
    } else {
        // Unlike an array or structure, an unset scalar raises no error here and is written as
        // zero or blanks.
        encodeValue(x.heap, x.memory, type.letter, buffer.isVariable() ? x.memory.objectContent(buffer) : kNil, out);
    }
    return out;
}

// The view is taken by value, so the caller's position does not advance, and linking the cell into
// a word is left to the caller.
Address decodeNewCell(Execution& x, char letter, std::string_view bytes, int line) {
    const Address cell = x.memory.allocate(letter == 'S' ? kStringCell : kIntegerCell, line);
    fillCell(x, letter, cell, bytes);
    return cell;
}

void decodeRecord(Execution& x, const Operand& buffer, std::string_view bytes, int line) {
    const TypeShape& type = *buffer.type;
    if (type.kind == TypeKind::Array) {
        decodeElements(x, bufferBlock(x, buffer, line), type.element != nullptr ? type.element->letter : 'E', bytes, line);
        return;
    }
    if (type.kind == TypeKind::Structure) {
        const Address block = bufferBlock(x, buffer, line);
        for (std::size_t j = 0; j < type.fields.size(); ++j) {
            const FieldShape& f = type.fields[j];
            const Address word = block + static_cast<Address>(at(j));
            if (!f.isVector()) {
                decodeIntoWord(x, f.letter, word, bytes, line);
                continue;
            }
            // The vector must exist before decoding, because decodeElements takes its block and
            // count from the descriptor. One already present is refilled in place.
            if (x.heap.word(word) == kNil) x.heap.setWord(word, x.memory.newVector(f.size, line));
            decodeElements(x, x.heap.word(word), f.element, bytes, line);
        }
        return;
    }
    Memory& m = x.memory;
    const Address held = m.objectContent(buffer);
    Address cell = kNil;
    switch (type.letter) {
    case 'S': cell = m.ensureStringCell(held); break;
    case 'C': cell = m.ensureCharCell(held); break;
    default: cell = m.ensureIntegerCell(held); break;
    }
    fillCell(x, type.letter, cell, bytes);
    // Stored after filling, so the cell given to the variable already holds the decoded value.
    m.storeWord(buffer, cell);
}

}  // namespace interp::machines
