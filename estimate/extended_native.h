#pragma once
// The native backend of Ext: the x87 80-bit long double of x86 with GCC,
// Clang or MinGW. Included only by extended.h.

#include <cmath>
#include <cstdint>
#include <limits>

namespace tessarin::detail {

struct NativeBackend {
    using Rep = long double;

    static_assert(std::numeric_limits<Rep>::digits == 64,
                  "the native backend needs a long double with a 64-bit significand");
    static_assert(std::numeric_limits<Rep>::max_exponent == 16384 && std::numeric_limits<Rep>::min_exponent == -16381,
                  "the native backend needs a long double with a 15-bit exponent");
    static_assert(std::numeric_limits<Rep>::has_denorm == std::denorm_present && std::numeric_limits<Rep>::is_iec559,
                  "the native backend needs IEEE arithmetic with denormals");

    static constexpr Rep FromDouble(double d) { return d; }
    static Rep FromInt(std::int64_t i) { return static_cast<Rep>(i); }
    static Rep FromUint(std::uint64_t u) { return static_cast<Rep>(u); }
    static Rep Infinity() { return std::numeric_limits<Rep>::infinity(); }
    static Rep QuietNaN() { return std::numeric_limits<Rep>::quiet_NaN(); }
    static Rep MinNormal() { return std::numeric_limits<Rep>::min(); }

    static Rep Add(Rep a, Rep b) { return a + b; }
    static Rep Sub(Rep a, Rep b) { return a - b; }
    static Rep Mul(Rep a, Rep b) { return a * b; }
    static Rep Div(Rep a, Rep b) { return a / b; }
    static Rep Neg(Rep a) { return -a; }
    static Rep Abs(Rep a) { return std::fabs(a); }

    static bool IsNan(Rep a) { return std::isnan(a); }
    static bool IsInf(Rep a) { return std::isinf(a); }
    static bool IsFinite(Rep a) { return std::isfinite(a); }
    static bool IsNegative(Rep a) { return std::signbit(a); }
    static bool IsZero(Rep a) { return a == 0; }

    static bool Equal(Rep a, Rep b) { return a == b; }
    static bool Less(Rep a, Rep b) { return std::isless(a, b); }
    static bool Greater(Rep a, Rep b) { return std::isgreater(a, b); }
    static bool LessEqual(Rep a, Rep b) { return std::islessequal(a, b); }
    static bool GreaterEqual(Rep a, Rep b) { return std::isgreaterequal(a, b); }

    // Rounded to nearest, ties to even, to a double or a double denormal;
    // infinite beyond the double range.
    static double ToDouble(Rep a) { return static_cast<double>(a); }
    static Rep Trunc(Rep a) { return std::trunc(a); }
    // For an integral value within the signed 64-bit range.
    static std::int64_t IntegralToInt64(Rep a) { return static_cast<std::int64_t>(a); }
    // Nearest integer, ties to even, for a finite value from 0 to below 2^64.
    static std::uint64_t RoundToUint64(Rep a) { return static_cast<std::uint64_t>(std::nearbyint(a)); }
    // e with |a| = f * 2^e, 0.5 <= f < 1; 0 for zero.
    static int BinaryExponent(Rep a)
    {
        int e = 0;
        static_cast<void>(std::frexp(a, &e));
        return e;
    }
};

} // namespace tessarin::detail
