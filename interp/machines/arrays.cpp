// Arrays and vectors: a descriptor (element block, dimensions, sizes) and
// an element block of count + 1 words, elements in row-major order.
//
// "Dt" creates them when execution meets their declaration; element
// access and filling are not available in this version.
#include <algorithm>
#include <array>
#include <span>

#include "interp/machines/machines.h"
#include "interp/run_stop.h"

namespace interp::machines {

namespace {

// "Dt" (array, bounds list, dimensions): the descriptor, linked into the
// array's word, then the element block, all NIL.
void declareArray(Execution& x, const Instruction& in) {
    Memory& m = x.memory;
    const int line = in.num;
    const Address descriptor = m.allocate(kArrayDescriptor, line);
    x.trace.number(text::kArrayDescriptor, descriptor);
    m.storeWord(in.a, descriptor);

    const std::vector<Operand>& bounds = x.code->lists[in.pt2 - 1u];
    const int dimensions = std::min<int>(static_cast<int>(bounds.size()), kMaxDimensions);
    long count = 1;
    for (int d = 0; d < dimensions; ++d) {
        const std::int16_t size = m.integerValue(bounds[static_cast<std::size_t>(d)], line);
        x.heap.setInteger(descriptor + kDescriptorSizes + 2 * static_cast<Address>(d), size);
        // A size that no heap can hold is a shortage, like any other.
        count = size < 1 ? 0 : std::min<long>(count * size, static_cast<long>(x.heap.size()));
    }
    x.heap.setByte(descriptor + kDescriptorDimensions, static_cast<std::uint8_t>(dimensions));
    if (count < 1 || dimensions < 1) raiseRuntimeError(kErrMemoryShortage, line);
    const Address block = m.allocate((static_cast<std::size_t>(count) + 1) * kWordSize, line);
    x.heap.setWord(descriptor + kDescriptorBlock, block);
    traceArrayContent(x, descriptor);
}

}  // namespace

void traceArrayContent(Execution& x, Address descriptor) {
    const int dimensions = x.heap.byte(descriptor + kDescriptorDimensions);
    std::array<long, kMaxDimensions> sizes{};
    for (int d = 0; d < dimensions && d < kMaxDimensions; ++d)
        sizes[static_cast<std::size_t>(d)] = x.heap.integer(descriptor + kDescriptorSizes + 2 * static_cast<Address>(d));
    x.trace.line(text::kDescriptorContent);
    x.trace.number(text::kArrayBlock, x.memory.elementBlock(descriptor));
    x.trace.number(text::kDimensions, dimensions);
    x.trace.aligned(text::kBounds, std::span<const long>(sizes.data(), static_cast<std::size_t>(dimensions)), 5);
}

void arrayOperation(Execution& x, const Instruction& in) {
    switch (in.op) {
    case Op::DeclareArray: declareArray(x, in); break;
    default: raiseUnavailable(in.cop, in.num);
    }
}

}  // namespace interp::machines
