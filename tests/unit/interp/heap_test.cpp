// The simulated heap: first fit, reuse of released blocks, exhaustion, and
// accesses that stay inside the arena whatever reference they are given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <utility>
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

// Against a plain model, a map of the granules in use: whatever the order
// of allocations and releases, each block is the lowest run of free
// granules large enough, every byte of it zero, and what is free adds up.
TEST(Heap, AnyOrderOfAllocationsAndReleasesGivesFirstFitBlocksOfZeros) {
    Heap heap(64 * 1024);
    const std::size_t granules = heap.size() / Heap::kGranule;
    std::vector<bool> used(granules, false);
    used[0] = true;
    std::vector<std::pair<Address, std::size_t>> live;  // address, granules
    std::mt19937 random(12345);
    const auto modelFirstFit = [&](std::size_t need) -> Address {
        for (std::size_t g = 1, run = 0; g < granules; ++g) {
            run = used[g] ? 0 : run + 1;
            if (run == need) return static_cast<Address>((g + 1 - need) * Heap::kGranule);
        }
        return kNil;
    };
    for (int op = 0; op < 20000; ++op) {
        if (live.empty() || random() % 5 < 3) {
            // Mostly small blocks, now and then one past the sizes cleared in place.
            const std::size_t bytes = random() % 8 == 0 ? 1 + random() % 400 : 1 + random() % 64;
            const std::size_t need = (bytes + Heap::kGranule - 1) / Heap::kGranule;
            const Address expected = modelFirstFit(need);
            const Address got = heap.allocate(bytes);
            ASSERT_EQ(got, expected) << "operation " << op << ", " << bytes << " bytes";
            if (got == kNil) continue;
            const std::uint8_t* block = heap.bytes(got, need * Heap::kGranule);
            ASSERT_TRUE(std::all_of(block, block + need * Heap::kGranule, [](std::uint8_t b) { return b == 0; }))
                << "operation " << op;
            for (std::size_t i = 0; i < need * Heap::kGranule; ++i) heap.setByte(got + static_cast<Address>(i), 0xa5);
            for (std::size_t g = 0; g < need; ++g) used[got / Heap::kGranule + g] = true;
            live.emplace_back(got, need);
        } else {
            const std::size_t pick = random() % live.size();
            const auto [at, need] = live[pick];
            live[pick] = live.back();
            live.pop_back();
            heap.release(at);
            for (std::size_t g = 0; g < need; ++g) used[at / Heap::kGranule + g] = false;
        }
    }
    EXPECT_EQ(heap.freeBytes(), static_cast<std::size_t>(std::count(used.begin(), used.end(), false)) * Heap::kGranule);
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
    // A new integer cell: its value, then zeros.
    heap.setWord(again + 4, 0xffffffffu);
    heap.release(again);
    const Address cell = heap.allocateInteger(-300);
    ASSERT_EQ(cell, a);
    EXPECT_EQ(heap.integer(cell), -300);
    EXPECT_EQ(heap.integer(cell + 2), 0);
    EXPECT_EQ(heap.word(cell + 4), 0u);
    EXPECT_EQ(heap.blockSize(cell), Heap::kGranule);
    EXPECT_EQ(heap.allocate(8), a + 8);  // the rest of the hole
}

TEST(Heap, ExhaustionGivesNilAndTheHeapStaysUsable) {
    Heap heap(1024);
    std::size_t blocks = 0;
    while (heap.allocate(100) != kNil) ++blocks;
    EXPECT_EQ(blocks, (1024 - Heap::kGranule) / 104);
    EXPECT_EQ(heap.allocate(2 * 1024 * 1024), kNil);
    EXPECT_NE(heap.allocate(8), kNil);  // what is left still serves small blocks
    while (heap.allocate(8) != kNil) {
    }
    EXPECT_EQ(heap.allocateInteger(1), kNil);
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

// A recorded run's heap puts each write that changes it into its stream,
// with the bytes it writes: the items, applied in their order to a heap of
// zeros, give the heap's bytes. Texts of every short length are read
// within themselves (each source a buffer of exactly its size), long ones
// cut in pieces, values as the heap holds them, a new block as cleared
// bytes, a new integer cell (in a granule that held other bytes) as its
// value and zeros; enough of them that the stage sends lines on before the
// end; a text in the arena's last bytes. The same values stored again add
// nothing; a change of activation is an item of no bytes.
TEST(Heap, EveryChangeGoesToTheStreamWithTheBytesItWrites) {
    Heap heap(64 * 1024);
    ChunkBytes storage;
    WriteStream stream;
    stream.attach(storage);
    heap.logWritesTo(&stream);
    Address at = heap.allocate(20 * 1024);
    std::vector<std::size_t> lengths;
    for (std::size_t length = 0; length <= 40; ++length) lengths.push_back(length);
    lengths.insert(lengths.end(), {1500, 3000, 17});
    for (int round = 0; round < 3; ++round) {
        for (const std::size_t length : lengths) {
            const auto source = std::make_unique<char[]>(length + 1);  // +1: a zero-length buffer has no data
            for (std::size_t i = 0; i < length; ++i) source[i] = static_cast<char>('a' + (i * 7 + length + round) % 26);
            heap.setBytes(at, source.get(), length);
            at += static_cast<Address>(length) + 3;
            if (length > 255) continue;
            heap.setCountedBytes(at, source.get(), static_cast<std::uint8_t>(length));
            at += static_cast<Address>(length) + 2;
        }
        for (int again = 0; again < 2; ++again) {
            const std::size_t before = stream.used();
            heap.setInteger(at, static_cast<std::int16_t>(-2 - round));
            heap.setWord(at + 2, 0x12345678u + static_cast<Address>(round));
            heap.setByte(at + 6, 0xab);
            heap.setCountedBytes(at + 8, "texte", 5);
            heap.setBytes(at + 14, "texte", 5);
            if (again == 1) {
                EXPECT_EQ(stream.used(), before) << "the same values stored again went to the stream";
            }
        }
        at = heap.allocate(8192);
        heap.setInteger(at + 100, 7);
        const Address used = heap.allocate(8);
        heap.setBytes(used, "abcdefgh", 8);
        heap.release(used);
        EXPECT_EQ(heap.allocateInteger(static_cast<std::int16_t>(-300 - round)), used);
        heap.noteActivation(used);
    }
    heap.setCountedBytes(static_cast<Address>(heap.size() - 6), "fin!!", 5);
    heap.logWritesTo(nullptr);

    std::vector<std::uint8_t> replayed(heap.size(), 0xee);
    const char* p = storage.data();
    const char* const end = p + stream.sendAll();
    std::size_t items = 0;
    while (p < end) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        const Address to = item::atOf(word);
        switch (item::tagOf(word)) {
        case item::kValue: valueBytesOf(word, replayed.data() + to); break;
        case item::kBytes: std::memcpy(replayed.data() + to, p + 8, item::countOf(word)); break;
        case item::kCleared:
            if (!item::isActivation(word)) std::memset(replayed.data() + to, 0, item::countOf(word));
            break;
        default: FAIL() << "a step head among the writes, item " << items;
        }
        p += item::itemBytes(word);
        ++items;
    }
    EXPECT_EQ(p, end);
    EXPECT_GT(stream.used(), 4096u);
    const std::size_t used = heap.usedBytes();
    const auto differ = std::mismatch(replayed.begin() + 8, replayed.begin() + static_cast<long>(used), heap.arena() + 8);
    EXPECT_TRUE(differ.first == replayed.begin() + static_cast<long>(used))
        << "first difference at " << (differ.first - replayed.begin());
}

}  // namespace
}  // namespace interp
