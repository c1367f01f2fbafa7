#include "round_decimals.h"

#include <cstdlib>

namespace tessarin {
TESSARIN_BACKEND_BEGIN

namespace {

// 10^d: 10^|d| is formed exactly by multiplying tens, and a negative d
// takes its reciprocal, rounded once.
Ext Unit(std::int8_t d)
{
    Ext power(1.0);
    for (int i = 0; i < std::abs(d); ++i)
        power = power * Ext(10.0);
    return d < 0 ? Ext(1.0) / power : power;
}

} // namespace

Ext RoundDecimals(Ext x, std::int8_t d)
{
    const Ext unit = Unit(d);
    // Dividing by the rounded reciprocal, not multiplying by 100 or 1000:
    // the reciprocals of 100 and 1000 round low, so an exact half such as
    // 0.125 lands on or just above the half and goes away from zero.
    const Ext q = x / unit;
    if (x.IsNan())
        throw EInvalidOp(); // an ordered test on NaN is an invalid operation
    // Formed in extended precision, the largest double below 0.5 plus 0.5
    // stays below 1.
    const Ext s = x >= Ext(0.0) ? q + Ext(0.5) : q - Ext(0.5);
    const std::int64_t t = s.TruncToInt64();
    // A zero t gives +0, whatever the sign of x.
    return Ext::FromInt(t) * unit;
}

TESSARIN_BACKEND_END
} // namespace tessarin
