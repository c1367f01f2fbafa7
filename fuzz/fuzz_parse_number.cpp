// ParseNumber on arbitrary bytes: both backends give the same double (or
// both the overflow fault), and the value is what a plain reading of the
// text gives: the words after a sign, 0 without digits, and otherwise the
// decimal number the text starts with, as the C library reads it, to within
// the rounding the reader allows itself (a double's last place; the top
// binade cut toward zero instead of becoming infinite).

#include <cfloat>
#include <cstdlib>
#include <optional>
#include <string>

#include "backend_api.h"
#include "fuzz_support.h"

namespace tessarin::fuzz {
namespace {

constexpr int kExtendedPowerLimit = 4932; // 10^4932 is the largest power in range

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What the text says, read independently of the code under test.
struct Reading {
    enum class Kind { Zero, Infinity, NaN, Number } kind = Kind::Zero;
    bool negative = false;
    std::string significant; // the significant digits, at most 19, no leading zeros
    long long power = 0;     // value = significant × 10^power
    long long writtenExponent = 0;
};

Reading Read(std::string_view text)
{
    Reading r;
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool sign = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        sign = true;
        r.negative = text[i] == '-';
        ++i;
    }
    if (sign && text.substr(i, 3) == "INF") {
        r.kind = Reading::Kind::Infinity;
        return r;
    }
    if (sign && text.substr(i, 3) == "NAN") {
        r.kind = Reading::Kind::NaN;
        return r;
    }
    std::string digits;         // every digit as written
    long long beforePoint = -1; // digits before the point, once one is met
    for (; i < text.size(); ++i) {
        if (text[i] == '.' || text[i] == ',') {
            if (beforePoint >= 0)
                break;
            beforePoint = static_cast<long long>(digits.size());
        } else if (IsDigit(text[i])) {
            digits += text[i];
        } else {
            break;
        }
    }
    if (digits.empty()) {
        r.negative = false; // no number at all: +0
        return r;
    }
    if (beforePoint < 0)
        beforePoint = static_cast<long long>(digits.size());
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            negativeExponent = text[j++] == '-';
        for (; j < text.size() && IsDigit(text[j]); ++j)
            r.writtenExponent = std::min(r.writtenExponent * 10 + (text[j] - '0'), 1'000'000'000LL);
        if (negativeExponent)
            r.writtenExponent = -r.writtenExponent;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return r; // zero, with its sign
    r.kind = Reading::Kind::Number;
    r.significant = digits.substr(first, 19);
    r.power =
        beforePoint - static_cast<long long>(first) - static_cast<long long>(r.significant.size()) + r.writtenExponent;
    return r;
}

bool Within1Ulp(double got, double expected)
{
    return got == expected || got == std::nextafter(expected, 0.0) || got == std::nextafter(expected, HUGE_VAL) ||
           got == std::nextafter(expected, -HUGE_VAL);
}

void CheckAgainstReading(std::string_view text, const std::optional<double>& got)
{
    const Reading r = Read(text);
    const Where where = [&] {
        return std::string("text " + Escaped(text) + " read as " +
                           (got ? Describe(*got) : std::string("the overflow fault")));
    };
    const double sign = r.negative ? -1.0 : 1.0;
    switch (r.kind) {
    case Reading::Kind::Zero:
        TESSARIN_FUZZ_REQUIRE(got && *got == 0 && std::signbit(*got) == r.negative, where() + ", expected a zero");
        return;
    case Reading::Kind::Infinity:
        TESSARIN_FUZZ_REQUIRE(got && *got == sign * HUGE_VAL, where() + ", expected an infinity");
        return;
    case Reading::Kind::NaN:
        TESSARIN_FUZZ_REQUIRE(got && std::isnan(*got), where() + ", expected NaN");
        return;
    case Reading::Kind::Number:
        break;
    }
    TESSARIN_FUZZ_REQUIRE(!got || !std::isnan(*got), where() + ": NaN from a number");
    // Beyond the extended powers the result is infinite or 0 at once.
    if (r.writtenExponent > kExtendedPowerLimit || r.power > kExtendedPowerLimit) {
        TESSARIN_FUZZ_REQUIRE(got && *got == sign * HUGE_VAL, where() + ", expected an infinity");
        return;
    }
    if (r.writtenExponent < -kExtendedPowerLimit || r.power < -kExtendedPowerLimit) {
        TESSARIN_FUZZ_REQUIRE(got && *got == 0 && std::signbit(*got) == r.negative, where() + ", expected a zero");
        return;
    }
    // value = 0.significant × 10^decimalExponent
    const long long decimalExponent = r.power + static_cast<long long>(r.significant.size());
    if (decimalExponent > kExtendedPowerLimit + 1) {
        TESSARIN_FUZZ_REQUIRE(!got, where() + ", expected the overflow fault");
        return;
    }
    if (decimalExponent == kExtendedPowerLimit + 1) { // about the top of the extended range
        TESSARIN_FUZZ_REQUIRE(!got || *got == sign * HUGE_VAL,
                              where() + ", expected an infinity or the overflow fault");
        return;
    }
    TESSARIN_FUZZ_REQUIRE(got.has_value(), where() + ": overflow within the extended range");
    const std::string plain = r.significant + "e" + std::to_string(r.power);
    const double expected = sign * std::strtod(plain.c_str(), nullptr);
    if (std::isinf(expected)) {
        // Beyond the largest double; the top binade is cut instead.
        TESSARIN_FUZZ_REQUIRE(*got == expected || *got == sign * DBL_MAX, where() + ", expected " + Describe(expected));
        return;
    }
    TESSARIN_FUZZ_REQUIRE(std::signbit(*got) == r.negative, where() + ": wrong sign");
    TESSARIN_FUZZ_REQUIRE(Within1Ulp(*got, expected), where() + ", expected about " + Describe(expected));
}

} // namespace
} // namespace tessarin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tessarin::fuzz;
    // Read straight from libFuzzer's buffer: a read past its end is an
    // AddressSanitizer report.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> native = NativeBackendApi().parseNumber(text);
    const std::optional<double> portable = PortableBackendApi().parseNumber(text);
    TESSARIN_FUZZ_REQUIRE(native.has_value() == portable.has_value() && (!native || SameDouble(*native, *portable)),
                          "backends disagree on " + Escaped(text) + ": native " +
                              (native ? Describe(*native) : std::string("overflow")) + ", portable " +
                              (portable ? Describe(*portable) : std::string("overflow")));
    CheckAgainstReading(text, native);
    return 0;
}
