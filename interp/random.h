// The pseudo-random generator of ALEANOMBRE and ALEACHAINE.
//
// A generator of our own (splitmix64) rather than the library's
// distributions, so that a fixed seed (KELMAR_SEED) gives the same
// numbers on every machine and with every standard library.
#pragma once

#include <cstdint>

namespace interp {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}
    // Uniform in 0 .. n - 1, for n >= 1.
    int below(int n);

private:
    std::uint64_t next();
    std::uint64_t state_;
};

// The seed of a run: KELMAR_SEED when it holds a number, else the time of day.
std::uint64_t runSeed();

}  // namespace interp
