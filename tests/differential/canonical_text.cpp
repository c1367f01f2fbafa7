#include "canonical_text.h"

#include <bit>
#include <cmath>
#include <cstdio>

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
    if (value.IsNan())
        return "nan";
    const char* sign = value.IsNegative() ? "-" : "+";
    if (value.IsInf())
        return std::string(sign) + "inf";
    if (value == Ext(0.0))
        return std::string(sign) + "0";
    // Scaling by powers of two up to 2^1000 at a time is exact and brings
    // the significand into [2^63, 2^64) without leaving the range.
    const int exponent = value.BinaryExponent();
    Ext scaled = value.Abs();
    for (int rest = 64 - exponent; rest != 0;) {
        const int step = rest > 1000 ? 1000 : (rest < -1000 ? -1000 : rest);
        scaled = scaled * Ext(std::ldexp(1.0, step));
        rest -= step;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%s%016llxp%d", sign, static_cast<unsigned long long>(scaled.RoundToUint64()),
                  exponent);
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
    return "?";
}

std::string Escaped(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '\\') {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            result += code;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace tessarin::cases
