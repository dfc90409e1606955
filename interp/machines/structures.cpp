// Structures: a block of one word per field (plus one), a vector field
// holding a one-dimensional vector of its own.
//
// "Ds" creates them when execution meets their declaration; field access
// and filling are not available in this version.
#include "interp/machines/machines.h"
#include "interp/run_stop.h"

namespace interp::machines {

namespace {

// A structure parameter already holds the caller's structure: declaring
// it again in the callee keeps it, so that the callee sees what it was
// given (and the caller gets it back at the return).
bool isGivenParameter(const Execution& x, const Operand& o) {
    return x.currentModule != compiler::kMainModule && o.zone == Zone::Current &&
           o.word >= compiler::kFirstDataWord && o.word < compiler::kFirstDataWord + x.code->parameterCount &&
           x.memory.objectContent(o) != kNil;
}

// "Ds" (structure): the block, the vectors of its vector fields, then the
// link into the structure's word.
void declareStructure(Execution& x, const Instruction& in) {
    if (isGivenParameter(x, in.a)) return;
    Memory& m = x.memory;
    const int line = in.num;
    const TypeShape& type = *in.a.type;
    const Address block = m.newStructureBlock(type, line);
    x.trace.number(text::kStructureBlock, static_cast<long>(type.fields.size() * kWordSize));
    x.trace.number(text::kStructureAddress, block);
    for (std::size_t j = 0; j < type.fields.size(); ++j) {
        const FieldShape& field = type.fields[j];
        if (!field.isVector()) continue;
        x.trace.numbered(text::kFieldNumber, static_cast<long>(j + 1), text::kFieldIsArray);
        const Address descriptor = m.newVector(field.size, line);
        x.trace.number(text::kArrayDescriptor, descriptor);
        x.heap.setWord(block + static_cast<Address>(j) * kWordSize, descriptor);
        traceArrayContent(x, descriptor);
    }
    m.storeWord(in.a, block);
}

}  // namespace

void structureOperation(Execution& x, const Instruction& in) {
    switch (in.op) {
    case Op::DeclareStructure: declareStructure(x, in); break;
    default: raiseUnavailable(in.cop, in.num);
    }
}

}  // namespace interp::machines
