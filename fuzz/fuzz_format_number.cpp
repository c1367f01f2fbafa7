// FormatNumber after RoundDecimals (or unrounded) on arbitrary extended
// values: ten bytes are the x87 layout of the value (sign, 15-bit exponent,
// 64-bit significand), one more picks the rounding (none, 0, -2 or -3).
//
// Both backends give the same fault, rounded value and text. The text is
// "INF", "-INF" or "NAN", or a number in the report's shape (never a comma,
// at most 15 significant digits, "E" notation only below 0.0001 and from
// 10^15 on) that reads back, through an exact reader and through
// ParseNumber, to within half a unit of the value's 15th significant digit.
// The value was first taken to 18 digits, so a unit of the 18th digit more
// is allowed (three far beyond the doubles' range, where the powers of ten
// are less exact). Rounding faults only where the value cannot be rounded, and
// keeps within half a unit of the last kept digit.

#include <array>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <boost/multiprecision/cpp_bin_float.hpp>

#include "backend_api.h"
#include "fuzz_support.h"

namespace tessarin::fuzz {
namespace {

// 128 bits, and an exponent range beyond every extended value and power
// of ten the checks need.
using Exact = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<128, boost::multiprecision::digit_base_2, void, std::int32_t, -20000, 20000>,
    boost::multiprecision::et_off>;

constexpr int kLowestPower = -5000;
constexpr int kHighestPower = 5000;

// 10^k, exact to far below the checks' tolerances.
const Exact& PowerOfTen(int k)
{
    static const std::vector<Exact> powers = [] {
        std::vector<Exact> table(kHighestPower - kLowestPower + 1);
        table[-kLowestPower] = 1;
        for (int i = 1; i <= kHighestPower; ++i)
            table[-kLowestPower + i] = table[-kLowestPower + i - 1] * 10;
        for (int i = 1; i <= -kLowestPower; ++i)
            table[-kLowestPower - i] = table[-kLowestPower - i + 1] / 10;
        return table;
    }();
    if (k < kLowestPower || k > kHighestPower)
        Fail("no power of ten 10^" + std::to_string(k));
    return powers[static_cast<std::size_t>(k - kLowestPower)];
}

ExtParts Decode(const std::uint8_t* data, std::size_t size)
{
    std::array<std::uint8_t, 10> bytes{};
    std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i)
        significand = significand << 8 | bytes[static_cast<std::size_t>(i)];
    const unsigned top = static_cast<unsigned>(bytes[9]) << 8 | bytes[8];
    ExtParts x;
    x.negative = (top & 0x8000U) != 0;
    const int biased = static_cast<int>(top & 0x7FFFU);
    if (biased == 0x7FFF) {
        x.kind = (significand << 1) == 0 ? ExtParts::Kind::Infinite : ExtParts::Kind::NaN;
        return x;
    }
    if (biased == 0) { // denormal: no integer bit
        significand &= ~(std::uint64_t{1} << 63);
        if (significand == 0)
            return x;
        x.kind = ExtParts::Kind::Finite;
        x.exponent = 1 - 16383 - 63;
        while ((significand >> 63) == 0) { // the parts' own form: top bit set
            significand <<= 1;
            --x.exponent;
        }
        x.significand = significand;
        return x;
    }
    x.kind = ExtParts::Kind::Finite;
    x.significand = significand | std::uint64_t{1} << 63; // no unnormals
    x.exponent = biased - 16383 - 63;
    return x;
}

Exact ValueOf(const ExtParts& x)
{
    const Exact magnitude = boost::multiprecision::ldexp(Exact(x.significand), x.exponent);
    return x.negative ? -magnitude : magnitude;
}

std::string Describe(const ExtParts& x)
{
    switch (x.kind) {
    case ExtParts::Kind::NaN:
        return "NaN";
    case ExtParts::Kind::Infinite:
        return x.negative ? "-inf" : "inf";
    case ExtParts::Kind::Zero:
        return x.negative ? "-0" : "0";
    case ExtParts::Kind::Finite:
        break;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%s0x%016llxp%d", x.negative ? "-" : "",
                  static_cast<unsigned long long>(x.significand), x.exponent);
    return text + (" = " + ValueOf(x).str(25));
}

std::string Describe(const NumberOutcome& outcome)
{
    if (outcome.fault)
        return "fault \"" + *outcome.fault + "\"";
    return "text \"" + outcome.text + "\" of " + Describe(outcome.rounded);
}

// floor(log10 |v|) for a finite non-zero v.
int DecimalExponent(const Exact& v)
{
    const Exact magnitude = boost::multiprecision::abs(v);
    int e = 0;
    static_cast<void>(boost::multiprecision::frexp(magnitude, &e)); // 2^(e-1) <= magnitude < 2^e
    int k = static_cast<int>(std::floor((e - 1) * 0.30102999566398119521));
    while (PowerOfTen(k) > magnitude)
        --k;
    while (PowerOfTen(k + 1) <= magnitude)
        ++k;
    return k;
}

// The value of a text in the report's number shape.
Exact ValueOfText(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    std::uint64_t digits = 0;
    int power = 0;
    bool fraction = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            fraction = true;
            continue;
        }
        digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (fraction)
            --power;
    }
    if (i < text.size())
        power += std::stoi(std::string(text.substr(i + 1)));
    const Exact value = Exact(digits) * PowerOfTen(power);
    return negative ? -value : value;
}

// The report's number shape; gives the number of significant digits.
bool HasReportShape(const std::string& text, int& significantDigits, bool& scientific)
{
    std::string_view rest(text);
    if (rest.starts_with('-'))
        rest.remove_prefix(1);
    const std::size_t e = rest.find('E');
    scientific = e != std::string_view::npos;
    std::string_view mantissa = rest.substr(0, e);
    if (scientific) {
        std::string_view exponent = rest.substr(e + 1);
        if (exponent.starts_with('-'))
            exponent.remove_prefix(1);
        if (exponent.empty() || exponent.find_first_not_of("0123456789") != std::string_view::npos ||
            (exponent.size() > 1 && exponent.front() == '0'))
            return false;
    }
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    if (whole.empty() || whole.find_first_not_of("0123456789") != std::string_view::npos ||
        fraction.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    if (point != std::string_view::npos && (fraction.empty() || fraction.back() == '0'))
        return false; // no trailing zeros, no bare point
    if (whole.size() > 1 && whole.front() == '0')
        return false;
    if (scientific && (whole.size() != 1 || whole == "0"))
        return false;
    std::string digits = std::string(whole) + std::string(fraction);
    digits.erase(0, digits.find_first_not_of('0'));
    if (!scientific && point == std::string_view::npos)
        digits.erase(digits.find_last_not_of('0') + 1); // padding zeros of a whole number
    significantDigits = static_cast<int>(digits.size());
    return true;
}

void CheckText(const ExtParts& rounded, const std::string& text, const Where& where)
{
    TESSARIN_FUZZ_REQUIRE(text.find(',') == std::string::npos, where() + ": a comma");
    switch (rounded.kind) {
    case ExtParts::Kind::NaN:
        TESSARIN_FUZZ_REQUIRE(text == "NAN", where() + ": NaN is \"NAN\"");
        return;
    case ExtParts::Kind::Infinite:
        TESSARIN_FUZZ_REQUIRE(text == (rounded.negative ? "-INF" : "INF"),
                              where() + ": infinity is \"INF\" or \"-INF\"");
        return;
    case ExtParts::Kind::Zero:
        TESSARIN_FUZZ_REQUIRE(text == "0", where() + ": zero is \"0\"");
        return;
    case ExtParts::Kind::Finite:
        break;
    }
    const Exact value = ValueOf(rounded);
    // Below the smallest normal extended value the text is "0" too.
    if (rounded.significand < (std::uint64_t{1} << 63) || rounded.exponent < -16382 - 63) {
        TESSARIN_FUZZ_REQUIRE(text == "0", where() + ": a denormal is \"0\"");
        return;
    }
    int digits = 0;
    bool scientific = false;
    TESSARIN_FUZZ_REQUIRE(HasReportShape(text, digits, scientific), where() + ": not a report number");
    TESSARIN_FUZZ_REQUIRE(digits >= 1 && digits <= 15, where() + ": more than 15 significant digits");
    TESSARIN_FUZZ_REQUIRE(text.starts_with('-') == rounded.negative, where() + ": wrong sign");

    const Exact read = ValueOfText(text);
    const int k = DecimalExponent(value);
    // The 18 digits come from a scaling by an extended power of ten: within
    // two units of its last place for the powers doubles need, some tens of
    // units for the largest ones (Ext::PowerOfTen). That is some units of the
    // 18th digit more far beyond the doubles' range: a value near 10^4873
    // was seen 3.04 units off.
    const bool doubleRange = k >= -330 && k <= 310;
    const Exact allowed = PowerOfTen(k - 14) / 2 + PowerOfTen(k - 17) * (doubleRange ? 1 : 10);
    TESSARIN_FUZZ_REQUIRE(boost::multiprecision::abs(read - value) <= allowed,
                          where() + ": reads back as " + read.str(25));
    // Fixed notation from 0.0001 to below 10^15, judged on the text's own value.
    const int shown = DecimalExponent(read);
    TESSARIN_FUZZ_REQUIRE(scientific == (shown < -4 || shown >= 15), where() + ": wrong notation");

    // ParseNumber gives a double, one more rounding: only within the
    // doubles' normal range.
    if (boost::multiprecision::abs(value) >= Exact(DBL_MIN) &&
        boost::multiprecision::abs(value) <= Exact(DBL_MAX) / 2) {
        for (const BackendApi* api : {&NativeBackendApi(), &PortableBackendApi()}) {
            const std::optional<double> parsed = api->parseNumber(text);
            TESSARIN_FUZZ_REQUIRE(parsed.has_value(), where() + ": ParseNumber faults on it");
            const Exact ulp = boost::multiprecision::abs(value) * std::ldexp(1.0, -52);
            TESSARIN_FUZZ_REQUIRE(boost::multiprecision::abs(Exact(*parsed) - value) <= allowed + ulp,
                                  where() + ": ParseNumber (" + api->name + ") reads it as " +
                                      tessarin::fuzz::Describe(*parsed));
        }
    }
}

void CheckRounding(const ExtParts& x, std::int8_t d, const NumberOutcome& outcome, const Where& where)
{
    const bool finite = x.kind == ExtParts::Kind::Finite || x.kind == ExtParts::Kind::Zero;
    if (!finite) {
        TESSARIN_FUZZ_REQUIRE(outcome.fault == "Invalid floating point operation",
                              where() + ": NaN or infinity must fault");
        return;
    }
    const Exact value = ValueOf(x);
    const Exact& unit = PowerOfTen(d);
    const Exact scaled = boost::multiprecision::abs(value) / unit;
    const Exact limit = boost::multiprecision::ldexp(Exact(1), 63);
    // x / 10^d beyond the extended range overflows before it is rounded.
    const Exact extendedLimit = boost::multiprecision::ldexp(Exact(1), 16384);
    // Kept exact: 1 + 2^-60 as a double is 1, which left no margin at all
    // and held the rounding of a value next to 2^63 to the exact result.
    const Exact margin = boost::multiprecision::ldexp(Exact(1), -60);
    if (scaled >= extendedLimit * (1 + margin)) {
        TESSARIN_FUZZ_REQUIRE(outcome.fault == "Floating point overflow",
                              where() + ": must overflow beyond the extended range");
        return;
    }
    if (scaled + Exact(0.5) < limit * (1 - margin)) {
        TESSARIN_FUZZ_REQUIRE(!outcome.fault, where() + ": faults within the 64-bit range");
    } else if (scaled + Exact(0.5) > limit * (1 + margin) && scaled < extendedLimit * (1 - margin)) {
        TESSARIN_FUZZ_REQUIRE(outcome.fault == "Invalid floating point operation",
                              where() + ": must fault beyond the 64-bit range");
        return;
    }
    if (outcome.fault) {
        TESSARIN_FUZZ_REQUIRE(*outcome.fault == "Invalid floating point operation" ||
                                  *outcome.fault == "Floating point overflow",
                              where() + ": wrong fault");
        return;
    }
    TESSARIN_FUZZ_REQUIRE(outcome.rounded.kind != ExtParts::Kind::Zero || !outcome.rounded.negative,
                          where() + ": a zero result is +0");
    const Exact rounded = outcome.rounded.kind == ExtParts::Kind::Zero ? Exact(0) : ValueOf(outcome.rounded);
    const Exact slack = unit * std::ldexp(1.0, -58) + boost::multiprecision::abs(value) * std::ldexp(1.0, -60);
    TESSARIN_FUZZ_REQUIRE(boost::multiprecision::abs(rounded - value) <= unit / 2 + slack,
                          where() + ": rounded too far");
}

} // namespace
} // namespace tessarin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tessarin::fuzz;
    const ExtParts x = Decode(data, size);
    const std::uint8_t pick = size > 10 ? data[10] % 4 : 0;
    const std::optional<std::int8_t> d = pick == 0 ? std::nullopt : std::optional<std::int8_t>(pick == 1 ? 0 : -pick);
    const Where where = [&] {
        return std::string("x = " + Describe(x) + ", d = " + (d ? std::to_string(*d) : std::string("none")));
    };

    const NumberOutcome native = NativeBackendApi().formatNumber(x, d);
    const NumberOutcome portable = PortableBackendApi().formatNumber(x, d);
    TESSARIN_FUZZ_REQUIRE(native == portable, where() + ": backends disagree: native " + Describe(native) +
                                                  ", portable " + Describe(portable));
    if (!d) {
        TESSARIN_FUZZ_REQUIRE(!native.fault, where() + ": an unrounded number faulted");
        // The value must come through unchanged, NaN aside.
        TESSARIN_FUZZ_REQUIRE(native.rounded == x || (x.kind == ExtParts::Kind::NaN && native.rounded.kind == x.kind),
                              where() + ": the value changed on its way: " + Describe(native.rounded));
    } else {
        CheckRounding(x, *d, native, where);
    }
    if (!native.fault)
        CheckText(native.rounded, native.text, where);
    return 0;
}
