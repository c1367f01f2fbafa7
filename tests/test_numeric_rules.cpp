// Reading, rounding and printing numbers, and the checked extended
// arithmetic beneath them.

#include <QtTest>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <locale>
#include <string>

#include "canonical_text.h"
#include "count_text.h"
#include "exception.h"
#include "extended.h"
#include "format_number.h"
#include "parse_number.h"
#include "round_decimals.h"

using tessarin::Ext;

// The fault a test row expects from a call; Run maps each caught exception type to one of these,
// and None means the call must return normally.
enum class Fault { None, ZeroDivide, InvalidOp, Overflow };

// Registers Fault and Ext with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before either type can be a data column.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(tessarin::Ext)

namespace {

// Expected values for infinite results; they are compared through SameDouble, so the sign of the
// infinity counts.
constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN never equals itself, so rows that expect this value pass through SameDouble, which accepts
// any NaN.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The exact message each exception must carry. None maps to the empty string, which equals the
// message of the default Outcome that Run returns, so a clean run also passes FaultMismatch's
// message check.
const char* MessageOf(Fault fault)
{
    switch (fault) {
    case Fault::ZeroDivide:
        return "Floating point division by zero";
    case Fault::InvalidOp:
        return "Invalid floating point operation";
    case Fault::Overflow:
        return "Floating point overflow";
    case Fault::None:
        break;
    }
    return "";
}

// Used only to build the failure text in FaultMismatch; None reads as "no fault".
const char* NameOf(Fault fault)
{
    switch (fault) {
    case Fault::ZeroDivide:
        return "EZeroDivide";
    case Fault::InvalidOp:
        return "EInvalidOp";
    case Fault::Overflow:
        return "EOverflow";
    case Fault::None:
        break;
    }
    return "no fault";
}

// Default-constructed, it stands for a call that returned normally with no message.
struct Outcome {
    Fault fault = Fault::None;
    std::string message;
};

// Runs f and tells which fault, if any, it raised and with what message.
template <class F> Outcome Run(F&& f)
{
    // Only the three exception types below are caught; any other exception leaves Run and reaches
    // QtTest itself.
    try {
        f();
        return {};
    } catch (const tessarin::EZeroDivide& e) {
        return {Fault::ZeroDivide, e.message()};
    } catch (const tessarin::EInvalidOp& e) {
        return {Fault::InvalidOp, e.message()};
    } catch (const tessarin::EOverflow& e) {
        return {Fault::Overflow, e.message()};
    }
}

// Empty when the outcome is the expected fault with its exact message.
QByteArray FaultMismatch(const Outcome& outcome, Fault expected)
{
    // The kind of fault is checked before the message, so a wrong exception type is reported by
    // name rather than as a message mismatch.
    if (outcome.fault != expected)
        return QByteArray("expected ") + NameOf(expected) + ", got " + NameOf(outcome.fault);
    if (outcome.message != MessageOf(expected))
        return QByteArray("wrong message: ") + outcome.message.c_str();
    return {};
}

// Equal bit for bit, so that the sign of a zero counts; any NaN matches NaN.
bool SameDouble(double actual, double expected)
{
    // NaN is tested first because NaNs with different sign or payload bits differ bit for bit, yet
    // every NaN must match.
    if (std::isnan(expected))
        return std::isnan(actual);
    // A plain == would call 0.0 and -0.0 equal; their bit patterns differ in the sign bit, so rows
    // expecting -0 catch a +0 result.
    return std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected);
}

QByteArray DescribeDouble(double value)
{
    // Large enough for the longest %a form of a double, such as -0x1.fffffffffffffp+1023 at 24
    // characters.
    char hex[40];
    std::snprintf(hex, sizeof hex, "%a", value);
    // Seventeen significant digits tell any two doubles apart, and the hex form gives the exact
    // bits, so a failure shows which neighbouring double came out.
    return QByteArray::number(value, 'g', 17) + " (" + hex + ")";
}

// A value just above DBL_MAX that still rounds to it as a double.
Ext JustAboveDoubleMax() { return Ext(DBL_MAX) + Ext(DBL_MAX) * Ext(std::ldexp(1.0, -60)); }

// Commas as the decimal point in the C++ global locale.
struct CommaPoint : std::numpunct<char> {
    // The only facet override, so under this locale only the decimal point changes, from '.' to
    // ','.
    char do_decimal_point() const override { return ','; }
};

} // namespace

// Each *_data slot fills a table, and QtTest runs the slot of the same name once per row, reading
// the columns back with QFETCH.
class TestNumericRules : public QObject {
    Q_OBJECT

private slots:
    void checkedArithmetic_data();
    void checkedArithmetic();
    void storeAsDouble_data();
    void storeAsDouble();
    void powersOfTen();

    void parseNumber_data();
    void parseNumber();

    void countText_data();
    void countText();

    void roundDecimals_data();
    void roundDecimals();

    void formatNumber_data();
    void formatNumber();
    void formatIgnoresGlobalLocale();
};

// Rows name the operands, the operator, the fault expected, and for clean results the exact bits,
// as written by tessarin::cases::ExtBits.
void TestNumericRules::checkedArithmetic_data()
{
    QTest::addColumn<Ext>("a");
    QTest::addColumn<char>("op");
    QTest::addColumn<Ext>("b");
    QTest::addColumn<Fault>("fault");
    // Every bit of the result: sign, 64-bit significand, binary exponent
    // ("+8000000000000000p1" is 1), written out rather than worked out.
    QTest::addColumn<QString>("expected");

    // Infinity and NaN as operands, which must either propagate without a fault or raise
    // EInvalidOp.
    const Ext inf = Ext::Infinity();
    const Ext nan = Ext::QuietNaN();
    // Rows that expect a fault carry this empty string, because checkedArithmetic compares bits
    // only when no fault is expected.
    const QString none;

    QTest::newRow("1/0 -> division by zero") << Ext(1.0) << '/' << Ext(0.0) << Fault::ZeroDivide << none;
    // A negative dividend over a negative zero is still a division by zero; the signs do not turn
    // it into a clean infinity.
    QTest::newRow("-1/-0 -> division by zero") << Ext(-1.0) << '/' << Ext(-0.0) << Fault::ZeroDivide << none;
    QTest::newRow("0/0 -> invalid") << Ext(0.0) << '/' << Ext(0.0) << Fault::InvalidOp << none;
    QTest::newRow("inf-inf -> invalid") << inf << '-' << inf << Fault::InvalidOp << none;
    QTest::newRow("inf+-inf -> invalid") << inf << '+' << -inf << Fault::InvalidOp << none;
    QTest::newRow("0*inf -> invalid") << Ext(0.0) << '*' << inf << Fault::InvalidOp << none;
    QTest::newRow("inf/inf -> invalid") << inf << '/' << inf << Fault::InvalidOp << none;
    // DBL_MAX is 53 ones times 2^971; doubled, the same 53 ones one binary
    // place higher, beyond any double.
    QTest::newRow("DBL_MAX*2 -> no fault, fits extended")
        << Ext(DBL_MAX) << '*' << Ext(2.0) << Fault::None << QStringLiteral("+fffffffffffff800p1025");
    QTest::newRow("1e4000*1e1000 -> overflow")
        << Ext::PowerOfTen(4000) << '*' << Ext::PowerOfTen(1000) << Fault::Overflow << none;
    QTest::newRow("1e4900/1e-100 -> overflow")
        << Ext::PowerOfTen(4900) << '/' << Ext(1e-100) << Fault::Overflow << none;
    // A quiet NaN operand gives NaN without a fault, even where the same operation on numbers
    // would fault, as in the next two rows.
    QTest::newRow("NaN+1 -> NaN, no fault") << nan << '+' << Ext(1.0) << Fault::None << QStringLiteral("nan");
    QTest::newRow("NaN/0 -> NaN, no fault") << nan << '/' << Ext(0.0) << Fault::None << QStringLiteral("nan");
    QTest::newRow("NaN*inf -> NaN, no fault") << nan << '*' << inf << Fault::None << QStringLiteral("nan");
    // Unlike 1/0, an infinite dividend over zero is not a division-by-zero fault; the result is
    // simply +inf.
    QTest::newRow("inf/0 -> inf, no fault") << inf << '/' << Ext(0.0) << Fault::None << QStringLiteral("+inf");
    QTest::newRow("inf+1 -> inf, no fault") << inf << '+' << Ext(1.0) << Fault::None << QStringLiteral("+inf");
    QTest::newRow("1/inf -> 0, no fault") << Ext(1.0) << '/' << inf << Fault::None << QStringLiteral("+0");
    // The smallest normal is 2^-16382; half of it is the largest power of two
    // among the denormals.
    QTest::newRow("min normal/2 -> denormal, no fault")
        << Ext::MinNormal() << '/' << Ext(2.0) << Fault::None << QStringLiteral("+8000000000000000p-16382");
    // The square is 2^-32764, far below the smallest extended denormal, which is 2^-16382 times
    // 2^-63, so it flushes to zero and underflow raises no fault.
    QTest::newRow("min normal squared -> underflows to 0, no fault")
        << Ext::MinNormal() << '*' << Ext::MinNormal() << Fault::None << QStringLiteral("+0");
    // The zero keeps the sign of the product, so a negative operand gives -0.
    QTest::newRow("-min normal*min normal -> -0, no fault")
        << -Ext::MinNormal() << '*' << Ext::MinNormal() << Fault::None << QStringLiteral("-0");
    // 1 + 2^-63 needs all 64 bits of the significand; a double would lose it.
    QTest::newRow("1+2^-63 keeps the extended bit")
        << Ext(1.0) << '+' << Ext(std::ldexp(1.0, -63)) << Fault::None << QStringLiteral("+8000000000000001p1");
}

// Each row's operation runs inside Run, so a fault becomes an Outcome to compare rather than an
// exception that would end the test.
void TestNumericRules::checkedArithmetic()
{
    QFETCH(Ext, a);
    QFETCH(char, op);
    QFETCH(Ext, b);
    QFETCH(Fault, fault);
    QFETCH(QString, expected);

    // Declared outside the lambda and captured by reference, so the value survives Run; when a
    // fault is expected it stays default-constructed and is never read.
    Ext result;
    const Outcome outcome = Run([&] {
        switch (op) {
        case '+':
            result = a + b;
            break;
        case '-':
            result = a - b;
            break;
        case '*':
            result = a * b;
            break;
        // Any op character other than '+', '-' and '*' divides; the rows use only '/' for this
        // case.
        default:
            result = a / b;
            break;
        }
    });
    const QByteArray mismatch = FaultMismatch(outcome, fault);
    QVERIFY2(mismatch.isEmpty(), mismatch.constData());
    // The bits are compared only for rows that expect no fault.
    if (fault == Fault::None)
        QCOMPARE(QString::fromStdString(tessarin::cases::ExtBits(result)), expected);
}

// The values are computed here, outside Run, so they must not fault themselves: DBL_MAX*2 fits in
// extended, as checkedArithmetic shows, and the overflow comes only from Store.
void TestNumericRules::storeAsDouble_data()
{
    QTest::addColumn<Ext>("value");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<double>("expected");

    QTest::newRow("DBL_MAX*2 -> overflow") << Ext(DBL_MAX) * Ext(2.0) << Fault::Overflow << 0.0;
    QTest::newRow("-DBL_MAX*2 -> overflow") << Ext(-DBL_MAX) * Ext(2.0) << Fault::Overflow << 0.0;
    // The excess over DBL_MAX is DBL_MAX times 2^-60, about 2^964, well under half of the 2^971
    // gap between DBL_MAX and the next binary step, so Store rounds down to DBL_MAX instead of
    // overflowing.
    QTest::newRow("just above DBL_MAX -> rounds to DBL_MAX") << JustAboveDoubleMax() << Fault::None << DBL_MAX;
    QTest::newRow("inf -> inf, no fault") << Ext::Infinity() << Fault::None << kInf;
    QTest::newRow("NaN -> NaN, no fault") << Ext::QuietNaN() << Fault::None << kNaN;
    // 10^-4000 is far below the smallest double denormal, so Store gives zero without an underflow
    // fault.
    QTest::newRow("1e-4000 -> 0, no fault") << Ext(1.0) / Ext::PowerOfTen(4000) << Fault::None << 0.0;
    // The sign survives the flush to zero, which SameDouble checks bit for bit.
    QTest::newRow("-1e-4000 -> -0, no fault") << Ext(-1.0) / Ext::PowerOfTen(4000) << Fault::None << -0.0;
    // The extended quotient rounds to the same nearest double that plain double division gives.
    QTest::newRow("1/3 -> rounded to nearest") << Ext(1.0) / Ext(3.0) << Fault::None << 1.0 / 3.0;
}

void TestNumericRules::storeAsDouble()
{
    QFETCH(Ext, value);
    QFETCH(Fault, fault);
    QFETCH(double, expected);

    // Initialised because a faulting Store leaves it unassigned; it is read only when no fault is
    // expected.
    double stored = 0;
    const QByteArray mismatch = FaultMismatch(Run([&] { stored = value.Store(); }), fault);
    QVERIFY2(mismatch.isEmpty(), mismatch.constData());
    if (fault == Fault::None)
        QVERIFY2(SameDouble(stored, expected), DescribeDouble(stored).constData());
}

// 10^n is 2^n times 5^n, and 5^27, about 7.45e18, still fits in a 64-bit significand while 5^28,
// about 3.7e19, does not; so 10^27 is the last exact power.
void TestNumericRules::powersOfTen()
{
    // Up to 10^27 the powers are exact, so they agree with exact integers.
    QVERIFY(Ext::PowerOfTen(0) == Ext(1.0));
    // 10^19 is below 2^64, about 1.8e19, so FromUint holds it exactly.
    QVERIFY(Ext::PowerOfTen(19) == Ext::FromUint(10'000'000'000'000'000'000U));
    // Both factors are exact, and so is their product, so PowerOfTen(27) must match it bit for
    // bit.
    QVERIFY(Ext::PowerOfTen(27) == Ext::FromUint(1'000'000'000U) * Ext::FromUint(1'000'000'000'000'000'000U));
    // 10^27 divided by 10^8 is exactly 10^19, so an inexact table entry for either power would
    // show up here.
    QVERIFY(Ext::PowerOfTen(27) / Ext::PowerOfTen(8) == Ext::FromUint(10'000'000'000'000'000'000U));

    // 10^4932 is the largest power of ten within the extended range.
    QVERIFY(Ext::PowerOfTen(4932).IsFinite());
    // The lambda discards its value; only the fault raised by building 10^4933 matters.
    const QByteArray mismatch = FaultMismatch(Run([] { Ext::PowerOfTen(4933); }), Fault::Overflow);
    QVERIFY2(mismatch.isEmpty(), mismatch.constData());
}

void TestNumericRules::parseNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<double>("expected");

    // Covers clean rows only; the three overflow rows below call newRow directly with
    // Fault::Overflow.
    auto row = [](const char* name, const QByteArray& text, double expected) {
        QTest::newRow(name) << text << Fault::None << expected;
    };

    // Decimal point, separators and what ends a number.
    row("1,5 -> 1.5", "1,5", 1.5);
    // Both ',' and '.' act as the decimal point.
    row("1.5 -> 1.5", "1.5", 1.5);
    row("12,50 -> 12.5", "12,50", 12.5);
    // Whichever character comes first serves as the point, and a second point of either kind ends
    // the number.
    row("1,2,3 -> 1.2 (second point ends)", "1,2,3", 1.2);
    row("1.234,5 -> 1.234", "1.234,5", 1.234);
    // A space ends the number rather than grouping digits; trailing text of any kind is ignored.
    row("1 000 -> 1", "1 000", 1.0);
    row(",5 -> 0.5", ",5", 0.5);
    row("-,5 -> -0.5", "-,5", -0.5);
    row("5, -> 5", "5,", 5.0);
    row("2m -> 2", "2m", 2.0);
    row("007 -> 7", "007", 7.0);
    row("+5 -> 5", "+5", 5.0);

    // White space.
    row("leading space 3 -> 3", " 3", 3.0);
    row("3 trailing space -> 3", "3 ", 3.0);
    // These five control characters and the plain space are skipped before the number.
    row("tab, LF, VT, FF, CR before 7 -> 7", "\t\n\v\f\r7", 7.0);
    // The UTF-8 no-break space is not skipped, so the text holds no number and reads as +0.
    row("no-break space before 3 -> 0",
        "\xC2\xA0"
        "3",
        0.0);

    // Text without a number: +0.
    row("empty -> 0", "", 0.0);
    row("only spaces -> 0", "   ", 0.0);
    row("abc -> 0", "abc", 0.0);
    row("e5 -> 0", "e5", 0.0);
    row("lone point -> 0", ".", 0.0);
    // A sign without digits gives +0; only "-0" and the like, with a digit, give -0.
    row("lone minus -> +0", "-", 0.0);
    row("lone plus -> 0", "+", 0.0);
    row("minus point -> +0", "-.", 0.0);
    row("0x1A -> 0", "0x1A", 0.0);

    // Exponents.
    row("1e3 -> 1000", "1e3", 1000.0);
    // The exponent applies after the decimal point, so 1.5 times 10^3 is 1500.
    row("1,5e3 -> 1500", "1,5e3", 1500.0);
    row("1E-2 -> 0.01", "1E-2", 0.01);
    // An exponent marker without digits after it is ignored, leaving the mantissa as read.
    row("1e -> 1", "1e", 1.0);
    row("1e+ -> 1", "1e+", 1.0);
    row("1e-x -> 1", "1e-x", 1.0);

    // Signed zero.
    row("-0 -> -0", "-0", -0.0);
    row("-0,000 -> -0", "-0,000", -0.0);
    // A zero mantissa stays zero whatever the exponent, and keeps its sign.
    row("-0e99999 -> -0", "-0e99999", -0.0);

    // The words: only upper case and only after a sign.
    row("INF -> 0", "INF", 0.0);
    // Lower-case words are not recognised, even after a sign.
    row("+inf -> 0", "+inf", 0.0);
    row("+INF -> inf", "+INF", kInf);
    row("-INF -> -inf", "-INF", -kInf);
    row("space +INFINITY -> inf", " +INFINITY", kInf);
    // The word must follow the sign directly.
    row("+ INF -> 0", "+ INF", 0.0);
    // Only the whole word counts; a prefix of it reads as no number.
    row("+IN -> 0", "+IN", 0.0);
    row("+NAN -> NaN", "+NAN", kNaN);
    // NaN loses the sign; SameDouble accepts any NaN.
    row("-NAN -> NaN", "-NAN", kNaN);
    row("NAN -> 0", "NAN", 0.0);
    row("-nan -> 0", "-nan", 0.0);
    row("-NA -> 0", "-NA", 0.0);

    // Range of a double.
    row("1e400 -> inf", "1e400", kInf);
    row("-1e400 -> -inf", "-1e400", -kInf);
    row("1e-400 -> 0", "1e-400", 0.0);
    row("-1e-400 -> -0", "-1e-400", -0.0);
    row("5e-324 -> smallest denormal", "5e-324", std::numeric_limits<double>::denorm_min());
    // The smallest denormal is about 4.94e-324, so 3e-324 lies above the halfway point of about
    // 2.47e-324, and rounding would give the denormal; the reader cuts toward zero instead.
    row("3e-324 -> 0 (below the smallest denormal, not rounded up)", "3e-324", 0.0);
    row("-3e-324 -> -0", "-3e-324", -0.0);
    // Cutting toward zero keeps this text at DBL_MAX, where rounding to nearest would reach
    // infinity.
    row("1.7976931348623159e308 -> DBL_MAX (cut, not inf)", "1.7976931348623159e308", DBL_MAX);
    row("-1.7976931348623159e308 -> -DBL_MAX", "-1.7976931348623159e308", -DBL_MAX);
    // Cut toward zero, so one step below the double nearest to 1e308.
    row("1e308 -> the double below the nearest one (cut toward zero)", "1e308", std::nextafter(1e308, 0.0));
    row("1.8e308 -> inf", "1.8e308", kInf);

    // Range of the extended type.
    row("1e4932 -> inf (finite in extended)", "1e4932", kInf);
    row("1e4933 -> inf", "1e4933", kInf);
    // The written exponent 4933 alone gives inf, although 0.1 times 10^4933 is 10^4932, which is
    // finite in extended.
    row("0,1e4933 -> inf at once, no fault", "0,1e4933", kInf);
    row("-1e4933 -> -inf", "-1e4933", -kInf);
    row("1e-4933 -> 0", "1e-4933", 0.0);
    row("-1e-4933 -> -0", "-1e-4933", -0.0);
    row("1e99999999999999999999999 -> inf", "1e99999999999999999999999", kInf);
    // Only 19 digits are kept, so the 12 dropped digits raise the power to 10^4942, past the
    // limit, and the result is inf without a fault.
    row("1 and 30 zeros e4930 -> inf (power beyond 10^4932)", "1000000000000000000000000000000e4930", kInf);
    row("0,(30 zeros)1e-4930 -> 0 (power beyond 10^-4932)", "0,0000000000000000000000000000001e-4930", 0.0);
    // The power 10^4932 is still in range, but 2 times it overflows the extended type, and that
    // raises EOverflow rather than giving inf.
    QTest::newRow("2e4932 -> overflow") << QByteArray("2e4932") << Fault::Overflow << 0.0;
    QTest::newRow("10e4932 -> overflow") << QByteArray("10e4932") << Fault::Overflow << 0.0;
    QTest::newRow("-2e4932 -> overflow") << QByteArray("-2e4932") << Fault::Overflow << 0.0;

    // Only 19 digits count; the rest are dropped, not rounded. A correctly
    // rounding reader gives 1 + 2^-52 for this text, just above the halfway
    // point between 1 and 1 + 2^-52.
    row("digits past the 19th dropped: 1.00000000000000011102230246251565404236316680908203125001 -> 1",
        "1.00000000000000011102230246251565404236316680908203125001", 1.0);
    // The 19 kept digits give 1 + 1.12e-16, past the halfway point 2^-53, which is about
    // 1.1102e-16, so the result rounds up; the long text above cuts to 1 + 1.11e-16, below that
    // point, and reads as 1.
    row("19th digit counts: 1.000000000000000112 -> 1 + 2^-52", "1.000000000000000112", 0x1.0000000000001p+0);
    // Just above the halfway point 1 + 23 * 2^-53: correct rounding gives
    // 1 + 12 * 2^-52, and so would rounding the 19th digit up.
    row("20th digit dropped, not rounded: 1.00000000000000255352 -> 1 + 11 * 2^-52", "1.00000000000000255352",
        0x1.000000000000bp+0);
    // The first 19 digits fill the integer part, so the whole fraction is dropped.
    row("25 digits with point: 1234567890123456789,987654 -> 1234567890123456789", "1234567890123456789,987654",
        1234567890123456789.0);
    // The 19 kept nines times 10^3 are within 1000 of 1e22, while doubles near 1e22 lie about 2^21
    // apart, so the nearest double is 1e22.
    row("22 digits: 9999999999999999999999 -> 1e22", "9999999999999999999999", 1e22);
    // Zeros after the point before the first nonzero digit do not count toward the 19.
    row("leading fraction zeros: 0,000000000000000000001 -> 1e-21", "0,000000000000000000001", 1e-21);
}

void TestNumericRules::parseNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(Fault, fault);
    QFETCH(double, expected);

    double value = 0;
    const QByteArray mismatch = FaultMismatch(
        Run([&] { value = tessarin::ParseNumber(std::string_view(text.constData(), text.size())); }), fault);
    QVERIFY2(mismatch.isEmpty(), mismatch.constData());
    if (fault == Fault::None)
        QVERIFY2(SameDouble(value, expected),
                 ("got " + DescribeDouble(value) + ", expected " + DescribeDouble(expected)).constData());
}

void TestNumericRules::countText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    auto valid = [](const char* name, const char* text, int value) {
        QTest::newRow(name) << QByteArray(text) << true << value;
    };
    // Invalid rows carry 0, which countText never reads.
    auto invalid = [](const char* name, const char* text) { QTest::newRow(name) << QByteArray(text) << false << 0; };

    valid("12 -> 12", "12", 12);
    valid("space 12 -> 12", " 12", 12);
    // Spaces may lead, and the sign comes right after them.
    valid("three spaces -5 -> -5", "   -5", -5);
    valid("+3 -> 3", "+3", 3);
    valid("-3 -> -3 (not clamped)", "-3", -3);
    valid("10000 -> 10000 (not clamped)", "10000", 10000);
    valid("0 -> 0", "0", 0);
    valid("00012 -> 12", "00012", 12);
    valid("2147483647 -> max", "2147483647", 2147483647);
    valid("-2147483648 -> min", "-2147483648", -2147483647 - 1);
    // '$', 'x', 'X', '0x' and '0X' start a hexadecimal count, and its digits may be upper or lower
    // case.
    valid("$A -> 10", "$A", 10);
    valid("x10 -> 16", "x10", 16);
    valid("0x1F -> 31", "0x1F", 31);
    valid("X1f -> 31", "X1f", 31);
    valid("0Xff -> 255", "0Xff", 255);
    valid("-$1 -> -1", "-$1", -1);
    // Hexadecimal takes up to eight digits as a 32-bit pattern, so FFFFFFFF reads as -1 rather
    // than as out of range.
    valid("$FFFFFFFF -> -1 (two's complement)", "$FFFFFFFF", -1);
    valid("$80000000 -> min", "$80000000", -2147483647 - 1);
    // Negating the minimum wraps back to the minimum; likewise -$FFFFFFFF is minus -1, which is 1.
    valid("-$80000000 -> min (wraps)", "-$80000000", -2147483647 - 1);
    valid("-$FFFFFFFF -> 1", "-$FFFFFFFF", 1);
    valid("$00000001 -> 1 (eight digits)", "$00000001", 1);

    // Nothing may follow the digits, not even a space.
    invalid("12 then space -> invalid", "12 ");
    invalid("1,5 -> invalid", "1,5");
    invalid("1.5 -> invalid", "1.5");
    invalid("empty -> invalid", "");
    invalid("only spaces -> invalid", "   ");
    // Decimal text outside the int32 range is rejected rather than wrapped, unlike hexadecimal.
    invalid("2147483648 -> invalid", "2147483648");
    invalid("-2147483649 -> invalid", "-2147483649");
    invalid("99999999999999999999 -> invalid", "99999999999999999999");
    invalid("lone minus -> invalid", "-");
    invalid("lone plus -> invalid", "+");
    invalid("minus space 5 -> invalid", "- 5");
    // Only the plain space may lead, unlike ParseNumber, which also skips tab, LF, VT, FF and CR.
    invalid("tab 12 -> invalid (only spaces lead)", "\t12");
    invalid("12a -> invalid", "12a");
    invalid("1e3 -> invalid", "1e3");
    invalid("$ -> invalid", "$");
    invalid("0x -> invalid", "0x");
    invalid("$G -> invalid", "$G");
    // The sign must come before the prefix.
    invalid("$-1 -> invalid", "$-1");
    // A ninth hexadecimal digit is rejected even though 123456789 would still fit.
    invalid("$123456789 -> invalid (nine digits)", "$123456789");
    // Only a single leading 0 may form the 0x prefix.
    invalid("00x1 -> invalid", "00x1");
    invalid("0x1F then space -> invalid", "0x1F ");
}

void TestNumericRules::countText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(int, value);

    // An empty optional means the text is rejected; the value is compared only for valid rows.
    const std::optional<std::int32_t> read = tessarin::ReadCountText(std::string_view(text.constData(), text.size()));
    QCOMPARE(read.has_value(), valid);
    if (valid)
        QCOMPARE(*read, value);
}

void TestNumericRules::roundDecimals_data()
{
    // d is minus the number of decimals kept, so -2 rounds to hundredths and 0 to a whole number;
    // each result is checked through FormatNumber.
    QTest::addColumn<Ext>("x");
    QTest::addColumn<int>("d");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("expected");

    auto row = [](const char* name, Ext x, int d, const char* expected) {
        QTest::newRow(name) << x << d << Fault::None << QString::fromLatin1(expected);
    };
    auto fault = [](const char* name, Ext x, int d) { QTest::newRow(name) << x << d << Fault::InvalidOp << QString(); };

    // Halves away from zero.
    row("2.5, 0 -> 3", 2.5, 0, "3");
    row("-2.5, 0 -> -3", -2.5, 0, "-3");
    row("3.49, 0 -> 3", 3.49, 0, "3");
    // 0.125 is exact in binary, so it is a true half and rounds away from zero to 0.13.
    row("0.125, -2 -> 0.13", 0.125, -2, "0.13");
    row("-0.125, -2 -> -0.13", -0.125, -2, "-0.13");
    row("0.0005, -3 -> 0.001", 0.0005, -3, "0.001");
    row("2.3456, -3 -> 2.346", 2.3456, -3, "2.346");
    row("12.3, -2 -> 12.3", 12.3, -2, "12.3");
    row("100/3, -2 -> 33.33", Ext(100.0) / Ext(3.0), -2, "33.33");
    row("62.125, -2 -> 62.13", 62.125, -2, "62.13");

    // The half is judged on the stored double, in extended precision.
    row("0.49999999999999994, 0 -> 0", 0.49999999999999994, 0, "0");
    // The double nearest 1.005 lies just below it, so the extended product with 100 falls under
    // the half and rounds down.
    row("1.005, -2 -> 1", 1.005, -2, "1");
    row("0.285, -2 -> 0.28", 0.285, -2, "0.28");
    row("1.015, -2 -> 1.01", 1.015, -2, "1.01");
    // Here the nearest double lies just above 12.345, so it rounds up.
    row("12.345, -2 -> 12.35", 12.345, -2, "12.35");

    // Zero results are +0.
    row("-0.004, -2 -> 0", -0.004, -2, "0");
    // Rounding -0.4 to 0 must not leave -0.
    row("-0.4, 0 -> 0", -0.4, 0, "0");
    row("-0, 0 -> 0", -0.0, 0, "0");
    row("-0, -3 -> 0", -0.0, -3, "0");

    // Near the 64-bit limit; a t of 16 digits is cut to 15 when printed.
    row("9.2e18, 0 -> 9.2E18", 9.2e18, 0, "9.2E18");
    // The scaled value x times 10^-d must stay below 2^63, about 9.22e18: 9.2e16 times 100 is
    // 9.2e18, still in range.
    row("9.2e16, -2 -> 9.2E16", 9.2e16, -2, "9.2E16");
    row("-9.2e15, -3 -> -9.2E15", -9.2e15, -3, "-9.2E15");
    // Rounded to 12345678901234.57, the value has 16 significant digits, and FormatNumber prints
    // 15.
    row("12345678901234.567, -2 -> 12345678901234.6", 12345678901234.567, -2, "12345678901234.6");

    // 1e17 times 100 is 1e19, past 2^63, so RoundDecimals raises EInvalidOp.
    fault("1e17, -2 -> invalid", 1e17, -2);
    fault("9.3e18, 0 -> invalid", 9.3e18, 0);
    fault("-9.3e16, -2 -> invalid", -9.3e16, -2);
    fault("9.3e15, -3 -> invalid", 9.3e15, -3);
    // NaN and infinities also raise EInvalidOp rather than passing through.
    fault("NaN, 0 -> invalid", Ext::QuietNaN(), 0);
    fault("NaN, -2 -> invalid", Ext::QuietNaN(), -2);
    fault("inf, -2 -> invalid", Ext::Infinity(), -2);
    fault("-inf, 0 -> invalid", -Ext::Infinity(), 0);
}

void TestNumericRules::roundDecimals()
{
    QFETCH(Ext, x);
    QFETCH(int, d);
    QFETCH(Fault, fault);
    QFETCH(QString, expected);

    Ext rounded;
    // RoundDecimals takes an int8_t, while the column is an int, so it is narrowed here; every
    // row's d fits.
    const Outcome outcome = Run([&] { rounded = tessarin::RoundDecimals(x, static_cast<std::int8_t>(d)); });
    const QByteArray mismatch = FaultMismatch(outcome, fault);
    QVERIFY2(mismatch.isEmpty(), mismatch.constData());
    if (fault != Fault::None)
        return;
    QCOMPARE(QString::fromStdString(tessarin::FormatNumber(rounded)), expected);
    // Ext's == treats -0 as equal to +0, so the sign is checked separately with IsNegative.
    if (rounded == Ext(0.0))
        QVERIFY2(!rounded.IsNegative(), "a zero result must be +0");
}

void TestNumericRules::formatNumber_data()
{
    QTest::addColumn<Ext>("x");
    QTest::addColumn<QString>("expected");

    auto row = [](const char* name, Ext x, const char* expected) {
        QTest::newRow(name) << x << QString::fromLatin1(expected);
    };

    // Printing keeps at most 15 significant digits, drops trailing zeros, and writes NaN and
    // infinities as words.
    row("0 -> 0", 0.0, "0");
    // The sign of a zero is not printed.
    row("-0 -> 0", -0.0, "0");
    row("12 -> 12", 12.0, "12");
    row("1200 -> 1200", 1200.0, "1200");
    row("12.5 -> 12.5", 12.5, "12.5");
    row("-3.25 -> -3.25", -3.25, "-3.25");
    // The double sum is 0.30000000000000004, which rounds to 0.3 at 15 digits.
    row("0.1+0.2 -> 0.3", 0.1 + 0.2, "0.3");
    row("extended 0.1+0.2 -> 0.3", Ext(0.1) + Ext(0.2), "0.3");
    row("2/3 -> 0.666666666666667", Ext(2.0) / Ext(3.0), "0.666666666666667");
    row("-2/3 -> -0.666666666666667", Ext(-2.0) / Ext(3.0), "-0.666666666666667");

    // Where fixed notation ends.
    row("0.001 -> 0.001", 0.001, "0.001");
    row("0.0001 -> 0.0001", 0.0001, "0.0001");
    // Below 0.0001 the number switches to E notation, with no leading zeros or plus sign in the
    // exponent.
    row("0.00009 -> 9E-5", 0.00009, "9E-5");
    // The notation is chosen after rounding to 15 digits: the value rounds to 0.0001, which still
    // prints in fixed notation.
    row("0.000099999999999999995 -> 0.0001 (rounds into fixed)", 0.000099999999999999995, "0.0001");
    row("1.5e-7 -> 1.5E-7", 1.5e-7, "1.5E-7");
    row("-1.5e-7 -> -1.5E-7", -1.5e-7, "-1.5E-7");
    row("123456789012345 -> 123456789012345", 123456789012345.0, "123456789012345");
    // 1e15 has 16 integer digits, too many for 15-digit fixed notation, so it switches to E
    // notation.
    row("1e15 -> 1E15", 1e15, "1E15");
    row("1.234567890123456e15 -> 1.23456789012346E15", 1.234567890123456e15, "1.23456789012346E15");
    // Rounding carries the 15 nines up to 1e15, which then prints in E notation.
    row("999999999999999.5 -> 1E15 (16th digit 5 rounds up)", 999999999999999.5, "1E15");
    row("999999999999999.4 -> 999999999999999", 999999999999999.4, "999999999999999");
    // The 16th digit, 9, rounds the 15th up from 4 to 5.
    row("0.1234567890123449 -> 0.123456789012345", 0.1234567890123449, "0.123456789012345");
    // The double is 781.54136245978349961...: taken to 18 digits it ends in
    // ...783500, whose 16th digit then rounds up.
    row("781.5413624597835 -> 781.541362459784 (18 digits, then 15)", 781.5413624597835, "781.541362459784");
    row("1e100 -> 1E100", 1e100, "1E100");
    row("-1e100 -> -1E100", -1e100, "-1E100");
    row("1e-100 -> 1E-100", 1e-100, "1E-100");

    // Far ends of the ranges.
    row("DBL_MAX -> 1.79769313486232E308", DBL_MAX, "1.79769313486232E308");
    // E notation holds for exponents of three digits too, down to the smallest double denormal.
    row("smallest denormal double -> 4.94065645841247E-324", std::numeric_limits<double>::denorm_min(),
        "4.94065645841247E-324");
    // Extended values outside the double range print in full with their own exponent.
    row("1e4932 -> 1E4932", Ext::PowerOfTen(4932), "1E4932");
    row("smallest normal extended -> 3.36210314311209E-4932", Ext::MinNormal(), "3.36210314311209E-4932");
    // Half the smallest normal is an extended denormal, yet it prints as 0.
    row("extended denormal -> 0", Ext::MinNormal() * Ext(0.5), "0");
    row("negative extended denormal -> 0", Ext::MinNormal() * Ext(-0.5), "0");

    row("inf -> INF", Ext::Infinity(), "INF");
    row("-inf -> -INF", -Ext::Infinity(), "-INF");
    row("NaN -> NAN", Ext::QuietNaN(), "NAN");
    // The sign of a NaN is not printed.
    row("-NaN -> NAN", -Ext::QuietNaN(), "NAN");
}

void TestNumericRules::formatNumber()
{
    QFETCH(Ext, x);
    QFETCH(QString, expected);

    QCOMPARE(QString::fromStdString(tessarin::FormatNumber(x)), expected);
}

// Both FormatNumber and ParseNumber run while the global C++ locale uses ',' as its decimal point.
void TestNumericRules::formatIgnoresGlobalLocale()
{
    // std::locale::global returns the locale it replaces, kept here so it can be put back; the new
    // locale takes ownership of the CommaPoint facet.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    const std::string text = tessarin::FormatNumber(12.5);
    const double read = tessarin::ParseNumber("12.5");
    // Restored before the QCOMPAREs, because a failing QCOMPARE returns from the slot and would
    // otherwise leave the comma locale set for every later test.
    std::locale::global(previous);

    QCOMPARE(QString::fromStdString(text), QStringLiteral("12.5"));
    // ParseNumber accepts both ',' and '.', so this checks that '.' is still read as a point under
    // the comma locale.
    QCOMPARE(read, 12.5);
}

// No QApplication is created, so these tests run without a GUI.
QTEST_APPLESS_MAIN(TestNumericRules)
#include "test_numeric_rules.moc"
