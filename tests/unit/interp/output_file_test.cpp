// The buffered writer of the trace and the results: numbers, encoding, and
// nothing lost across the blocks handed to the writer thread.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <string>

#include "console/files.h"
#include "interp/output_file.h"
#include "../console/temp_dir.h"

namespace interp {
namespace {

std::string written(const console::testing::TempDir& dir, const std::function<void(OutputFile&)>& write) {
    const std::string path = dir / "out.klq";
    OutputFile file;
    EXPECT_TRUE(file.create(path));
    write(file);
    file.close();
    std::string bytes;
    EXPECT_TRUE(console::readWholeFile(path, bytes));
    return bytes;
}

TEST(OutputFile, NumbersInAndBeyondThePreparedRange) {
    console::testing::TempDir dir;
    const std::string text = written(dir, [](OutputFile& f) {
        for (long n : {0L, 7L, -1L, -32768L, -32769L, 32767L, 524287L, 524288L, 99999999L, LONG_MAX, LONG_MIN}) {
            f.number(n);
            f.character(' ');
        }
        f.number(524287);  // prepared once, written again from the cache
    });
    EXPECT_EQ(text, "0 7 -1 -32768 -32769 32767 524287 524288 99999999 9223372036854775807 "
                    "-9223372036854775808 524287");
}

TEST(OutputFile, RightAlignedNumbersAndWiderOnes) {
    console::testing::TempDir dir;
    const std::string text = written(dir, [](OutputFile& f) {
        f.numberRightAligned(3, 5);
        f.numberRightAligned(-12, 5);
        f.numberRightAligned(1234567, 5);
    });
    EXPECT_EQ(text, "    3  -121234567");
}

TEST(OutputFile, InternalTextIsWrittenAsUtf8) {
    console::testing::TempDir dir;
    const std::string text = written(dir, [](OutputFile& f) {
        f.text("\xE9t\xE9 \xFF");
        f.raw("déjà");
    });
    EXPECT_EQ(text, "été ÿdéjà");
}

TEST(OutputFile, EverythingWrittenAcrossManyBlocksArrivesInOrder) {
    console::testing::TempDir dir;
    std::string expected;
    for (int i = 0; i < 300000; ++i) expected += "ligne " + std::to_string(i) + " : " + std::string(i % 40, 'x') + "\n";
    const std::string text = written(dir, [](OutputFile& f) {
        for (int i = 0; i < 300000; ++i) {
            f.raw("ligne ");
            f.number(i);
            f.raw(" : ");
            f.raw(std::string(static_cast<std::size_t>(i % 40), 'x'));
            f.newline();
        }
    });
    EXPECT_GT(text.size(), std::size_t{3} << 20);
    EXPECT_EQ(text, expected);
}

TEST(OutputFile, PiecesLargerThanOneReserveAreWrittenWhole) {
    console::testing::TempDir dir;
    const std::string big(3 * OutputFile::kMaxPiece + 17, 'a');
    const std::string latin(OutputFile::kMaxPiece, '\xE9');
    const std::string text = written(dir, [&](OutputFile& f) {
        f.raw(big);
        f.text(latin);
    });
    std::string expectedLatin;
    for (std::size_t i = 0; i < latin.size(); ++i) expectedLatin += "é";
    EXPECT_EQ(text, big + expectedLatin);
}

// Texts go eight characters at a time while they are ASCII: an accent at
// any place of texts of every short length is converted all the same.
TEST(OutputFile, TextsAreUtf8WhereverTheirAccentsAre) {
    console::testing::TempDir dir;
    std::string expected;
    const std::string text = written(dir, [&](OutputFile& f) {
        for (std::size_t length = 0; length <= 20; ++length)
            for (std::size_t accent = 0; accent <= length; ++accent) {
                std::string latin(length, 'a'), utf8(length, 'a');
                if (accent < length) {
                    latin[accent] = '\xE9';
                    utf8.replace(accent, 1, "\xC3\xA9");
                }
                f.text(latin);
                f.newline();
                expected += utf8 + "\n";
            }
    });
    EXPECT_EQ(text, expected);
}

TEST(OutputFile, CreateReplacesAnEarlierFile) {
    console::testing::TempDir dir;
    dir.write("out.klq", std::string(5000, 'z'));
    EXPECT_EQ(written(dir, [](OutputFile& f) { f.raw("neuf"); }), "neuf");
}

TEST(OutputFile, AFileThatCannotBeCreatedIsReported) {
    console::testing::TempDir dir;
    OutputFile file;
    EXPECT_FALSE(file.create(dir / "no-such-dir/out.klq"));
    EXPECT_FALSE(file.isOpen());
}

// The limit is kept exactly, at a line end, whether it is passed in the
// middle of a block or at the close.
TEST(OutputFile, ALimitCutsTheFileAfterItsLastWholeLineAndStopsTheWriting) {
    console::testing::TempDir dir;
    const std::string line = "ligne de trente octets pile !\n";
    ASSERT_EQ(line.size(), 30u);
    for (const std::uint64_t limit : {std::uint64_t{100}, std::uint64_t{90}, std::uint64_t{29}, std::uint64_t{3000000}}) {
        SCOPED_TRACE(limit);
        const std::string path = dir / "out.klq";
        OutputFile file;
        file.setLimit(limit);
        ASSERT_TRUE(file.create(path));
        int lines = 0;
        bool stopped = false;
        try {
            for (; lines < 200000; ++lines) file.raw(line);
            file.close();
        } catch (const OutputFailure& failure) {
            stopped = true;
            EXPECT_EQ(failure.err, 0);
            EXPECT_EQ(failure.limit, limit);
            EXPECT_EQ(failure.path, path);
        }
        EXPECT_TRUE(stopped);
        const std::size_t kept = static_cast<std::size_t>(limit / 30) * 30;
        EXPECT_EQ(console::testing::readFile(path).size(), kept);
        // Stopped soon after the limit, not at the end of the buffer.
        EXPECT_LT(static_cast<std::size_t>(lines) * 30, kept + 2 * OutputFile::kMaxPiece);
        EXPECT_FALSE(file.isOpen());
    }
}

// A write that fails is told by close(), whether the file went to the
// writer thread or, short, is written by close() itself. The failure is
// a file-size limit, in a child process of its own.
TEST(OutputFile, AWriteThatFailsIsToldWhenTheFileIsClosed) {
    console::testing::TempDir dir;
    for (const std::size_t bytes : {std::size_t{100}, std::size_t{3} << 20}) {
        SCOPED_TRACE(bytes);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{10, 10};
            ::setrlimit(RLIMIT_FSIZE, &small);
            OutputFile file;
            if (!file.create(dir / "out.klq")) ::_exit(2);
            int err = 0;
            try {
                for (std::size_t done = 0; done < bytes; done += 50) file.raw(std::string(50, 'x'));
                file.close();
            } catch (const OutputFailure& failure) {
                err = failure.err;
            }
            ::_exit(err == EFBIG && !file.isOpen() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

TEST(OutputFile, AFileWithinItsLimitIsWrittenWhole) {
    console::testing::TempDir dir;
    const std::string path = dir / "out.klq";
    OutputFile file;
    file.setLimit(60);
    ASSERT_TRUE(file.create(path));
    file.raw("exactement soixante octets, pas un de plus, pas un de moins\n");
    EXPECT_NO_THROW(file.close());
    EXPECT_EQ(console::testing::readFile(path).size(), 60u);
}

}  // namespace
}  // namespace interp
