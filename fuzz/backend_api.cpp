// One backend's numeric rules behind BackendApi. Built once per backend,
// with TESSARIN_FUZZ_API naming the function that hands them out.

#include "backend_api.h"

#include <cmath>

#include "exception.h"
#include "extended.h"
#include "format_number.h"
#include "parse_number.h"
#include "round_decimals.h"

namespace tessarin::fuzz {

namespace {

// x × 2^n through Ext's own multiplication, at most 2^±1000 a step so that
// every factor is a double. Exact while the steps stay in the normal range,
// which they do for every value ExtParts describes.
Ext ScaleByPowerOfTwo(Ext x, int n)
{
    while (n != 0) {
        const int step = n > 1000 ? 1000 : (n < -1000 ? -1000 : n);
        x = x * Ext(std::ldexp(1.0, step));
        n -= step;
    }
    return x;
}

Ext FromParts(const ExtParts& parts)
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

ExtParts ToParts(Ext value)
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

std::optional<double> ParseNumberOf(std::string_view text)
{
    try {
        return ParseNumber(text);
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

NumberOutcome FormatNumberOf(const ExtParts& parts, std::optional<std::int8_t> d)
{
    NumberOutcome outcome;
    try {
        const Ext x = FromParts(parts);
        const Ext rounded = d ? RoundDecimals(x, *d) : x;
        outcome.rounded = ToParts(rounded);
        outcome.text = FormatNumber(rounded);
    } catch (const Exception& fault) {
        outcome.fault = fault.message();
    }
    return outcome;
}

} // namespace

const BackendApi& TESSARIN_FUZZ_API()
{
#if defined(TESSARIN_EXTENDED_NATIVE)
    static constexpr BackendApi api{"native", &ParseNumberOf, &FormatNumberOf, &Calculate};
#else
    static constexpr BackendApi api{"portable", &ParseNumberOf, &FormatNumberOf, &Calculate};
#endif
    return api;
}

} // namespace tessarin::fuzz
