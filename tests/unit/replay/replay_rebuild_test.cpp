// Rebuilding any step equals what the live run held when stopped right
// after it; the searches find what a step-by-step walk finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>

#include "replay/record_format.h"
#include "replay/record_reader.h"
#include "replay/values.h"
#include "replay_support.h"

namespace replay::testing {
namespace {

constexpr const char* kPrograms[] = {
    // Nested loops over an array, enough steps for several checkpoints.
    "SOIT i, j, t : ENTIER; v : VECTEUR(7) DE ENTIER; s : CHAINE;\n"
    "DEBUT\n"
    "  t := 0; s := '';\n"
    "  INIT_VECTEUR(v, [0, 0, 0, 0, 0, 0, 0]);\n"
    "  POUR i := 1, 700\n"
    "    POUR j := 1, 40\n"
    "      t := t + j\n"
    "    FPOUR;\n"
    "    AFF_ELEMENT(v[i - (i / 7) * 7 + 1], t);\n"
    "    SI i - (i / 100) * 100 = 0 s := s + 'x' FSI\n"
    "  FPOUR\n"
    "FIN\n",
    // Recursion with lists built and freed.
    "SOIT f : FONCTION(ENTIER); l : LISTE DE ENTIER; r, k : ENTIER;\n"
    "DEBUT\n"
    "  POUR k := 1, 300\n"
    "    CREER_LISTE(l, [k, 2, 3]);\n"
    "    r := f(6);\n"
    "    LIBERER(l)\n"
    "  FPOUR\n"
    "FIN\n"
    "FONCTION f(n) : ENTIER; SOIT n : ENTIER;\n"
    "DEBUT SI n <= 1 f := 1 SINON f := n + f(n - 1) FSI FIN\n",
};

// The heap of `program` run again and stopped right after step `n`.
std::vector<std::uint8_t> liveHeapAfter(const char* program, std::uint64_t n) {
    std::vector<std::uint8_t> live;
    RunFolder stopped;
    RunSettings settings;
    settings.stepLimit = n;
    settings.heapAtStop = &live;
    settings.record = false;
    stopped.run(program, settings);
    return live;
}

// The heap rebuilt at step `n` is the live one of `program` stopped there.
void expectRebuiltAsLive(const char* program, RecordReader& reader, std::uint64_t n) {
    const std::vector<std::uint8_t> live = liveHeapAfter(program, n);
    const std::vector<std::uint8_t>& rebuilt = reader.heapAt(n);
    ASSERT_LE(live.size(), rebuilt.size());
    EXPECT_TRUE(std::equal(live.begin(), live.end(), rebuilt.begin())) << "step " << n;
}

TEST(ReplayRebuild, AnyStepEqualsTheLiveHeapStoppedRightAfterIt) {
    for (const char* program : kPrograms) {
        RunFolder whole;
        ASSERT_EQ(whole.run(program), interp::RunOutcome::Success);
        RecordReader reader;
        ASSERT_EQ(reader.open(whole.path() + "/finte.klx"), RecordReader::OpenError::None);
        ASSERT_GT(reader.steps(), format::kBlockSteps) << "the record should hold several blocks";
        std::mt19937 random(11);
        std::vector<std::uint64_t> picks = {1, reader.steps(), format::kCheckpointSteps, format::kCheckpointSteps + 1,
                                            format::kBlockSteps};
        for (int i = 0; i < 12; ++i) picks.push_back(1 + random() % reader.steps());
        for (std::uint64_t n : picks) {
            if (n > reader.steps()) continue;
            const std::vector<std::uint8_t> live = liveHeapAfter(program, n);
            const std::vector<std::uint8_t>& rebuilt = reader.heapAt(n);
            ASSERT_LE(live.size(), rebuilt.size());
            const auto differ = std::mismatch(live.begin(), live.end(), rebuilt.begin());
            EXPECT_TRUE(differ.first == live.end())
                << "step " << n << ", first at address " << (differ.first - live.begin());
            EXPECT_TRUE(std::all_of(rebuilt.begin() + static_cast<long>(live.size()), rebuilt.end(),
                                    [](std::uint8_t b) { return b == 0; }))
                << "step " << n;
        }
    }
}

// The return copies the parameters back in their order, C then A, unset
// before the first call and given cells by it: the step writes C's data
// word, then A's, two words below it and apart from it, within one 16-byte
// span, which a copy of short ranges as whole 16-byte words must not let
// overwrite each other.
TEST(ReplayRebuild, RangesWrittenDownwardsWithinSixteenBytesAreKept) {
    constexpr const char* program =
        "SOIT p : ACTION; a, b, c : ENTIER;\n"
        "DEBUT\n"
        "  b := 2;\n"
        "  APPEL p(c, a);\n"
        "  APPEL p(c, a)\n"
        "FIN\n"
        "ACTION p(x, z); SOIT x, z : ENTIER;\n"
        "DEBUT x := b; z := 100 FIN\n";
    RunFolder whole;
    ASSERT_EQ(whole.run(program), interp::RunOutcome::Success);
    RecordReader reader;
    ASSERT_EQ(reader.open(whole.path() + "/finte.klx"), RecordReader::OpenError::None);
    bool downwards = false;
    for (std::uint64_t n = 1; n <= reader.steps(); ++n) {
        ASSERT_NO_FATAL_FAILURE(expectRebuiltAsLive(program, reader, n));
        const std::vector<Write>& writes = reader.step().writes;
        for (std::size_t i = 1; i < writes.size(); ++i)
            downwards = downwards || (writes[i].at < writes[i - 1].at && writes[i - 1].at - writes[i].at < 16);
    }
    EXPECT_TRUE(downwards) << "no step wrote below its last range within 16 bytes";
}

// A step that clears a block writes zeros that take a few bytes in the
// run's hand-over and all their bytes in the record: a short run, encoded
// at its end, whose one LIRE allocates an array of 300 integers and stops.
TEST(ReplayRebuild, AStepThatClearsALargeBlockIsRecordedWhole) {
    constexpr const char* program =
        "SOIT t, u : TABLEAU(20, 15) DE ENTIER;\n"
        "DEBUT\n"
        "  LIRE(t)\n"
        "FIN\n";
    RunFolder whole;
    ASSERT_EQ(whole.run(program), interp::RunOutcome::Failure);
    RecordReader reader;
    ASSERT_EQ(reader.open(whole.path() + "/finte.klx"), RecordReader::OpenError::None);
    ASSERT_GT(reader.steps(), 0u);
    for (std::uint64_t n = 1; n <= reader.steps(); ++n) ASSERT_NO_FATAL_FAILURE(expectRebuiltAsLive(program, reader, n));
}

TEST(ReplayRebuild, SearchesFindWhatAWalkFinds) {
    RunFolder folder;
    ASSERT_EQ(folder.run(kPrograms[0]), interp::RunOutcome::Success);
    std::unique_ptr<Replay> r = folder.open();
    ASSERT_TRUE(r) << folder.error;
    // Every step, the walk's way: its line and whether it changed S or T.
    std::vector<int> lines(r->steps() + 1);
    std::vector<std::uint64_t> changesS, changesT;
    for (std::uint64_t n = 1; n <= r->steps(); ++n) {
        const Step s = r->at(n);
        lines[n] = s.line;
        if (find(s, "S")->changed) changesS.push_back(n);
        if (find(s, "T")->changed) changesT.push_back(n);
    }
    ASSERT_GE(changesS.size(), 7u);
    for (std::size_t i = 1; i < changesS.size(); ++i) {
        EXPECT_EQ(r->changing(changesS[i - 1], "s", Direction::Forward), changesS[i]);
        EXPECT_EQ(r->changing(changesS[i], "S", Direction::Backward), changesS[i - 1]);
    }
    EXPECT_EQ(r->changing(changesS.back(), "s", Direction::Forward), std::nullopt);
    EXPECT_EQ(r->changing(changesT.back() - 1, "T", Direction::Forward), changesT.back());
    EXPECT_EQ(r->changing(1, "nothing", Direction::Forward), std::nullopt);

    const std::uint64_t last10 = *r->onLine(r->steps(), 10, Direction::Backward);
    EXPECT_EQ(lines[last10], 10);
    for (std::uint64_t n = last10 + 1; n <= r->steps(); ++n) EXPECT_NE(lines[n], 10);
    const auto first10 = std::find(lines.begin() + 1, lines.end(), 10);
    ASSERT_NE(first10, lines.end());
    EXPECT_EQ(r->onLine(0, 10, Direction::Forward), static_cast<std::uint64_t>(first10 - lines.begin()));
    EXPECT_EQ(r->onLine(1, 99, Direction::Forward), std::nullopt);
    for (std::uint64_t n : {std::uint64_t{1}, std::uint64_t{500}, r->steps() / 2}) {
        std::uint64_t other = n + 1;
        while (other <= r->steps() && lines[other] == lines[n]) ++other;
        EXPECT_EQ(r->otherLine(n, Direction::Forward), other <= r->steps() ? other : n);
    }
    EXPECT_EQ(r->otherLine(1, Direction::Backward), 1u);

    // From every block's edge, the nearest step on each line either way: a
    // search passes over the blocks whose line map lacks the line, so every
    // step must have marked its line, however it was encoded.
    std::map<int, std::vector<std::uint64_t>> stepsOn;
    for (std::uint64_t n = 1; n <= r->steps(); ++n) stepsOn[lines[n]].push_back(n);
    for (const auto& [line, on] : stepsOn) {
        for (std::uint64_t edge = 0; edge <= r->steps(); edge += format::kBlockSteps) {
            const auto after = std::upper_bound(on.begin(), on.end(), edge);
            EXPECT_EQ(r->onLine(edge, line, Direction::Forward),
                      after == on.end() ? std::nullopt : std::optional<std::uint64_t>(*after))
                << "line " << line << " after step " << edge;
            const auto before = std::lower_bound(on.begin(), on.end(), edge + 1);
            EXPECT_EQ(r->onLine(edge + 1, line, Direction::Backward),
                      before == on.begin() ? std::nullopt : std::optional<std::uint64_t>(*(before - 1)))
                << "line " << line << " before step " << edge + 1;
        }
    }
}

}  // namespace
}  // namespace replay::testing
