// releaseZone: what an activation owns goes back to the heap with it.
//
// A zdd owns the cells of its declared variables and value temporaries;
// the link words and the parameters belong to the caller, part
// temporaries ('Y') designate cells of other objects, and list cells are
// released only by LIBERER. Arrays of any size are released in full.
#include "interp/memory.h"

namespace interp {

namespace {

// Offsets in a machine descriptor: content, then the 16-bit count.
constexpr Address kMachineContent = 0, kMachineCount = 4;

}  // namespace

void Memory::releaseZone(Address zdd, const ModuleCode& module) {
    for (const Operand& object : module.owned) {
        const Address held = heap_.word(zdd + static_cast<Address>(object.word) * kWordSize);
        if (held == kNil) continue;
        const TypeShape& type = *object.type;
        switch (type.kind) {
        case TypeKind::CharMachine:  // its content is a constant's cell
            releaseCell(held);
            break;
        case TypeKind::NumberMachine: {
            const Address content = heap_.word(held + kMachineContent);
            const int count = heap_.integer(held + kMachineCount);
            for (int k = 0; k < count; ++k) releaseCell(heap_.word(content + static_cast<Address>(k) * kWordSize));
            releaseCell(content);
            releaseCell(held);
            break;
        }
        case TypeKind::Integer:
        case TypeKind::Boolean:
        case TypeKind::Character:
        case TypeKind::String: releaseCell(held); break;
        case TypeKind::Array: releaseArray(held, type); break;
        case TypeKind::Structure: releaseStructure(held, type); break;
        default: break;  // lists, files: not owned by the zone
        }
    }
    if (module.number == compiler::kMainModule) heap_.release(zdd);
}

void Memory::releaseArray(Address descriptor, const TypeShape& type) {
    const Address block = elementBlock(descriptor);
    const long count = elementCount(descriptor);
    const TypeShape* element = type.element;
    for (long k = 0; k < count; ++k) {
        const Address cell = heap_.word(block + static_cast<Address>(k) * kWordSize);
        if (element != nullptr && element->kind == TypeKind::Structure) {
            if (cell != kNil) releaseStructure(cell, *element);
        } else {
            releaseCell(cell);
        }
    }
    releaseCell(block);
    releaseCell(descriptor);
}

void Memory::releaseStructure(Address block, const TypeShape& type) {
    for (std::size_t j = 0; j < type.fields.size(); ++j) {
        const Address field = heap_.word(block + static_cast<Address>(j) * kWordSize);
        if (field == kNil) continue;
        if (type.fields[j].isVector()) {
            const Address elements = elementBlock(field);
            const long count = elementCount(field);
            for (long k = 0; k < count; ++k) releaseCell(heap_.word(elements + static_cast<Address>(k) * kWordSize));
            releaseCell(elements);
        }
        releaseCell(field);
    }
    releaseCell(block);
}

}  // namespace interp
