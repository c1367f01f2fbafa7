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
// unordered: any comparison with a NaN is false and never faults. The sign
// and payload of a NaN are not specified.

#include <cmath>
#include <cstdint>

#include "backend.h"
#include "exception.h"

#if defined(TESSARIN_EXTENDED_NATIVE)
#include "extended_native.h"
#define TESSARIN_EXT_CONSTEXPR constexpr
#else
#include "extended_portable.h"
#define TESSARIN_EXT_CONSTEXPR // Boost's numbers are not literal types
#endif

namespace tessarin {

namespace detail {
#if defined(TESSARIN_EXTENDED_NATIVE)
using ExtBackend = NativeBackend; // x87 long double
#else
using ExtBackend = PortableBackend; // Boost.Multiprecision, x87 rules
#endif
} // namespace detail

TESSARIN_BACKEND_BEGIN

class Ext {
    using B = detail::ExtBackend;

public:
    TESSARIN_EXT_CONSTEXPR Ext() = default;
    // Widening a double is exact.
    TESSARIN_EXT_CONSTEXPR Ext(double d) : v_(B::FromDouble(d)) {} // NOLINT(google-explicit-constructor)

    static Ext FromInt(std::int64_t i) { return Ext(B::FromInt(i)); }
    static Ext FromUint(std::uint64_t u) { return Ext(B::FromUint(u)); }
    static Ext Infinity() { return Ext(B::Infinity()); }
    static Ext QuietNaN() { return Ext(B::QuietNaN()); }

    friend Ext operator+(Ext a, Ext b) { return Checked(a, b, B::Add(a.v_, b.v_)); }
    friend Ext operator-(Ext a, Ext b) { return Checked(a, b, B::Sub(a.v_, b.v_)); }
    friend Ext operator*(Ext a, Ext b) { return Checked(a, b, B::Mul(a.v_, b.v_)); }
    friend Ext operator/(Ext a, Ext b)
    {
        if (B::IsZero(b.v_) && !a.IsNan()) {
            if (B::IsZero(a.v_))
                throw EInvalidOp();
            if (!a.IsInf())
                throw EZeroDivide();
        }
        return Checked(a, b, B::Div(a.v_, b.v_));
    }
    Ext operator-() const { return Ext(B::Neg(v_)); }

    friend bool operator==(Ext a, Ext b) { return B::Equal(a.v_, b.v_); }
    friend bool operator<(Ext a, Ext b) { return B::Less(a.v_, b.v_); }
    friend bool operator>(Ext a, Ext b) { return B::Greater(a.v_, b.v_); }
    friend bool operator<=(Ext a, Ext b) { return B::LessEqual(a.v_, b.v_); }
    friend bool operator>=(Ext a, Ext b) { return B::GreaterEqual(a.v_, b.v_); }

    bool IsNan() const { return B::IsNan(v_); }
    bool IsInf() const { return B::IsInf(v_); }
    bool IsFinite() const { return B::IsFinite(v_); }
    bool IsNegative() const { return B::IsNegative(v_); }
    Ext Abs() const { return Ext(B::Abs(v_)); }

    // Stores the value as a double quantity: rounded to nearest; a finite
    // value that rounds to infinity is an overflow.
    double Store() const
    {
        const double d = B::ToDouble(v_);
        if (std::isinf(d) && IsFinite())
            throw EOverflow();
        return d;
    }

    // Rounds to a double toward zero instead of to nearest. Never overflows
    // a finite value.
    double ToDoubleTowardZero() const
    {
        double d = B::ToDouble(v_);
        if (IsFinite() && B::Greater(B::Abs(B::FromDouble(d)), B::Abs(v_)))
            d = std::nextafter(d, 0.0);
        return d;
    }

    // The value truncated toward zero as a signed 64-bit integer. NaN,
    // infinity and values outside the 64-bit range are invalid operations.
    std::int64_t TruncToInt64() const
    {
        if (!IsFinite())
            throw EInvalidOp();
        const B::Rep t = B::Trunc(v_);
        const B::Rep limit = B::FromDouble(9223372036854775808.0); // 2^63
        if (B::GreaterEqual(t, limit) || B::Less(t, B::Neg(limit)))
            throw EInvalidOp();
        return B::IntegralToInt64(t);
    }

    // The value rounded to the nearest integer, ties to even; only for
    // finite values from 0 to below 2^64.
    std::uint64_t RoundToUint64() const { return B::RoundToUint64(v_); }

    // The binary exponent e with |value| = f * 2^e, 0.5 <= f < 1, for a
    // finite non-zero value.
    int BinaryExponent() const { return B::BinaryExponent(v_); }

    // The smallest positive normal value of this type.
    static Ext MinNormal() { return Ext(B::MinNormal()); }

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
    explicit Ext(const B::Rep& v) : v_(v) {}

    // An operation whose operands were not NaN may not produce NaN (invalid
    // operation), and finite operands may not produce infinity (overflow).
    static Ext Checked(const Ext& a, const Ext& b, const B::Rep& r)
    {
        if (B::IsNan(r) && !a.IsNan() && !b.IsNan())
            throw EInvalidOp();
        if (B::IsInf(r) && a.IsFinite() && b.IsFinite())
            throw EOverflow();
        return Ext(r);
    }

    B::Rep v_ = B::FromDouble(0.0);
};

TESSARIN_BACKEND_END
} // namespace tessarin
