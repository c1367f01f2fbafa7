#include "parse_number.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "extended.h"

namespace tessarin {
TESSARIN_BACKEND_BEGIN

namespace {

// Digits that form the exact integer mantissa; 19 digits always fit 64 bits.
constexpr int kMantissaDigits = 19;
// 10^4932 is the largest power of ten within the extended range.
constexpr std::int64_t kLargestPower = 4932;
// A written exponent is only followed up to here; all larger ones act alike.
constexpr std::int64_t kExponentCap = 100000;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The number as written: value = mantissa × 10^(shift + exponent).
struct DecimalNumber {
    bool hasDigits = false;
    std::uint64_t mantissa = 0;
    std::int64_t shift = 0;    // from dropped digits and fraction digits
    std::int64_t exponent = 0; // as written after "e", capped
};

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A comma is read as the decimal point, whatever the regional settings say.
std::string WithPoints(std::string_view text)
{
    std::string result(text);
    std::replace(result.begin(), result.end(), ',', '.');
    return result;
}

// Digits with at most one point. Leading zeros are skipped; the first 19
// significant digits make the mantissa, and later ones only place the
// point: their values are dropped, not rounded.
DecimalNumber ReadDigits(std::string_view text, std::size_t& pos)
{
    DecimalNumber number;
    int taken = 0;
    bool afterPoint = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.') {
            if (afterPoint)
                break; // a second point ends the number
            afterPoint = true;
            continue;
        }
        if (!IsDigit(c))
            break;
        number.hasDigits = true;
        if (taken == 0 && c == '0') {
            if (afterPoint)
                --number.shift;
        } else if (taken < kMantissaDigits) {
            number.mantissa = number.mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            ++taken;
            if (afterPoint)
                --number.shift;
        } else if (!afterPoint) {
            ++number.shift; // a dropped digit before the point
        }
    }
    return number;
}

// "e" or "E", an optional sign, digits. Without digits the exponent is 0.
std::int64_t ReadExponent(std::string_view text, std::size_t pos)
{
    if (pos >= text.size() || (text[pos] != 'e' && text[pos] != 'E'))
        return 0;
    ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    std::int64_t value = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos)
        value = std::min(value * 10 + (text[pos] - '0'), kExponentCap);
    return negative ? -value : value;
}

// mantissa × 10^power with one multiplication or division; a power beyond
// 10^4932 counts as infinite. Throws EOverflow when the product leaves the
// extended range.
Ext Scale(std::uint64_t mantissa, std::int64_t power)
{
    const Ext m = Ext::FromUint(mantissa);
    if (power > kLargestPower)
        return m * Ext::Infinity();
    if (power < -kLargestPower)
        return m / Ext::Infinity();
    if (power >= 0)
        return m * Ext::PowerOfTen(static_cast<unsigned>(power));
    return m / Ext::PowerOfTen(static_cast<unsigned>(-power));
}

// Rounds a non-negative extended value to a double. Just below 2^1024 the
// value is cut toward zero so that it never becomes infinite; below the
// smallest denormal it is 0.
double ToDouble(Ext magnitude)
{
    if (magnitude.IsInf())
        return kInfinity;
    if (magnitude == Ext(0.0))
        return 0.0;
    const int e = magnitude.BinaryExponent(); // 2^(e-1) <= magnitude < 2^e
    if (e > 1024)
        return kInfinity;
    if (e == 1024)
        return magnitude.ToDoubleTowardZero();
    if (e <= -1074)
        return 0.0;
    return magnitude.Store();
}

double Magnitude(const DecimalNumber& number)
{
    if (number.mantissa == 0)
        return 0.0;
    if (number.exponent > kLargestPower)
        return kInfinity;
    if (number.exponent < -kLargestPower)
        return 0.0;
    return ToDouble(Scale(number.mantissa, number.shift + number.exponent));
}

} // namespace

double ParseNumber(std::string_view input)
{
    const std::string text = WithPoints(input);
    std::size_t pos = 0;
    while (pos < text.size() && IsWhiteSpace(text[pos]))
        ++pos;

    const bool hasSign = pos < text.size() && (text[pos] == '+' || text[pos] == '-');
    const bool negative = hasSign && text[pos] == '-';
    if (hasSign) {
        ++pos;
        // The words only count right after a sign and in upper case.
        const std::string_view rest = std::string_view(text).substr(pos);
        if (rest.substr(0, 3) == "INF")
            return negative ? -kInfinity : kInfinity;
        if (rest.substr(0, 3) == "NAN")
            return std::numeric_limits<double>::quiet_NaN();
    }

    DecimalNumber number = ReadDigits(text, pos);
    if (!number.hasDigits)
        return 0.0;
    number.exponent = ReadExponent(text, pos);
    const double magnitude = Magnitude(number);
    return negative ? -magnitude : magnitude;
}

TESSARIN_BACKEND_END
} // namespace tessarin
