/*
 * Generates the inputs of the backend comparison from one random source: doubles of many kinds,
 * decimal texts as a user might type them, exact decimal texts halfway between neighbouring
 * doubles, and whole sets of calculation inputs. Small helpers pick from fixed lists, make runs of
 * digits and make plausible field texts. FieldText mixes these with edge values and with
 * InputText, and AnyCalcInputs fills every field through FieldText or a short list of common
 * values. HalfwayText uses the Decimal class to write a binary fraction out exactly in base 10,
 * then cuts it to a random length.
 */
#include "case_source.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace tessarin::cases {

namespace {

template <std::size_t N> const char* Pick(Random& random, const std::array<const char*, N>& items)
{
    // The index comes from Below(N), so the access stays in range only while Below keeps its draws
    // under N.
    return items[random.Below(N)];
}

double ParseDouble(const std::string& text)
{
    double value = 0;
    // The result code is not checked: when the text does not parse, value keeps its 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Digits(Random& random, int count)
{
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + random.Below(10));
    return digits;
}

// An unsigned integer in decimal, as base-10^9 limbs, least significant
// first; enough for the exact expansion of any double.
class Decimal {
public:
    explicit Decimal(std::uint64_t value)
    {
        // The do-while leaves one limb even for zero, so Text always has a back() to read.
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    // Multiplies by factor^times; factor^13 must fit 32 bits (2 or 5).
    void MultiplyByPower(std::uint32_t factor, int times)
    {
        while (times > 0) {
            // 5^13 is 1220703125 and still fits 32 bits, while 5^14 does not. A limb below 10^9
            // times that multiplier, plus the carry, stays far below 2^64.
            const int step = times < 13 ? times : 13;
            std::uint64_t multiplier = 1;
            for (int i = 0; i < step; ++i)
                multiplier *= factor;
            std::uint64_t carry = 0;
            for (auto& limb : limbs_) {
                const std::uint64_t product = limb * multiplier + carry;
                limb = static_cast<std::uint32_t>(product % kBase);
                carry = product / kBase;
            }
            // The carry can reach about 1.2 × 10^9, so it may need two new limbs.
            while (carry != 0) {
                limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
                carry /= kBase;
            }
            times -= step;
        }
    }

    std::string Text() const
    {
        // The top limb is printed bare and every lower limb is padded to nine digits. For example,
        // limbs {5, 12} give "12" + "000000005".
        std::string text = std::to_string(limbs_.back());
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            const std::string part = std::to_string(*it);
            text += std::string(9 - part.size(), '0') + part;
        }
        return text;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;
};

std::string ExponentDigits(Random& random)
{
    // Draws 0 to 3 each take a special case, and draws 4 to 7 fall to the default small exponent.
    switch (random.Below(8)) {
    case 0:
        return std::to_string(random.Between(300, 330));
    case 1:
        return std::to_string(random.Between(4915, 4950));
    case 2:
        return Pick(random, std::array{"99999", "100000", "123456789012345678901", "0004932", "4933"});
    case 3:
        // No exponent digits at all, so the text ends in "e", "e+" or "e-".
        return "";
    default:
        return std::to_string(random.Below(40));
    }
}

std::string NumberText(Random& random)
{
    std::string text;
    const int leadingZeros = random.Chance(20) ? static_cast<int>(random.Below(5)) : 0;
    text += std::string(static_cast<std::size_t>(leadingZeros), '0');
    // The integer part may come out empty, which gives texts such as ",5" or "e7".
    text += Digits(random, static_cast<int>(random.Below(random.Chance(20) ? 26 : 8)));
    if (random.Chance(60)) {
        text += random.Chance(50) ? "," : ".";
        text += Digits(random, static_cast<int>(random.Below(random.Chance(20) ? 26 : 5)));
    }
    if (random.Chance(35)) {
        text += random.Chance(50) ? "e" : "E";
        if (random.Chance(50))
            text += random.Chance(50) ? "-" : "+";
        text += ExponentDigits(random);
    }
    return text;
}

double ShortDecimal(Random& random)
{
    const auto digits = random.Below(1'000'000);
    const auto places = random.Below(5);
    // Up to six digits over 10^0 to 10^4. For example, 123456 with 3 places gives the double
    // nearest 123.456.
    return static_cast<double>(digits) / std::pow(10.0, static_cast<double>(places));
}

std::string PlausibleText(Random& random, std::int64_t low, std::int64_t high)
{
    std::string text = std::to_string(random.Between(low, high));
    if (random.Chance(40)) {
        text += random.Chance(50) ? ',' : '.';
        text += Digits(random, static_cast<int>(random.Between(1, 3)));
    }
    return text;
}

// A decimal field: usually a plausible value, sometimes anything.
std::string FieldText(Random& random, std::int64_t low, std::int64_t high)
{
    // Out of 100 rolls, 95 give a plausible value, 3 give a fixed extreme and 2 give a free
    // InputText.
    const unsigned roll = static_cast<unsigned>(random.Below(100));
    if (roll < 95)
        return PlausibleText(random, low, high);
    if (roll < 98)
        return Pick(random, std::array{"", "0", "-5", "+INF", "-INF", "+NAN", "1e400", "-1e400", "2e4932", "1e-400",
                                       "1e300", "1e-300", "1e17", "abc", "0,0001", "1e15"});
    return InputText(random);
}

std::int32_t CountValue(Random& random)
{
    // Mostly small counts; otherwise any int32, negatives and both extremes included.
    if (random.Chance(90))
        return static_cast<std::int32_t>(random.Below(random.Chance(50) ? 3 : 30));
    return static_cast<std::int32_t>(
        random.Between(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

OpeningInputs AnyOpening(Random& random)
{
    OpeningInputs opening;
    opening.count = CountValue(random);
    opening.width = FieldText(random, 0, 5);
    opening.height = FieldText(random, 0, 5);
    opening.total = FieldText(random, 0, 60);
    opening.totalChecked = random.Chance(30);
    return opening;
}

// A 53-bit integer times 2^-1127 to 2^970: any magnitude of a double, from
// zero and the denormals to the top of the range.
double ScaledDouble(Random& random)
{
    // Shifting off 11 bits leaves at most 53, so the significand converts to double exactly.
    const auto significand = random.Next() >> 11U;
    const auto exponent = static_cast<int>(random.Between(-1127, 970));
    // The top, 2^53 × 2^970, stays below the largest double. Products too small even for a
    // denormal round to zero.
    return std::ldexp(static_cast<double>(significand), exponent);
}

} // namespace

double AnyDouble(Random& random)
{
    double value = 0;
    switch (random.Below(10)) {
    case 0:
        value = std::bit_cast<double>(random.Next());
        break;
    case 1: {
        const auto significand = random.Next() >> 11U;
        const auto places = static_cast<int>(random.Below(60));
        // The floor gives an integer, and the half added next makes k + 0.5. From 2^52 up, the
        // half is lost in rounding.
        value = std::floor(std::ldexp(static_cast<double>(significand), -places));
        value += random.Chance(70) ? 0.5 : 0.0;
        break;
    }
    case 2:
        // k/100 + 0.005 is stored as the nearest double, so the decimal tie sits just above or
        // below it.
        value = static_cast<double>(random.Below(100'000'000)) / 100 + 0.005;
        break;
    case 3:
        value = static_cast<double>(random.Below(100'000'000)) / 1000 + 0.0005;
        break;
    case 4:
        value = ParseDouble("1e" + std::to_string(random.Between(-330, 310)));
        if (random.Chance(50))
            value = std::nextafter(value, random.Chance(50) ? 0.0 : std::numeric_limits<double>::infinity());
        break;
    case 5:
        // Shifting off 12 bits leaves fewer than 53, so times 2^-1074 this is exactly a denormal
        // or zero.
        value = std::ldexp(static_cast<double>(random.Next() >> 12U), -1074);
        break;
    case 6:
        value = ShortDecimal(random);
        break;
    case 7:
        value = ScaledDouble(random);
        break;
    default:
        value = std::array{0.0,
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(),
                           0.49999999999999994,
                           9223372036854775808.0,
                           9223372036854774784.0,
                           92233720368547758.0,
                           9223372036854775.0,
                           1e15,
                           999999999999999.9,
                           0.0001,
                           0.00009999999999999999}[random.Below(15)];
        break;
    }
    // The sign is drawn last for every kind, so zero, infinity and NaN get signs too.
    return random.Chance(50) ? -value : value;
}

std::string HalfwayText(Random& random)
{
    // d = m * 2^e with m below 2^53; halfway up is (2m + 1) * 2^(e - 1).
    double d = 0;
    // Draws again until d is positive and the next double up is finite, so a halfway point between
    // two finite doubles exists.
    do
        d = std::abs(ScaledDouble(random));
    while (!(d > 0) || !std::isfinite(std::nextafter(d, std::numeric_limits<double>::infinity())));
    int e = 0;
    const double fraction = std::frexp(d, &e);
    int shift = e - 53;
    // frexp gives a fraction in [0.5, 1), and scaling it by 2^53 makes an integer m in [2^52,
    // 2^53) with d = m × 2^shift. For d = 1: e = 1, m = 2^52, shift = -52.
    auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    if (shift < -1074) { // a denormal: its spacing is 2^-1074
        // The bits dropped here are zero, because d is a multiple of 2^-1074.
        m >>= static_cast<unsigned>(-1074 - shift);
        shift = -1074;
    }
    // With m below 2^53, 2m + 1 still fits 64 bits.
    Decimal halfway(2 * m + 1);
    int decimalShift = 0; // value = digits × 10^-decimalShift
    if (shift - 1 >= 0) {
        halfway.MultiplyByPower(2, shift - 1);
    } else {
        // (2m + 1) / 2^k equals (2m + 1) × 5^k / 10^k, so multiplying by 5^k keeps the value an
        // exact integer of digits. For d = 1 this gives 1 + 2^-53.
        halfway.MultiplyByPower(5, 1 - shift);
        decimalShift = 1 - shift;
    }
    const std::string all = halfway.Text();
    const auto kept = static_cast<std::size_t>(random.Between(17, 40));
    // Cut, not rounded, to 17–40 significant digits.
    std::string digits = all.substr(0, kept);
    // The extra 1 is added only when nothing was cut, and it moves the text just past the tie.
    if (digits.size() == all.size() && random.Chance(50))
        digits += "1";
    // For example, all = "12345" with decimalShift 3 is 12.345, so the exponent is 1.
    const long exponent = static_cast<long>(all.size()) - 1 - decimalShift;
    std::string text(1, digits.front());
    if (digits.size() > 1) {
        text += random.Chance(50) ? ',' : '.';
        text.append(digits, 1);
    }
    text += 'e';
    text += std::to_string(exponent);
    return text;
}

std::string InputText(Random& random)
{
    std::string text;
    // White space, ASCII or a two-byte UTF-8 character, may come before the sign.
    if (random.Chance(15))
        text += Pick(random, std::array{" ", "\t", "\n", "  ", "\v\f\r", "\xC2\xA0"});
    if (random.Chance(40))
        text += random.Chance(50) ? "-" : "+";
    if (random.Chance(10))
        text += Pick(random, std::array{"INF", "NAN", "inf", "nan", "IN", "NA", "Infinity", "NANx", "INFINITY", "I"});
    else if (random.Chance(5))
        text += Pick(random, std::array{"0x1A", ".", ",", "e5", "E-3", "", "1 000", "1.234,5", "1,2,3"});
    else
        text += NumberText(random);
    // Trailing junk goes after a number or a word alike.
    if (random.Chance(15))
        text += Pick(random, std::array{"m", " ", ",5", ".3", "e", "x", "e+", "-"});
    return text;
}

CalcInputs AnyCalcInputs(Random& random)
{
    CalcInputs in;
    in.length = FieldText(random, 1, 30);
    in.width = FieldText(random, 1, 30);
    in.height = FieldText(random, 1, 6);
    in.totalArea = FieldText(random, 0, 500);
    in.envelopeTotalMode = random.Chance(25);
    in.gables = AnyOpening(random);
    in.windows = AnyOpening(random);
    in.doors = AnyOpening(random);
    // Mostly a common value from the list, sometimes any field text.
    in.wallThickness =
        random.Chance(80) ? Pick(random, std::array{"0,5", "1", "1,5", "2", "2,5", "3"}) : FieldText(random, 0, 4);
    in.jointThickness =
        random.Chance(80) ? Pick(random, std::array{"5", "8", "10", "12", "15", "20"}) : FieldText(random, 0, 30);
    in.blockLength = random.Chance(70) ? "500" : FieldText(random, 100, 700);
    in.blockWidth =
        random.Chance(60) ? Pick(random, std::array{"150", "200", "300", "400"}) : FieldText(random, 50, 500);
    in.blockHeight = random.Chance(70) ? "250" : FieldText(random, 100, 400);
    in.blockWeight =
        random.Chance(60) ? Pick(random, std::array{"11.5", "15", "22.5", "30"}) : FieldText(random, 1, 40);
    in.blockPrice = random.Chance(50) ? "0" : FieldText(random, 0, 300);
    // Mostly an index from 0 to 5, rarely one from -2 to 20, including values outside that range.
    in.meshIndex = static_cast<int>(random.Chance(98) ? random.Below(6) : random.Between(-2, 20));
    return in;
}

} // namespace tessarin::cases
