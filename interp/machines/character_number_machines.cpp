// The character machine and the number machine, which deliver the
// characters of a text or the numbers of a list one at a time.
//
// Both are a descriptor of 8 bytes: the content, the number of elements
// and the current index (the elements already delivered). A character
// machine's content is the cell of the string constant it was made from,
// shared, not copied; a number machine's is a block of one word per
// number, each referring to an integer cell of its own. A machine variable
// that was never created reads as error 12.
#include "interp/execution.h"
#include "interp/machines/machine_texts.h"
#include "interp/machines/machines.h"
#include "interp/run_stop.h"

namespace interp::machines {

namespace {

constexpr std::size_t kMachineDescriptor = 8;
constexpr Address kContent = 0, kCount = 4, kIndex = 6;

void traceDescriptor(Execution& x, std::string_view kindAt, Address descriptor, std::string_view countText) {
    x.trace.line(texts::kMachineDescriptor);
    x.trace.number(kindAt, descriptor);
    x.trace.number(texts::kContentAddress, x.heap.word(descriptor + kContent));
    x.trace.number(countText, x.heap.integer(descriptor + kCount));
    x.trace.number(texts::kCurrentIndex, x.heap.integer(descriptor + kIndex));
}

// "CREER_MCAR" (machine, text constant).
void createCharacterMachine(Execution& x, const Instruction& in) {
    if (!in.b.isConstant() || in.b.constantCell == kNil) raiseBadTables(in.cop, in.num);
    const Address descriptor = x.memory.allocate(kMachineDescriptor, in.num);
    x.memory.storeWord(in.a, descriptor);
    x.heap.setWord(descriptor + kContent, in.b.constantCell);
    x.heap.setInteger(descriptor + kCount, static_cast<std::int16_t>(x.memory.cellText(in.b.constantCell, 'S').size()));
    traceDescriptor(x, texts::kCharMachineAt, descriptor, texts::kCharacterCount);
}

// "CREER_MNOMBRE" (machine, numbers, count): each number into a cell of
// its own, with its generation lines.
void createNumberMachine(Execution& x, const Instruction& in) {
    const Address descriptor = x.memory.allocate(kMachineDescriptor, in.num);
    x.memory.storeWord(in.a, descriptor);
    x.heap.setInteger(descriptor + kCount, static_cast<std::int16_t>(in.pt3));
    const Address content = x.memory.allocate((std::size_t{in.pt3} + 1) * kWordSize, in.num);
    x.heap.setWord(descriptor + kContent, content);
    traceDescriptor(x, texts::kNumberMachineAt, descriptor, texts::kNumberCount);
    const std::vector<Operand>& values = x.code->lists[in.pt2 - 1u];
    const TypeShape& integer = x.shapes.of("E");
    for (std::size_t k = 0; k < values.size() && k < in.pt3; ++k)
        x.memory.storeOperandValue(content + static_cast<Address>(k) * kWordSize, values[k], integer, in.num);
}

// The descriptor a machine operand holds; error 12 when never created.
Address machineOf(const Execution& x, const Operand& machine, int line) {
    const Address descriptor = machine.isVariable() ? x.memory.objectContent(machine) : kNil;
    if (descriptor == kNil) raiseRuntimeError(kErrUnsetValue, line);
    return descriptor;
}

// The next element's number (from 1); `pastEnd` when there is none left.
int advance(Execution& x, Address descriptor, int pastEnd, int line) {
    const int index = x.heap.integer(descriptor + kIndex) + 1;
    x.heap.setInteger(descriptor + kIndex, wrap16(index));
    if (x.heap.integer(descriptor + kCount) < index) raiseRuntimeError(pastEnd, line);
    return index;
}

// The character into the variable as assignValue puts a value: generated
// the first time, changed in place afterwards.
void assignCharacter(Execution& x, const Operand& variable, std::string_view character, int line) {
    Memory& m = x.memory;
    const Address word = m.wordAddress(variable);
    const char letter = variable.letter == 'S' ? 'S' : 'C';
    const Address target = x.heap.word(word);
    if (target != kNil) {
        m.setCellText(target, character, letter);
        x.trace.textValue(interp::text::kValueChanged, target, m.cellText(target, letter));
        return;
    }
    const Address cell = m.allocate(letter == 'S' ? kStringCell : kCharacterCell, line);
    m.setCellText(cell, character, letter);
    x.trace.number(letter == 'S' ? interp::text::kNewStringAt : interp::text::kNewCharacterAt, cell);
    x.trace.text(interp::text::kContent, m.cellText(cell, letter));
    x.heap.setWord(word, cell);
    x.trace.pair(word, cell);
}

// "LIRECAR" (machine, character variable).
void readCharacter(Execution& x, const Instruction& in) {
    const Address descriptor = machineOf(x, in.a, in.num);
    const int index = advance(x, descriptor, kErrEndOfCharacters, in.num);
    const std::string_view content = x.memory.cellText(x.heap.word(descriptor + kContent), 'S');
    if (static_cast<std::size_t>(index) > content.size()) raiseRuntimeError(kErrEndOfCharacters, in.num);
    assignCharacter(x, in.b, content.substr(static_cast<std::size_t>(index) - 1, 1), in.num);
}

// "LIRENOMBRE" (machine, integer variable): a copy of the number.
void readNumber(Execution& x, const Instruction& in) {
    const Address descriptor = machineOf(x, in.a, in.num);
    const int index = advance(x, descriptor, kErrEndOfNumbers, in.num);
    const Address cell = x.heap.word(x.heap.word(descriptor + kContent) + static_cast<Address>(index - 1) * kWordSize);
    x.memory.assignValue(x.memory.wordAddress(in.b), cell, *in.b.type, 'E', in.num);
}

// "Nbrcar", "Nbrnombre" (machine, 0, result).
void elementCount(Execution& x, const Instruction& in) {
    const Address descriptor = machineOf(x, in.a, in.num);
    const std::int16_t count = x.heap.integer(descriptor + kCount);
    x.memory.storeWord(in.c, x.memory.integerResultCell(x.memory.objectContent(in.c), count));
}

}  // namespace

void characterNumberOperation(Execution& x, const Instruction& in) {
    switch (in.op) {
    case Op::CreateCharMachine: createCharacterMachine(x, in); break;
    case Op::CreateNumberMachine: createNumberMachine(x, in); break;
    case Op::ReadCharacter: readCharacter(x, in); break;
    case Op::ReadNumber: readNumber(x, in); break;
    case Op::CharacterCount:
    case Op::NumberCount: elementCount(x, in); break;
    default: raiseUnknownOperation(in.cop);
    }
}

}  // namespace interp::machines
