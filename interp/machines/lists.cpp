// The list machine: cells ("maillons") linked through pointer variables.
//
// A cell is two words: "champ Valeur", referring to the value's cell (or
// to a structure block), and "champ Adresse", the next cell. The trace
// shows the second field at the cell's address + 8, as the students'
// listings always did, although it is the word at + 4. A pointer that is
// NIL, or that still refers to a cell released by LIBERER, designates no
// cell: every operation through it is error 1 (the machine keeps the set
// of live cells, so a released cell is never followed).
#include "interp/execution.h"
#include "interp/machines/machine_texts.h"
#include "interp/machines/machines.h"
#include "interp/run_stop.h"

namespace interp::machines {

namespace {

constexpr std::size_t kListCell = 8;
constexpr Address kNextField = 4;       // where the successor is
constexpr Address kShownNextField = 8;  // where the trace shows it

// The cell a pointer operand designates; error 1 when none.
Address designatedCell(const Execution& x, const Operand& pointer, int line) {
    const Address cell = pointer.isVariable() ? x.memory.objectContent(pointer) : kNil;
    if (cell == kNil || !x.machineState.listCells.contains(cell)) raiseRuntimeError(kErrNilPointer, line);
    return cell;
}

// A new cell, both fields NIL.
Address newCell(Execution& x, int line) {
    const Address cell = x.memory.allocate(kListCell, line);
    x.machineState.listCells.insert(cell);
    return cell;
}

void traceNewCell(Execution& x, Address cell) {
    x.trace.number(texts::kNewListCell, cell);
    x.trace.number(texts::kValueField, cell);
    x.trace.number(texts::kAddressField, cell + kShownNextField);
}

// "Allouer" (0, 0, pointer).
void allocateCell(Execution& x, const Instruction& in) {
    const Address cell = newCell(x, in.num);
    traceNewCell(x, cell);
    x.memory.storeWord(in.c, cell);
}

// "Aff_adr" (pointer, 0, successor or NIL).
void setSuccessor(Execution& x, const Instruction& in) {
    const Address cell = designatedCell(x, in.a, in.num);
    const Address next = in.c.letter == 'W' || !in.c.isVariable() ? kNil : x.memory.objectContent(in.c);
    x.heap.setWord(cell + kNextField, next);
    x.trace.pair(cell + kShownNextField, next);
}

// "Aff_val" (pointer, 0, value): a structure value is copied whole, its
// fields known from the pointer's element type.
void setValue(Execution& x, const Instruction& in) {
    const Address cell = designatedCell(x, in.a, in.num);
    const TypeShape* element = in.a.type->element;
    if (element == nullptr) raiseBadTables("Aff_val", in.num);
    x.memory.storeOperandValue(cell, in.c, *element, in.num);
}

// "Liberer" (0, 0, pointer): the cell only; its value cell stays.
void releaseCell(Execution& x, const Instruction& in) {
    const Address cell = designatedCell(x, in.c, in.num);
    x.machineState.listCells.erase(cell);
    x.heap.release(cell);
}

// Links a new cell after `previous`, or into the pointer when it is the
// first.
void linkCell(Execution& x, const Instruction& in, Address cell, Address& previous) {
    x.heap.setWord(cell + kNextField, kNil);
    if (previous != kNil) {
        x.heap.setWord(previous + kNextField, cell);
    } else {
        x.memory.storeWord(in.a, cell);
    }
    previous = cell;
}

// "CREER_LISTE" (pointer, values, count).
void createList(Execution& x, const Instruction& in) {
    const TypeShape* element = in.a.type->element;
    if (element == nullptr) raiseBadTables("CREER_LISTE", in.num);
    const std::vector<Operand>& values = x.code->lists[in.pt2 - 1u];
    Address previous = kNil;
    if (element->kind != TypeKind::Structure) {
        for (const Operand& value : values) {
            const Address cell = newCell(x, in.num);
            x.trace.empty();
            traceNewCell(x, cell);
            x.memory.storeOperandValue(cell, value, *element, in.num);
            linkCell(x, in, cell, previous);
        }
        return;
    }
    std::size_t next = 0;
    for (int i = 0; i < in.pt3 && next < values.size(); ++i) {
        const Address cell = newCell(x, in.num);
        const Operand& value = values[next];
        if (value.letter == '(') {
            x.trace.empty();
            traceNewCell(x, cell);
            const Address source = value.isVariable() ? x.memory.objectContent(value) : kNil;
            x.memory.assignValue(cell, source, *element, value.letter, in.num);
            ++next;
        } else {
            const Address block = x.memory.newStructureBlock(*element, in.num);
            fillFields(x, block, *element, values, next, in.num);
            x.heap.setWord(cell, block);
        }
        linkCell(x, in, cell, previous);
    }
}

}  // namespace

void listOperation(Execution& x, const Instruction& in) {
    Memory& m = x.memory;
    switch (in.op) {
    case Op::Allocate: allocateCell(x, in); break;
    case Op::SetSuccessor: setSuccessor(x, in); break;
    case Op::SetValue: setValue(x, in); break;
    case Op::Value: m.storeWord(in.c, x.heap.word(designatedCell(x, in.a, in.num))); break;
    case Op::Successor: m.storeWord(in.c, x.heap.word(designatedCell(x, in.a, in.num) + kNextField)); break;
    case Op::Release: releaseCell(x, in); break;
    case Op::CreateList: createList(x, in); break;
    default: raiseUnknownOperation(in.cop);
    }
}

}  // namespace interp::machines
