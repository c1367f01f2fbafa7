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

#include "escaped.h"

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

// A text on one line, in quotes.
inline std::string Escaped(std::string_view text) { return '"' + test_support::Escaped(text) + '"'; }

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
