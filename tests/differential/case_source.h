#pragma once
// The generated inputs of the backend comparison: a fixed-seed random
// source and the doubles, texts and calculation inputs drawn from it. The
// same seed gives the same inputs in every build, whatever the backend and
// the compiler: where C++ leaves the order of evaluation open (the operands
// of an operator, the arguments of one call), each draw is a statement of
// its own.

#include <cstdint>
#include <string>

#include "calculation.h"
#include "random_source.h"

namespace tessarin::cases {

// The cases' random source (SplitMix64: the same sequence everywhere).
using Random = test_support::SplitMix64;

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
