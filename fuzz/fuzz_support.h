#pragma once
// What every fuzz target shares: a failed property prints what it saw and
// stops the run, which libFuzzer reports with the input that did it.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace tessarin::fuzz {

[[noreturn]] inline void Fail(const std::string& what)
{
    std::fprintf(stderr, "\nFUZZ PROPERTY FAILED: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// Says where a check is, made only when one fails: building the text on
// every input would cost more than the checks.
using Where = std::function<std::string()>;

} // namespace tessarin::fuzz

// Checks a property; the message is made only when it does not hold.
#define TESSARIN_FUZZ_REQUIRE(holds, message)                                                                          \
    do {                                                                                                               \
        if (!(holds))                                                                                                  \
            ::tessarin::fuzz::Fail(message);                                                                           \
    } while (false)

namespace tessarin::fuzz {

// Bytes outside printable ASCII as \xHH, so that a text stays on one line.
inline std::string Escaped(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '\\') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            result += hex;
        } else {
            result += c;
        }
    }
    return '"' + result + '"';
}

// A double with every bit shown; all NaNs are alike.
inline std::string Describe(double value)
{
    if (std::isnan(value))
        return "NaN";
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
    return text;
}

// The same double, bit for bit, or both NaN.
inline bool SameDouble(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace tessarin::fuzz
