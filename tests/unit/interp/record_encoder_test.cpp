// Encoding the run's raw steps into a block of the record.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "interp/record_encoder.h"
#include "interp/write_stream.h"

namespace interp {
namespace {

struct RawStep {
    std::uint32_t quadruple;
    std::uint64_t traceAt;
    std::uint32_t writes;  // 2-byte values, one every 8 bytes from the zdd on: none meet
};

constexpr Address kZdd = 64;

// A block of one chunk: each step's head in full, then its writes.
RawChunk chunkOf(std::initializer_list<RawStep> steps, std::uint64_t traceEnd) {
    RawChunk raw;
    auto stream = std::make_unique<WriteStream>();
    stream->attach(raw.bytes);
    for (const RawStep& s : steps) {
        char* out = stream->room(item::kHeadBytesAtMost);
        stream->moveTo(putWideHead(out, {.module = 1, .quadruple = s.quadruple, .traceAt = s.traceAt,
                                         .traceBase = s.traceAt, .zdd = kZdd, .resultsAt = 0, .bufferLow = 0}));
        for (std::uint32_t w = 0; w < s.writes; ++w) stream->value(kZdd + 8 * w, item::sizeCode(2), w);
        ++raw.steps;
    }
    raw.used = stream->sendAll();
    raw.firstStep = 1;
    raw.startsBlock = raw.endsBlock = true;
    raw.traceEnd = traceEnd;
    return raw;
}

// A step of 255 writes, as many as the count that stands for "none known":
// the second time its quadruple runs it is still not taken for a repeat of
// the first (its writes were too many to be kept), and is encoded as
// fully as the same step of another quadruple.
TEST(BlockEncoder, AStepOfManyWritesIsNeverTakenForARepeat) {
    BlockEncoder::Layout layout;
    layout.moduleBase = {0, 0, 2, 2};
    layout.quadLines = {3, 4};
    layout.lineMapBytes = 1;
    layout.heapBytes = 4096;
    const auto encodedBytes = [&layout](std::uint32_t first, std::uint32_t second) {
        BlockEncoder encoder(layout);
        EXPECT_TRUE(encoder.encode(chunkOf({{first, 0, 255}, {second, 10, 255}}, 30)));
        return encoder.block().size();
    };
    EXPECT_EQ(encodedBytes(1, 1), encodedBytes(2, 1));
}

// A loop's steps, repeating their quadruple's writes, encode to the same
// bytes whichever way the encoder takes them: with narrow heads (as the
// run puts most steps) it takes the repeated ones its quick way, with
// every head in full (as after the trace or the results moved) the
// general way. Values and trace lengths change from pass to pass; there
// are jumps back and steps of no write. Halfway, a call runs some passes
// in an activation of its own and returns: narrow heads do not carry the
// zdd, the step that changes it says so among its writes (before or after
// them), where heads in full give every step's. Narrow heads carry the
// low half of the trace's cursor, which passes 2^32 and starts again.
TEST(BlockEncoder, RepeatedStepsEncodeAlikeEitherWay) {
    BlockEncoder::Layout layout;
    layout.moduleBase = {0, 0, 3, 3};
    layout.quadLines = {3, 4, 5};
    layout.lineMapBytes = 1;
    layout.heapBytes = 4096;
    constexpr Address kCalledZdd = 512;
    constexpr std::uint32_t kBufferLow = 0xffffff00u;
    struct Step {
        std::uint32_t quadruple;
        std::uint64_t traceAt;
        bool writes;
        std::uint32_t value;
        Address zdd;
    };
    std::vector<Step> steps;
    std::uint64_t traceAt = 0;
    for (std::uint32_t pass = 0; pass < 40; ++pass) {
        const Address zdd = pass >= 15 && pass < 25 ? kCalledZdd : kZdd;
        for (std::uint32_t q = 1; q <= 3; ++q) {
            steps.push_back({q, traceAt, q != 3, pass * 7 + q, zdd});
            traceAt += q == 2 && pass % 3 == 0 ? 15 : 10 + q;
        }
    }
    // Last, a write elsewhere: told from where the loop's last one was.
    steps.push_back({1, traceAt, true, 99, kZdd});
    traceAt += 11;
    const auto encoded = [&](bool narrow) {
        RawChunk raw;
        auto stream = std::make_unique<WriteStream>();
        stream->attach(raw.bytes);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            char* out = stream->room(item::kHeadBytesAtMost);
            if (narrow && raw.steps != 0) {
                putHalves(out, item::stepHeadOf(1, s.quadruple), static_cast<std::uint32_t>(kBufferLow + s.traceAt));
                stream->moveTo(out + 8);
            } else {
                stream->moveTo(putWideHead(out, {.module = 1, .quadruple = s.quadruple, .traceAt = s.traceAt,
                                                 .traceBase = 0, .zdd = s.zdd, .resultsAt = 0,
                                                 .bufferLow = kBufferLow}));
            }
            const Address next = i + 1 < steps.size() ? steps[i + 1].zdd : s.zdd;
            const bool enters = narrow && next != s.zdd;
            if (enters && next == kCalledZdd) stream->activation(next);
            const Address at = s.zdd + 4 * s.quadruple + (s.value == 99 ? 64 : 0);
            if (s.writes) stream->value(at, item::sizeCode(2), s.value);
            if (enters && next != kCalledZdd) stream->activation(next);
            ++raw.steps;
        }
        raw.used = stream->sendAll();
        raw.firstStep = 1;
        raw.startsBlock = raw.endsBlock = true;
        raw.traceEnd = traceAt;
        BlockEncoder encoder(layout);
        EXPECT_TRUE(encoder.encode(raw));
        return std::string(encoder.block());
    };
    EXPECT_EQ(encoded(true), encoded(false));
}

// The run puts a step's head without asking for room: the stream keeps
// kUncheckedRoom past every checked item. Heads of two words each, as many
// as that room holds, after items that left the stage all but full, reach
// the chunk whole and in order, and so does a checked item after them.
TEST(WriteStream, PutsTakenWithoutAskingPastACheckedItemReachTheChunkWhole) {
    ChunkBytes bytes;
    auto stream = std::make_unique<WriteStream>();
    stream->attach(bytes);
    std::vector<std::uint64_t> expected;
    // Up to a small item from the limit: one more might send the stage on.
    for (std::uint32_t at = 0; stream->cursor() + 32 <= stream->limit(); at += 4) {
        stream->value(at, item::sizeCode(4), at);
        expected.push_back(item::wordOf(item::kValue | item::sizeCode(4) << 2, at, at));
    }
    for (std::uint64_t n = 0; n < WriteStream::kUncheckedRoom / 16; ++n) {
        char* out = stream->cursor();
        putWord(out, 2 * n);
        putWord(out + 8, 2 * n + 1);
        stream->moveTo(out + 16);
        expected.push_back(2 * n);
        expected.push_back(2 * n + 1);
    }
    stream->cleared(8, 16);
    expected.push_back(item::wordOf(item::kCleared, 8, 16));
    ASSERT_EQ(stream->sendAll(), 8 * expected.size());
    std::vector<std::uint64_t> words(expected.size());
    std::memcpy(words.data(), bytes.data(), 8 * words.size());
    EXPECT_EQ(words, expected);
}

}  // namespace
}  // namespace interp
