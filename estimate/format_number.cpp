#include "format_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace tessarin {

namespace {

constexpr std::uint64_t kTen15 = 1'000'000'000'000'000;
constexpr std::uint64_t kTen17 = 100'000'000'000'000'000;
constexpr std::uint64_t kTen18 = 1'000'000'000'000'000'000;
constexpr unsigned kLargestPower = 4932; // 10^4933 is beyond the extended range
constexpr double kLog10Of2 = 0.30102999566398119521;

// |x| = 0.digits × 10^exponent, digits without trailing zeros.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

std::string IntegerText(std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// x × 10^n. Only magnitudes below 10^-4915, which no double reaches, need a
// power beyond the extended range; they get it in two steps.
Ext ScaleByPowerOfTen(Ext x, int n)
{
    if (n > static_cast<int>(kLargestPower))
        return x * Ext::PowerOfTen(kLargestPower) * Ext::PowerOfTen(static_cast<unsigned>(n) - kLargestPower);
    if (n >= 0)
        return x * Ext::PowerOfTen(static_cast<unsigned>(n));
    return x / Ext::PowerOfTen(static_cast<unsigned>(-n));
}

// The nearest integer n with 10^17 <= n < 10^18 and magnitude ≈ n × 10^(k-17);
// k is floor(log10(magnitude)). The binary exponent gives k or one less.
std::uint64_t EighteenDigits(Ext magnitude, int& k)
{
    const int e = magnitude.BinaryExponent(); // 2^(e-1) <= magnitude < 2^e
    k = static_cast<int>(std::floor((e - 1) * kLog10Of2));
    Ext scaled = ScaleByPowerOfTen(magnitude, 17 - k);
    if (scaled >= Ext::FromUint(kTen18)) {
        ++k;
        scaled = ScaleByPowerOfTen(magnitude, 17 - k);
    }
    std::uint64_t n = scaled.RoundToUint64();
    // The rounding, or the error of a large power, can leave one digit too
    // many or too few.
    if (n >= kTen18) {
        n /= 10;
        ++k;
    } else if (n < kTen17) {
        n *= 10;
        --k;
    }
    return n;
}

// 15 significant digits of magnitude, a 16th digit of 5 or more rounding up.
Decimal SignificantDigits(Ext magnitude)
{
    int k = 0;
    const std::uint64_t n = EighteenDigits(magnitude, k);
    std::uint64_t kept = n / 1000;
    if ((n / 100) % 10 >= 5)
        ++kept;
    int exponent = k + 1;
    if (kept == kTen15) { // 999...9 rounded up to the next power of ten
        kept /= 10;
        ++exponent;
    }
    std::string digits = IntegerText(static_cast<std::int64_t>(kept));
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

// The texts are built by appending to one string: besides saying what they
// write in order, this keeps GCC 12 at -O3 from a false -Wrestrict report
// inside the temporaries of "." + std::string.
std::string FixedText(const Decimal& d)
{
    const int count = static_cast<int>(d.digits.size());
    std::string text;
    if (d.exponent <= 0) {
        text.append("0.");
        text.append(static_cast<std::size_t>(-d.exponent), '0');
        text.append(d.digits);
    } else if (count <= d.exponent) {
        text.append(d.digits);
        text.append(static_cast<std::size_t>(d.exponent - count), '0');
    } else {
        const auto split = static_cast<std::size_t>(d.exponent);
        text.append(d.digits, 0, split);
        text.push_back('.');
        text.append(d.digits, split);
    }
    return text;
}

std::string ScientificText(const Decimal& d)
{
    std::string text(1, d.digits.front());
    if (d.digits.size() > 1) {
        text.push_back('.');
        text.append(d.digits, 1);
    }
    text.push_back('E');
    text.append(IntegerText(d.exponent - 1));
    return text;
}

} // namespace

std::string FormatNumber(Ext x)
{
    if (x.IsNan())
        return "NAN";
    if (x.IsInf())
        return x.IsNegative() ? "-INF" : "INF";
    const Ext magnitude = x.Abs();
    if (magnitude < Ext::MinNormal())
        return "0";

    const Decimal decimal = SignificantDigits(magnitude);
    std::string text = x.IsNegative() ? "-" : "";
    text.append(decimal.exponent >= -3 && decimal.exponent <= 15 ? FixedText(decimal) : ScientificText(decimal));
    return text;
}

} // namespace tessarin
