// Running a parse on a stack of known size.
//
// The parsers recurse as deep as the source nests (up to their nesting
// limit), and a frame under the sanitizers is several times its normal
// size. Rather than depend on the stack the process happens to get (ulimit,
// sanitizer builds), the parse runs on a thread of its own with a large
// stack, while the caller waits for it: the program stays single-threaded in
// effect. What the work throws (console::ProgramStop at the first error) is
// carried back and thrown again in the caller.
#pragma once

#include <cstddef>
#include <functional>

namespace parser {

constexpr std::size_t kParseStackBytes = std::size_t{256} << 20;

// Runs `work` on a thread with a kParseStackBytes stack and waits for it;
// rethrows its exception. When no such thread can be made, runs it on the
// caller's stack.
void runWithLargeStack(const std::function<void()>& work);

}  // namespace parser
