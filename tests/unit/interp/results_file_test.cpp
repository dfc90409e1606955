// The program's output file: written whole, the room it reserved on the
// disk given back, and a write that fails reported with every line before
// it in the file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <string>

#include "interp/results_file.h"
#include "../console/forked.h"
#include "../console/temp_dir.h"

namespace interp {
namespace {

using console::testing::readFile;
using console::testing::TempDir;

// Writes through the file's own calls, then judges what is left on the disk. The first test mixes
// numbers, characters and internal text over 5000 lines and compares content and blocks after
// close; the second makes a write fail in a child process and examines the exception and the bytes
// kept.
TEST(ResultsFile, LinesAreWrittenWholeAndTheReservedRoomIsGivenBack) {
    TempDir dir;
    const std::string path = dir / "Resultats.klq";
    ResultsFile file;
    ASSERT_TRUE(file.create(path));
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
        file.raw("ligne ");
        file.number(i - 2500);
        file.character(' ');
        file.text("\xE9t\xE9");
        file.newline();
        expected += "ligne " + std::to_string(i - 2500) + " été\n";
    }
    file.close();
    EXPECT_EQ(readFile(path), expected);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // st_blocks counts units of 512 bytes; the 16 KiB allow for rounding up to whole blocks.
    EXPECT_LT(static_cast<std::uint64_t>(st.st_blocks) * 512, static_cast<std::uint64_t>(st.st_size) + (16 << 10));
}

TEST(ResultsFile, AWriteThatFailsIsReportedWithTheLinesBeforeItInTheFile) {
    TempDir dir;
    const std::string path = dir / "Resultats.klq";
    // Ignored, SIGXFSZ no longer kills the child, and the write past the limit fails with EFBIG
    // instead. The limit itself ends with the child.
    const int status = console::testing::runForked("", dir / "out", [&path] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100000, 100000};
        CHILD_CHECK(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
        ResultsFile file;
        CHILD_CHECK(file.create(path));
        try {
            for (int i = 0; i < 100000; ++i) {
                // 19 bytes here and one from newline() make 20, so the limit falls just after 5000
                // rounds.
                file.raw("une ligne de vingt\n");
                file.newline();
            }
            file.close();
        } catch (const OutputFailure& failure) {
            CHILD_CHECK(failure.err == EFBIG && failure.path == path);
            ::_exit(0);
        }
        ::_exit(2);
    });
    EXPECT_EQ(status, 0);
    const std::string content = readFile(path);
    EXPECT_EQ(content.size(), 100000u);
    EXPECT_EQ(content.substr(0, 40), "une ligne de vingt\n\nune ligne de vingt\n\n");
}

}  // namespace
}  // namespace interp
