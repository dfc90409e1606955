// The parse runs on a stack far larger than a process's default, and what it
// throws reaches the caller.
#include <gtest/gtest.h>

#include <string>

#include "console/program.h"
#include "parser/large_stack.h"

namespace {

// About 1 KiB of stack per level, kept alive across the recursive call.
// Returns levels + 1.
int descend(int levels) {
    volatile char frame[1024];
    frame[levels % 1024] = 1;
    if (levels == 0) return frame[0];
    return descend(levels - 1) + frame[levels % 1024];
}

TEST(LargeStack, RecursionBeyondADefaultStackCompletes) {
    // 32 MiB of frames: four times the usual 8 MiB main stack.
    int result = -1;
    parser::runWithLargeStack([&result] { result = descend(32 * 1024); });
    EXPECT_EQ(result, 32 * 1024 + 1);
}

TEST(LargeStack, ProgramStopThrownByTheWorkReachesTheCaller) {
    try {
        parser::runWithLargeStack([] { throw console::ProgramStop{2, "kelparse: x: cause"}; });
        FAIL() << "the stop was lost";
    } catch (const console::ProgramStop& stop) {
        EXPECT_EQ(stop.exitStatus, 2);
        EXPECT_EQ(stop.message, "kelparse: x: cause");
    }
}

}  // namespace
