// splitmix64, and the seed of a run.
#include "interp/random.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace interp {

std::uint64_t Random::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Random::below(int n) {
    if (n <= 1) return 0;
    // The bias of a plain remainder over 64 bits is far below what any
    // student program can see; kept simple on purpose.
    return static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

std::uint64_t runSeed() {
    if (const char* fixed = std::getenv("KELMAR_SEED")) {
        std::uint64_t seed = 0;
        const char* end = fixed + std::strlen(fixed);
        auto [ptr, ec] = std::from_chars(fixed, end, seed);
        if (ec == std::errc() && ptr == end && ptr != fixed) return seed;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace interp
