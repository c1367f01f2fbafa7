/*
 * Renders doubles and extended values as exact bit-level text, and fault kinds as fixed names, so
 * results from different builds compare byte for byte.
 */
#include "canonical_text.h"

#include <bit>
#include <cmath>
#include <cstdio>

#include "ext_parts.h"

namespace tessarin::cases {

std::string DoubleBits(double value)
{
    if (std::isnan(value))
        return "nan";
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    return text;
}

std::string ExtBits(Ext value)
{
    const test_support::ExtParts parts = test_support::ToParts(value);
    const char* sign = parts.negative ? "-" : "+";
    switch (parts.kind) {
    case test_support::ExtParts::Kind::NaN:
        return "nan";
    case test_support::ExtParts::Kind::Infinite:
        return std::string(sign) + "inf";
    case test_support::ExtParts::Kind::Zero:
        return std::string(sign) + "0";
    case test_support::ExtParts::Kind::Finite:
        break;
    }
    char text[48];
    // Printing the exponent plus 64 makes the value the significand over 2^64 times two to the
    // printed power; for 1, the significand is 2^63 and the printed exponent is 1.
    std::snprintf(text, sizeof text, "%s%016llxp%d", sign, static_cast<unsigned long long>(parts.significand),
                  parts.exponent + 64);
    return text;
}

std::string FaultName(FaultKind kind)
{
    switch (kind) {
    case FaultKind::ZeroDivide:
        return "EZeroDivide";
    case FaultKind::InvalidOp:
        return "EInvalidOp";
    case FaultKind::Overflow:
        return "EOverflow";
    }
    // Reached only if kind holds a value outside the three named enumerators.
    return "?";
}

} // namespace tessarin::cases
