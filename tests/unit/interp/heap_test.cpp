// The simulated heap: first fit, reuse of released blocks, exhaustion, and
// accesses that stay inside the arena whatever reference they are given.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "interp/heap.h"

namespace interp {
namespace {

TEST(Heap, BlocksAreGranulesFromTheStartAndNeverAtNil) {
    Heap heap(4096);
    const Address a = heap.allocate(2);
    const Address b = heap.allocate(256);
    const Address c = heap.allocate(15);
    EXPECT_EQ(a, 8u);  // granule 0 is reserved: address 0 is NIL
    EXPECT_EQ(b, 16u);
    EXPECT_EQ(c, 16u + 256u);
    EXPECT_EQ(heap.blockSize(a), 8u);
    EXPECT_EQ(heap.blockSize(c), 16u);
}

TEST(Heap, FirstFitTakesTheLowestReleasedRunThatIsLargeEnough) {
    Heap heap(4096);
    const Address a = heap.allocate(8);
    const Address b = heap.allocate(32);
    const Address c = heap.allocate(8);
    heap.allocate(8);
    heap.release(a);
    heap.release(c);
    EXPECT_EQ(heap.allocate(8), a);   // the lowest hole
    EXPECT_EQ(heap.allocate(16), b + 32 + 8 + 8);  // neither hole of 8 fits: the top
    heap.release(b);
    EXPECT_EQ(heap.allocate(16), b);  // the run of 32 bytes, split
    EXPECT_EQ(heap.allocate(16), b + 16);
}

TEST(Heap, NeighbouringReleasesMergeAndGiveTheTopBack) {
    Heap heap(4096);
    const Address a = heap.allocate(8);
    const Address b = heap.allocate(8);
    const Address c = heap.allocate(8);
    heap.release(b);
    heap.release(a);  // merges with b
    EXPECT_EQ(heap.allocate(16), a);
    heap.release(a);
    heap.release(c);  // a + b + c reach the top: all free again
    EXPECT_EQ(heap.freeBytes(), heap.size() - Heap::kGranule);
    EXPECT_EQ(heap.allocate(24), a);
}

TEST(Heap, ReusedBlocksStartZeroed) {
    Heap heap(4096);
    const Address a = heap.allocate(16);
    heap.setWord(a, 1234);
    heap.setInteger(a + 4, -5);
    heap.release(a);
    const Address again = heap.allocate(16);
    ASSERT_EQ(again, a);
    EXPECT_EQ(heap.word(again), kNil);
    EXPECT_EQ(heap.integer(again + 4), 0);
}

TEST(Heap, ExhaustionGivesNilAndTheHeapStaysUsable) {
    Heap heap(1024);
    std::size_t blocks = 0;
    while (heap.allocate(100) != kNil) ++blocks;
    EXPECT_EQ(blocks, (1024 - Heap::kGranule) / 104);
    EXPECT_EQ(heap.allocate(2 * 1024 * 1024), kNil);
    EXPECT_NE(heap.allocate(8), kNil);  // what is left still serves small blocks
}

TEST(Heap, ReleasingWhatIsNotALiveBlockChangesNothing) {
    Heap heap(4096);
    const Address a = heap.allocate(32);
    const std::size_t free = heap.freeBytes();
    heap.release(kNil);
    heap.release(a + 8);   // inside the block
    heap.release(a + 3);   // not even a granule
    heap.release(999999);  // outside the arena
    EXPECT_EQ(heap.freeBytes(), free);
    heap.release(a);
    heap.release(a);  // a second release of the same block
    EXPECT_EQ(heap.freeBytes(), free + 32);
}

TEST(Heap, AccessesOutsideTheArenaAreMemoryFaults) {
    Heap heap(1024);
    EXPECT_THROW(heap.word(1022), MemoryFault);
    EXPECT_THROW(heap.setWord(0xFFFFFFF0u, 1), MemoryFault);
    EXPECT_THROW(heap.bytes(1000, 255), MemoryFault);
    EXPECT_NO_THROW(heap.word(1020));
}

TEST(Heap, SizeIsClampedToItsLimits) {
    EXPECT_EQ(Heap(1).size(), kMinHeapSize);
    EXPECT_EQ(Heap(kMaxHeapSize * 2).size(), kMaxHeapSize);
    EXPECT_EQ(Heap().size(), kDefaultHeapSize);
}

}  // namespace
}  // namespace interp

namespace interp {
namespace {

// A recorded run's heap puts each write into its stream, with the bytes it
// writes: texts of every length read within themselves (the source is a
// buffer of exactly their size), values as the heap holds them, a new
// block as cleared bytes.
TEST(Heap, EveryWriteGoesToTheStreamWithTheBytesItWrites) {
    Heap heap(64 * 1024);
    std::vector<char> storage;
    WriteStream stream;
    stream.attach(storage);
    heap.logWritesTo(&stream);
    const Address block = heap.allocate(4096);
    struct Expected {
        std::uint64_t tag;
        Address at;
        std::vector<std::uint8_t> bytes;  // none for a cleared range
        std::size_t count;
    };
    std::vector<Expected> expected = {{item::kCleared, block, {}, 4096}};
    Address at = block;
    for (std::size_t length = 0; length <= 40; ++length) {
        const auto source = std::make_unique<char[]>(length + 1);  // +1: a zero-length buffer has no data
        for (std::size_t i = 0; i < length; ++i) source[i] = static_cast<char>('a' + (i * 7 + length) % 26);
        heap.setBytes(at, source.get(), length);
        expected.push_back({item::kBytes, at, {source.get(), source.get() + length}, length});
        at += 48;
    }
    heap.setInteger(at, -2);
    heap.setWord(at + 4, 0x12345678u);
    heap.setByte(at + 8, 0xab);
    for (const Address a : {at, at + 4, at + 8}) {
        const std::size_t n = a == at ? 2 : a == at + 4 ? 4 : 1;
        expected.push_back({item::kValue, a, {heap.arena() + a, heap.arena() + a + n}, n});
    }
    heap.logWritesTo(nullptr);

    const char* p = storage.data();
    const char* const end = p + stream.used();
    for (const Expected& e : expected) {
        ASSERT_LT(p, end);
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        EXPECT_EQ(item::tagOf(word), e.tag);
        EXPECT_EQ(item::atOf(word), e.at);
        std::vector<std::uint8_t> bytes(4);
        if (e.tag == item::kValue) {
            EXPECT_EQ(item::valueBytes(word), e.count);
            valueBytesOf(word, bytes.data());
            bytes.resize(e.count);
        } else {
            EXPECT_EQ(item::countOf(word), e.count);
            bytes.assign(p + 8, p + 8 + (e.tag == item::kBytes ? e.count : 0));
        }
        if (e.tag != item::kCleared) {
            EXPECT_EQ(bytes, e.bytes) << "at " << e.at << ", " << e.count << " bytes";
        }
        p += item::itemBytes(word);
    }
    EXPECT_EQ(p, end);
}

}  // namespace
}  // namespace interp
