#pragma once
// Results written so that two builds can be compared byte for byte: every
// bit of a value, and the fault by name.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "escaped.h"
#include "extended.h"

namespace tessarin::cases {

// The 64 bits of a double in hex; any NaN is "nan" (the sign and payload of
// a NaN are not part of the results).
std::string DoubleBits(double value);

// Sign, 64-bit significand and binary exponent of an extended value, worked
// out through Ext's own operations: "+8000000000000000p1" is 1. Values
// below the normal range show their true exponent, so a denormal is
// recognisable by an exponent below -16381.
std::string ExtBits(Ext value);

// The name of a fault's kind: "EZeroDivide", "EInvalidOp" or "EOverflow".
std::string FaultName(FaultKind kind);

// Bytes outside printable ASCII as \xHH, so that a text stays on one line.
using test_support::Escaped;

// Runs f and returns its result text, or "!" and the fault name.
template <class F> std::string Outcome(F&& f)
{
    try {
        return f();
    } catch (const FloatingPointFault& fault) {
        std::string text = "!";
        text += FaultName(fault.kind());
        return text;
    }
}

} // namespace tessarin::cases
