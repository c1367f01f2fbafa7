#pragma once
// The portable backend of Ext: a Boost.Multiprecision binary float with a
// 64-bit significand, made to give the x87 80-bit results bit for bit where
// long double is something else (a double under MSVC and on Apple silicon,
// a 113-bit type on 64-bit ARM Linux). Included only by extended.h.
//
// Boost 1.74's cpp_bin_float differs from the x87 format in three ways,
// which this backend makes up for:
//  - it has no denormals: below its smallest normal it flushes to zero.
//    Values are held with a far wider exponent instead, and a product or
//    quotient below 2^-16382 is rounded once more, from its exact value, to
//    the denormal grid of 2^-16445. Sums need no such step: a sum below
//    2^-16382 of two multiples of 2^-16445 is exact;
//  - a difference whose smaller operand lies exactly 65 binary places below
//    the larger rounds the wrong way when the larger one is odd. Operands
//    that far apart are settled here without Boost;
//  - results of 2^16384 and more become infinite here, as on the x87.
// Everything else (rounding of products and quotients, conversion to
// double with its denormals, signed zeros, infinities, NaN) matches the x87
// as it is; the differential test of both backends checks that.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace tessarin::detail {

struct PortableBackend {
    // The x87 extended format: the exponent of its largest finite values
    // (below 2^16384), of its smallest normal value and of its denormal
    // spacing.
    static constexpr int kMaxExponent = 16384;  // frexp exponent of the largest finite values
    static constexpr int kMinExponent = -16381; // frexp exponent of 2^-16382
    static constexpr int kDenormalSpacing = -16445;

    template <unsigned Bits>
    using Float = boost::multiprecision::number<
        boost::multiprecision::cpp_bin_float<Bits, boost::multiprecision::digit_base_2, void, std::int32_t,
                                             -4 * kMaxExponent, 4 * kMaxExponent>,
        boost::multiprecision::et_off>;
    // Products and quotients of two extended values never leave this range,
    // so Boost itself never flushes nor overflows.
    using Rep = Float<64>;
    static_assert(std::numeric_limits<Rep>::digits == 64, "the extended type has a 64-bit significand");
    static_assert(std::numeric_limits<Rep>::max_exponent > 2 * kMaxExponent + 64 &&
                      std::numeric_limits<Rep>::min_exponent < 2 * kDenormalSpacing - 64,
                  "Rep holds every product and quotient of two extended values");
    static_assert(std::numeric_limits<Rep>::has_infinity && std::numeric_limits<Rep>::has_quiet_NaN,
                  "Rep has infinities and NaN");

    static Rep FromDouble(double d) { return Rep(d); }
    static Rep FromInt(std::int64_t i) { return Rep(i); }
    static Rep FromUint(std::uint64_t u) { return Rep(u); }
    static Rep Infinity() { return std::numeric_limits<Rep>::infinity(); }
    static Rep QuietNaN() { return std::numeric_limits<Rep>::quiet_NaN(); }
    static Rep MinNormal() { return boost::multiprecision::ldexp(Rep(1), kMinExponent - 1); }

    static Rep Add(const Rep& a, const Rep& b) { return Sum(a, b, false); }
    static Rep Sub(const Rep& a, const Rep& b) { return Sum(a, b, true); }

    static Rep Mul(const Rep& a, const Rep& b)
    {
        const Rep r = a * b;
        if (IsTiny(r)) // exact in 128 bits
            return ToDenormalGrid(Float<128>(a) * Float<128>(b), 0);
        return WithinRange(r);
    }

    static Rep Div(const Rep& a, const Rep& b)
    {
        const Rep r = a / b;
        if (!IsTiny(r))
            return WithinRange(r);
        // The quotient to 128 bits decides the rounding, except when it lies
        // exactly halfway between two denormals: then the exact quotient
        // may lie a little to either side, which a product tells exactly.
        const Float<128> q = Float<128>(a) / Float<128>(b);
        const auto side = [&](const Float<128>& halfway) {
            using Exact = Float<192>; // 65 bits times 64 bits
            const Exact product = Exact(halfway) * Exact(boost::multiprecision::abs(b));
            const Exact dividend(boost::multiprecision::abs(a));
            return dividend > product ? 1 : (dividend < product ? -1 : 0);
        };
        return ToDenormalGrid(q, side);
    }

    static Rep Neg(const Rep& a) { return -a; }
    static Rep Abs(const Rep& a) { return boost::multiprecision::abs(a); }

    static bool IsNan(const Rep& a) { return boost::multiprecision::isnan(a); }
    static bool IsInf(const Rep& a) { return boost::multiprecision::isinf(a); }
    static bool IsFinite(const Rep& a) { return boost::multiprecision::isfinite(a); }
    static bool IsNegative(const Rep& a) { return boost::multiprecision::signbit(a) != 0; }
    static bool IsZero(const Rep& a) { return a.is_zero(); }

    // Any comparison with a NaN is false.
    static bool Equal(const Rep& a, const Rep& b) { return !Unordered(a, b) && a == b; }
    static bool Less(const Rep& a, const Rep& b) { return !Unordered(a, b) && a < b; }
    static bool Greater(const Rep& a, const Rep& b) { return !Unordered(a, b) && a > b; }
    static bool LessEqual(const Rep& a, const Rep& b) { return !Unordered(a, b) && a <= b; }
    static bool GreaterEqual(const Rep& a, const Rep& b) { return !Unordered(a, b) && a >= b; }

    // Rounded to nearest, ties to even, to a double or a double denormal;
    // infinite beyond the double range.
    static double ToDouble(const Rep& a) { return a.convert_to<double>(); }
    static Rep Trunc(const Rep& a) { return boost::multiprecision::trunc(a); }
    // For an integral value within the signed 64-bit range.
    static std::int64_t IntegralToInt64(const Rep& a) { return a.convert_to<std::int64_t>(); }

    // Nearest integer, ties to even, for a finite value from 0 to below 2^64.
    static std::uint64_t RoundToUint64(const Rep& a)
    {
        const Rep whole = boost::multiprecision::trunc(a);
        const Rep fraction = a - whole; // exact
        std::uint64_t n = whole.convert_to<std::uint64_t>();
        if (fraction > Rep(0.5) || (fraction == Rep(0.5) && (n & 1U) != 0))
            ++n;
        return n;
    }

    // e with |a| = f * 2^e, 0.5 <= f < 1; 0 for zero.
    static int BinaryExponent(const Rep& a)
    {
        if (a.is_zero() || !IsFinite(a))
            return 0;
        int e = 0;
        static_cast<void>(boost::multiprecision::frexp(a, &e));
        return e;
    }

private:
    static bool Unordered(const Rep& a, const Rep& b) { return IsNan(a) || IsNan(b); }

    // A finite non-zero value below the smallest normal extended value.
    static bool IsTiny(const Rep& r) { return IsFinite(r) && !r.is_zero() && BinaryExponent(r) < kMinExponent; }

    // A result rounded to 64 bits that is too large for the extended range
    // becomes infinite, as it does on the x87 with rounding to nearest.
    static Rep WithinRange(const Rep& r)
    {
        if (IsFinite(r) && BinaryExponent(r) > kMaxExponent)
            return IsNegative(r) ? -Infinity() : Infinity();
        return r;
    }

    // a + b, or a - b when subtract is set.
    static Rep Sum(const Rep& a, const Rep& b, bool subtract)
    {
        const int ea = BinaryExponent(a);
        const int eb = BinaryExponent(b);
        if (!IsFinite(a) || !IsFinite(b) || a.is_zero() || b.is_zero() || std::abs(ea - eb) < 65)
            return WithinRange(subtract ? a - b : a + b); // Boost forms the exact sum and rounds it once
        // The smaller operand lies wholly below the last place of the larger:
        // the result is the larger one, or, when the smaller one takes away
        // more than half the spacing just below a power of two, the value
        // next below it.
        const bool aLarger = ea > eb;
        const Rep& larger = aLarger ? a : b;
        const Rep& smaller = aLarger ? b : a;
        const bool largerNegative = aLarger ? IsNegative(a) : (IsNegative(b) != subtract);
        const bool smallerNegative = aLarger ? (IsNegative(b) != subtract) : IsNegative(a);
        const Rep result = (aLarger || !subtract) ? larger : -larger;
        const int gap = std::abs(ea - eb);
        if (largerNegative == smallerNegative || gap > 65 || !IsPowerOfTwo(larger) || IsPowerOfTwo(smaller))
            return result;
        const Rep step = boost::multiprecision::ldexp(Rep(1), std::max(ea, eb) - 65);
        return largerNegative ? result + step : result - step;
    }

    static bool IsPowerOfTwo(const Rep& r)
    {
        int e = 0;
        return boost::multiprecision::abs(boost::multiprecision::frexp(r, &e)) == Rep(0.5);
    }

    // Rounds a value below the normal range to the nearest multiple of
    // 2^-16445, ties to even. `value` is exact, or rounded to 128 bits with
    // `side` telling for a value exactly halfway whether the exact one lies
    // above (1), below (-1) or on it (0).
    template <class Value, class Side> static Rep ToDenormalGrid(const Value& value, Side side)
    {
        const bool negative = boost::multiprecision::signbit(value) != 0;
        const Value scaled = boost::multiprecision::ldexp(boost::multiprecision::abs(value), -kDenormalSpacing);
        const Value whole = boost::multiprecision::trunc(scaled); // below 2^63
        const Value fraction = scaled - whole;                    // exact
        auto n = whole.template convert_to<std::uint64_t>();
        if (fraction > Value(0.5)) {
            ++n;
        } else if (fraction == Value(0.5)) {
            int above = 0;
            if constexpr (!std::is_integral_v<Side>)
                above = side(boost::multiprecision::ldexp(whole + Value(0.5), kDenormalSpacing));
            if (above > 0 || (above == 0 && (n & 1U) != 0))
                ++n;
        }
        const Rep magnitude = boost::multiprecision::ldexp(Rep(n), kDenormalSpacing);
        return negative ? -magnitude : magnitude;
    }
};

} // namespace tessarin::detail
