#pragma once
// The generated inputs of the backend comparison: a fixed-seed random
// source and the doubles, texts and calculation inputs drawn from it. The
// same seed gives the same inputs in every build, whatever the backend.

#include <cstdint>
#include <string>

#include "calculation.h"

namespace tessarin::cases {

// SplitMix64: small, fast, and the same sequence on every platform (the
// standard distributions are not).
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // Uniform in [0, n), n > 0.
    std::uint64_t Below(std::uint64_t n) { return Next() % n; }
    // Uniform in [low, high].
    std::int64_t Between(std::int64_t low, std::int64_t high);
    bool Chance(unsigned percent) { return Below(100) < percent; }

private:
    std::uint64_t state_;
};

// Doubles of every kind the calculation can meet: any bit pattern
// (denormals, infinities, NaN included), integers and halves k + 0.5,
// decimal ties such as k/100 + 0.005 as stored, powers of ten and their
// neighbours, and short decimals as typed.
double AnyDouble(Random& random);

// The exact decimal text of the point halfway between a finite positive
// double and the next one up, cut to a random number of significant digits
// (17 to 40), sometimes with a digit added past the halfway point.
std::string HalfwayText(Random& random);

// A text as a user might type it into a decimal field: digits, points and
// commas, exponents (up to the extended range and far beyond), signs,
// INF and NAN in all spellings, white space and trailing junk.
std::string InputText(Random& random);

// The texts and states of the whole window, mostly plausible, sometimes
// extreme.
CalcInputs AnyCalcInputs(Random& random);

} // namespace tessarin::cases
