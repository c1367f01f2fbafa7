#pragma once
// An extended value taken apart exactly, and put together again, through
// the extended type's own operations: the same on both backends. Each
// backend's type is its own (an inline namespace), so the templates make
// one function per backend.

#include <cmath>
#include <cstdint>

namespace tessarin::test_support {

// sign × significand × 2^exponent. A finite non-zero value has its top
// significand bit set, exponent being the power of two of the
// significand's last bit (1 is 2^63 × 2^-63), so equal values have equal
// parts; denormals show their true exponent, below -16445 + 63.
struct ExtParts {
    enum class Kind { Zero, Finite, Infinite, NaN };
    Kind kind = Kind::Zero;
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;

    bool operator==(const ExtParts&) const = default;
};

// x × 2^n through the type's own multiplication, at most 2^±1000 a step so
// that every factor is a double. Exact while the steps stay in the normal
// range, which they do for every value ExtParts describes.
template <class Ext> Ext ScaleByPowerOfTwo(Ext x, int n)
{
    while (n != 0) {
        const int step = n > 1000 ? 1000 : (n < -1000 ? -1000 : n);
        x = x * Ext(std::ldexp(1.0, step));
        n -= step;
    }
    return x;
}

template <class Ext> ExtParts ToParts(Ext value)
{
    ExtParts parts;
    parts.negative = value.IsNegative();
    if (value.IsNan())
        return {ExtParts::Kind::NaN, false, 0, 0}; // the sign of a NaN is not specified
    if (value.IsInf()) {
        parts.kind = ExtParts::Kind::Infinite;
        return parts;
    }
    if (value == Ext(0.0))
        return parts;
    parts.kind = ExtParts::Kind::Finite;
    // Bringing the significand into [2^63, 2^64) is exact, denormals too.
    parts.exponent = value.BinaryExponent() - 64;
    parts.significand = ScaleByPowerOfTwo(value.Abs(), -parts.exponent).RoundToUint64();
    return parts;
}

template <class Ext> Ext FromParts(const ExtParts& parts)
{
    Ext magnitude;
    switch (parts.kind) {
    case ExtParts::Kind::Zero:
        magnitude = Ext(0.0);
        break;
    case ExtParts::Kind::Infinite:
        magnitude = Ext::Infinity();
        break;
    case ExtParts::Kind::NaN:
        return Ext::QuietNaN();
    case ExtParts::Kind::Finite:
        magnitude = ScaleByPowerOfTwo(Ext::FromUint(parts.significand), parts.exponent);
        break;
    }
    return parts.negative ? -magnitude : magnitude;
}

} // namespace tessarin::test_support
