// The record follows every way a run ends, refuses what is not its own
// run, and never lets a damaged file through to a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "interp/output_file.h"
#include "interp/trace_texts.h"
#include "replay/record_reader.h"
#include "replay_support.h"

namespace replay::testing {
namespace {

constexpr const char* kCounting =
    "SOIT i, t : ENTIER; v : VECTEUR(5) DE ENTIER;\n"
    "DEBUT\n"
    "  t := 0;\n"
    "  INIT_VECTEUR(v, [0, 0, 0, 0, 0]);\n"
    "  POUR i := 1, 3000\n"
    "    t := t + i;\n"
    "    AFF_ELEMENT(v[i - (i / 5) * 5 + 1], t)\n"
    "  FPOUR;\n"
    "  ECRIRE(t)\n"
    "FIN\n";

std::string readAll(const std::string& path) { return console::testing::readFile(path); }
void writeAll(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Encoders take turns a block each: however many share a run, and
// wherever it stops, they write the same file.
TEST(ReplayRecord, TheRecordIsTheSameWhateverTheNumberOfEncoders) {
    // A stop of 0 sets no step limit, so the program runs to its end; the other value stops it 700
    // steps into its fourth block, leaving a block partly filled.
    for (const std::uint64_t stop : {std::uint64_t{0}, std::uint64_t{3 * format::kBlockSteps + 700}}) {
        std::string records[interp::RunRecorder::kMaxEncoders];
        for (unsigned encoders = 1; encoders <= interp::RunRecorder::kMaxEncoders; ++encoders) {
            RunFolder folder;
            RunSettings settings;
            settings.encoders = encoders;
            settings.stepLimit = stop;
            folder.run(kCounting, settings);
            // Read into memory at once, because the folder lasts only for this round; the count of
            // encoders starts at 1, hence the shift by one.
            records[encoders - 1] = readAll(folder.path() + "/finte.klx");
            RecordReader reader;
            ASSERT_EQ(reader.open(folder.path() + "/finte.klx"), RecordReader::OpenError::None);
            EXPECT_GT(reader.steps(), 3 * format::kBlockSteps);
        }
        // Each record is compared with the one made by a single encoder. EXPECT_TRUE on the
        // comparison keeps a mismatch from printing two whole binary files.
        for (unsigned e = 1; e < interp::RunRecorder::kMaxEncoders; ++e)
            EXPECT_TRUE(records[e] == records[0]) << e + 1 << " encoders, stopped at " << stop;
    }
}

// The trace passes through its writer's buffer many times and the output
// grows every thousand passes: every step's bytes of the trace start where
// the one before ended, at its quadruple's header, the last ending with the
// file; the output grows at the steps that write it, and only there.
TEST(ReplayRecord, EachStepKnowsItsPlaceInTheTraceAndTheOutputOfALongRun) {
    RunFolder folder;
    // Integer division makes the test true only for multiples of 1000: 1999 / 1000 * 1000 is 1000,
    // while 2000 gives 2000. The loop therefore writes 20 times in 20000 passes.
    ASSERT_EQ(folder.run("SOIT i, t : ENTIER;\nDEBUT\n  t := 0;\n  POUR i := 1, 20000\n    t := t + i;\n"
                         "    SI i / 1000 * 1000 = i : ECRIRE(t) FSI\n  FPOUR\nFIN\n"),
              interp::RunOutcome::Success);
    const std::string trace = readAll(folder.path() + "/finte.klq");
    // Guards the test's own premise: a trace that fitted in one buffer would not show whether
    // positions survive the buffer being emptied.
    ASSERT_GT(trace.size(), 4 * interp::OutputFile::kCapacity);
    RecordReader reader;
    ASSERT_EQ(reader.open(folder.path() + "/finte.klx"), RecordReader::OpenError::None);
    // traceAt and resultsAt hold where the previous step ended in each file, and each step is
    // checked against them before they move on.
    std::uint64_t traceAt = 0, resultsAt = 0, steps = 0;
    StepRecord s;
    for (std::size_t b = 0; b < reader.blocks().size(); ++b) {
        for (RecordReader::Steps blockSteps(reader, b); blockSteps.next(s);) {
            ++steps;
            // Step 1 has no step before it, so its start is not compared; the later ones must
            // leave neither gap nor overlap.
            if (steps > 1) {
                ASSERT_EQ(s.traceStart, traceAt) << "step " << steps;
            }
            // A step's bytes may begin with line breaks, so the header is looked for at the first
            // other character.
            const std::size_t header = trace.find_first_not_of('\n', s.traceStart);
            const std::string_view open = interp::text::kQuadrupleOpen;
            ASSERT_EQ(trace.compare(header, open.size(), open), 0) << "step " << steps;
            traceAt = s.traceStart + s.traceLength;
            // Compares the 7 characters of "Ecrire " right after the header's opening text, which
            // tells a writing step from the others.
            const bool writes = trace.compare(header + open.size(), 7, "Ecrire ") == 0;
            // This works both ways: a writing step must move the end of the output, and another
            // step must not. It would still let the end move back at a step that writes nothing,
            // which the next check forbids.
            ASSERT_EQ(s.resultsEnd > resultsAt, writes) << "step " << steps;
            ASSERT_GE(s.resultsEnd, resultsAt) << "step " << steps;
            resultsAt = s.resultsEnd;
        }
    }
    EXPECT_EQ(steps, reader.steps());
    // With the steps joined end to end, the last one ending at the file's size means no byte of
    // the trace is left outside a step.
    EXPECT_EQ(traceAt, trace.size());
    EXPECT_EQ(resultsAt, readAll(folder.path() + "/Resultats.klq").size());
}

TEST(ReplayRecord, StepsCutFromTheTraceAreNotReplayed) {
    RunFolder folder;
    RunSettings settings;
    // The loop's condition is VRAI, so the program does not end by itself: the trace limit is what
    // makes the run fail.
    settings.traceLimit = 20000;
    ASSERT_EQ(folder.run("SOIT i : ENTIER;\nDEBUT\n  i := 0;\n  TANTQUE VRAI\n    i := i + 1\n  FTQ\nFIN\n", settings),
              interp::RunOutcome::Failure);
    std::unique_ptr<Replay> r = folder.open();
    ASSERT_TRUE(r) << folder.error;
    ASSERT_GT(r->steps(), 10u);
    const Step last = r->at(r->steps());
    EXPECT_FALSE(last.header.empty());
    EXPECT_NE(valueOf(last, "I"), "NIL");
}

TEST(ReplayRecord, AnInterruptedRunEndsWithItsLastStep) {
    RunFolder folder;
    RunSettings settings;
    settings.stepLimit = 100;
    ASSERT_EQ(folder.run(kCounting, settings), interp::RunOutcome::Failure);
    std::unique_ptr<Replay> r = folder.open();
    ASSERT_TRUE(r) << folder.error;
    // Exactly the limit: the step that reaches it is recorded, and none comes after it.
    EXPECT_EQ(r->steps(), 100u);
}

TEST(ReplayRecord, AWrongAnswerToLireIsTheLastStep) {
    RunFolder folder;
    ASSERT_EQ(folder.run("SOIT n : ENTIER;\nDEBUT\n  n := 1;\n  LIRE(n);\n  ECRIRE(n)\nFIN\n"),
              interp::RunOutcome::Failure);
    std::unique_ptr<Replay> r = folder.open();
    ASSERT_TRUE(r) << folder.error;
    EXPECT_EQ(r->at(r->steps()).line, 4);
    EXPECT_EQ(valueOf(r->at(r->steps()), "N"), "1");
}

TEST(ReplayRecord, RefusesWhatIsNotTheLastRunOfTheSource) {
    RunFolder folder;
    ASSERT_EQ(folder.run(kCounting), interp::RunOutcome::Success);
    ASSERT_TRUE(folder.open()) << folder.error;

    // One added space is enough: the program means the same, but its text is no longer the one
    // that was run.
    writeAll("prog.Alg", std::string(kCounting) + " ");
    EXPECT_FALSE(folder.open());
    EXPECT_EQ(folder.error, "Le source a changé depuis l'exécution : la relancer");

    RunSettings unrecorded;
    unrecorded.record = false;
    // run() writes the original source back first, so the refusal that follows can no longer come
    // from a changed source, only from the absence of a record.
    ASSERT_EQ(folder.run(kCounting, unrecorded), interp::RunOutcome::Success);
    EXPECT_FALSE(std::filesystem::exists("finte.klx")) << "an earlier run's record outlived its trace";
    EXPECT_FALSE(folder.open());
    EXPECT_EQ(folder.error, "Aucune exécution à rejouer ici (lancer d'abord l'exécution)");
}

// The record is a file of the folder and may come from anyone: the source
// it names is read only inside the folder.
TEST(ReplayRecord, ASourceNamedOutsideTheFolderIsNotRead) {
    RunFolder folder;
    // The directory has to exist for "sub/../prog.Alg" to lead to a real file. Both names reach
    // the very source that was run, so the refusal is due to the form of the name and not to a
    // file that is absent or different.
    std::filesystem::create_directory("sub");
    for (const std::string& name : {std::string("sub/../prog.Alg"), folder.path() + "/prog.Alg"}) {
        RunSettings settings;
        settings.recordSource = name;
        ASSERT_EQ(folder.run(kCounting, settings), interp::RunOutcome::Success);
        EXPECT_FALSE(folder.open()) << name;
        EXPECT_EQ(folder.error, "Le source de l'exécution est introuvable : la relancer") << name;
    }
    RunSettings inside;
    inside.recordSource = "sub/prog.Alg";
    // run() writes and compiles prog.Alg whatever name the record keeps, so the copy under "sub"
    // is made here with the same text.
    writeAll("sub/prog.Alg", kCounting);
    ASSERT_EQ(folder.run(kCounting, inside), interp::RunOutcome::Success);
    EXPECT_TRUE(folder.open()) << folder.error;
}

// Every operation of a replay that did open, on steps all over it.
void exercise(Replay& r) {
    const std::uint64_t n = r.steps();
    // Steps are numbered from 1 to n, so 0 and n + 5 lie outside on purpose. The results are
    // dropped: what counts is that each call comes back, even on damaged data.
    for (std::uint64_t s : {std::uint64_t{0}, std::uint64_t{1}, n / 2, n, n + 5}) {
        const Step step = r.at(s);
        for (const Variable& v : step.variables) r.fullValue(s, v.name);
        r.otherLine(s, Direction::Forward);
        r.onLine(s, 6, Direction::Backward);
        r.changing(s, "T", Direction::Forward);
        r.changing(s, "V", Direction::Backward);
    }
}

TEST(ReplayRecord, DamagedOrCutRecordsAreRefusedOrReadUpToTheirLastWholeBlock) {
    RunFolder folder;
    ASSERT_EQ(folder.run(kCounting), interp::RunOutcome::Success);
    const std::string whole = readAll("finte.klx");
    std::unique_ptr<Replay> good = folder.open();
    ASSERT_TRUE(good);
    // Kept as the upper bound for the cut records, which may lose steps but must not gain any.
    const std::uint64_t steps = good->steps();
    ASSERT_GT(steps, 4096u) << "the record should hold several blocks";
    // Closes the replay before its file is overwritten below.
    good.reset();

    struct Case {
        const char* what;
        std::string bytes;
        bool opens;
    };
    std::string flipped = whole;
    // Flipping one bit always gives a different byte, so the record is sure to be damaged; writing
    // a fixed value might have left it as it was.
    flipped[whole.size() / 2] = static_cast<char>(flipped[whole.size() / 2] ^ 0x20);
    std::string noEnd = whole.substr(0, whole.size() - sizeof(format::EndMark));
    // A cut at the end loses at most the end mark and the last block, so the record still opens; a
    // cut inside the header or a changed byte in a block makes it refused.
    const Case cases[] = {
        {"empty", "", false},
        {"magic only", whole.substr(0, 8), false},
        {"header cut", whole.substr(0, 40), false},
        {"a byte changed inside a block", flipped, false},
        {"killed before its end mark", noEnd, true},
        {"killed inside its last block", whole.substr(0, whole.size() - 100), true},
    };
    for (const Case& c : cases) {
        writeAll("finte.klx", c.bytes);
        std::unique_ptr<Replay> r = folder.open();
        EXPECT_EQ(r != nullptr, c.opens) << c.what << ": " << folder.error;
        if (r) {
            EXPECT_LE(r->steps(), steps) << c.what;
            exercise(*r);
        } else {
            EXPECT_FALSE(folder.error.empty()) << c.what;
        }
    }
    // Random damage anywhere: refused or read, never a crash.
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i) {
        std::string bytes = whole;
        const std::size_t at = random() % bytes.size();
        // Even rounds overwrite one byte, at times with the value it already had; odd rounds keep
        // only the first `at` bytes, possibly none. This is why neither outcome is required.
        if (i % 2 == 0) {
            bytes[at] = static_cast<char>(random());
        } else {
            bytes.resize(at);
        }
        writeAll("finte.klx", bytes);
        if (std::unique_ptr<Replay> r = folder.open()) exercise(*r);
    }
}

}  // namespace
}  // namespace replay::testing
