#pragma once
// Ext: the one type that carries every intermediate result of a calculation.
//
// It has a 64-bit significand and a 15-bit exponent and rounds to nearest,
// ties to even. Every arithmetic operation is checked and throws at the
// faulting operation itself:
//   EZeroDivide - a finite non-zero value divided by zero;
//   EInvalidOp  - 0/0, inf-inf, 0*inf, inf/inf (a NaN operand is no fault:
//                 quiet NaNs flow through);
//   EOverflow   - a finite result beyond the extended range, or a finite
//                 value that becomes infinite when it is stored as a double.
// Underflow, denormals and inexact results never fault. Comparisons are
// unordered: any comparison with a NaN is false and never faults.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "exception.h"

namespace tessarin {

namespace detail {
// x86 with GCC or Clang: long double is the x87 80-bit format.
using ExtRep = long double;
static_assert(std::numeric_limits<ExtRep>::digits == 64,
              "this backend needs a long double with a 64-bit significand");
static_assert(std::numeric_limits<ExtRep>::max_exponent == 16384,
              "this backend needs a long double with a 15-bit exponent");
} // namespace detail

class Ext {
public:
    constexpr Ext() = default;
    // Widening a double is exact.
    constexpr Ext(double d) : v_(d) {} // NOLINT(google-explicit-constructor)

    static Ext FromInt(std::int64_t i) { return Ext(static_cast<detail::ExtRep>(i)); }
    static Ext FromUint(std::uint64_t u) { return Ext(static_cast<detail::ExtRep>(u)); }
    static Ext Infinity() { return Ext(std::numeric_limits<detail::ExtRep>::infinity()); }
    static Ext QuietNaN() { return Ext(std::numeric_limits<detail::ExtRep>::quiet_NaN()); }

    friend Ext operator+(Ext a, Ext b) { return Checked(a, b, a.v_ + b.v_); }
    friend Ext operator-(Ext a, Ext b) { return Checked(a, b, a.v_ - b.v_); }
    friend Ext operator*(Ext a, Ext b) { return Checked(a, b, a.v_ * b.v_); }
    friend Ext operator/(Ext a, Ext b)
    {
        if (b.v_ == 0 && !a.IsNan()) {
            if (a.v_ == 0)
                throw EInvalidOp();
            if (!a.IsInf())
                throw EZeroDivide();
        }
        return Checked(a, b, a.v_ / b.v_);
    }
    Ext operator-() const { return Ext(-v_); }

    friend bool operator==(Ext a, Ext b) { return a.v_ == b.v_; }
    friend bool operator<(Ext a, Ext b) { return std::isless(a.v_, b.v_); }
    friend bool operator>(Ext a, Ext b) { return std::isgreater(a.v_, b.v_); }
    friend bool operator<=(Ext a, Ext b) { return std::islessequal(a.v_, b.v_); }
    friend bool operator>=(Ext a, Ext b) { return std::isgreaterequal(a.v_, b.v_); }

    bool IsNan() const { return std::isnan(v_); }
    bool IsInf() const { return std::isinf(v_); }
    bool IsFinite() const { return std::isfinite(v_); }
    bool IsNegative() const { return std::signbit(v_); }
    Ext Abs() const { return Ext(std::fabs(v_)); }

    // Stores the value as a double quantity: rounded to nearest; a finite
    // value that rounds to infinity is an overflow.
    double Store() const
    {
        const double d = static_cast<double>(v_);
        if (std::isinf(d) && IsFinite())
            throw EOverflow();
        return d;
    }

    // Rounds to a double toward zero instead of to nearest. Never overflows
    // a finite value.
    double ToDoubleTowardZero() const
    {
        double d = static_cast<double>(v_);
        if (IsFinite() && std::fabs(static_cast<detail::ExtRep>(d)) > std::fabs(v_))
            d = std::nextafter(d, 0.0);
        return d;
    }

    // The value truncated toward zero as a signed 64-bit integer. NaN,
    // infinity and values outside the 64-bit range are invalid operations.
    std::int64_t TruncToInt64() const
    {
        if (!IsFinite())
            throw EInvalidOp();
        const detail::ExtRep t = std::trunc(v_);
        constexpr detail::ExtRep limit = 9223372036854775808.0L; // 2^63
        if (t >= limit || t < -limit)
            throw EInvalidOp();
        return static_cast<std::int64_t>(t);
    }

    // The value rounded to the nearest integer, ties to even; only for
    // finite values from 0 to below 2^64.
    std::uint64_t RoundToUint64() const
    {
        return static_cast<std::uint64_t>(std::nearbyint(v_));
    }

    // The binary exponent e with |value| = f * 2^e, 0.5 <= f < 1, for a
    // finite non-zero value.
    int BinaryExponent() const
    {
        int e = 0;
        static_cast<void>(std::frexp(v_, &e));
        return e;
    }

    // The smallest positive normal value of this type.
    static Ext MinNormal() { return Ext(std::numeric_limits<detail::ExtRep>::min()); }

    // 10^n; from n = 4933 on the power is beyond the range (overflow).
    // Binary powering over the squares 10, 10^2, 10^4, ...: every power up to
    // 10^27 is exact, because 5^27 < 2^64 fits the significand. Above that each
    // product rounds once: the powers a double needs (up to 10^330) stay
    // within about two units of the last extended place, a thousandth of a
    // double's, and none is off by more than about thirty. The same n always
    // gives the same value.
    static Ext PowerOfTen(unsigned n)
    {
        Ext power(1.0);
        Ext square(10.0);
        while (n != 0) {
            if ((n & 1U) != 0)
                power = power * square;
            n >>= 1U;
            if (n != 0)
                square = square * square;
        }
        return power;
    }

private:
    explicit Ext(detail::ExtRep v) : v_(v) {}

    // An operation whose operands were not NaN may not produce NaN (invalid
    // operation), and finite operands may not produce infinity (overflow).
    static Ext Checked(Ext a, Ext b, detail::ExtRep r)
    {
        if (std::isnan(r) && !a.IsNan() && !b.IsNan())
            throw EInvalidOp();
        if (std::isinf(r) && a.IsFinite() && b.IsFinite())
            throw EOverflow();
        return Ext(r);
    }

    detail::ExtRep v_ = 0;
};

} // namespace tessarin
