// Prints the results of a fixed list of generated cases, one line each, for
// the backend of the extended type that this executable was built with,
// then the count and hash of each kind's inputs ("inputs ...") and a
// summary. The backend comparison runs it once per backend and compares the
// outputs byte for byte.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "calculation.h"
#include "canonical_text.h"
#include "case_source.h"
#include "extended.h"
#include "format_number.h"
#include "parse_number.h"
#include "round_decimals.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace tessarin::cases {
namespace {

std::string Quoted(const std::string& text)
{
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

// How often each fault was met, and how many extended results were
// denormal: the comparison checks that the cases reach them.
class Tally {
public:
    void Count(const std::string& result)
    {
        if (!result.empty() && result.front() == '!')
            ++counts_[result.substr(1)];
        // An extended value as ExtBits writes it: sign, 16 hex digits, "p".
        if (result.size() > 18 && (result[0] == '+' || result[0] == '-') && result[17] == 'p' &&
            std::atoi(result.c_str() + 18) < -16381)
            ++counts_["denormal"];
    }
    std::string Summary() const
    {
        std::string text;
        for (const auto& [name, count] : counts_)
            text += " " + name + "=" + std::to_string(count);
        return text;
    }

private:
    std::map<std::string, long> counts_;
};

// The inputs of each kind of case, counted and hashed (64-bit FNV-1a): a
// short record that lets a checked-in copy show that every build, whatever
// its compiler, generates the same cases.
class InputDigests {
public:
    void Add(const char* kind, const std::string& text)
    {
        if (kinds_.empty() || kinds_.back().name != kind)
            kinds_.push_back({kind});
        Kind& current = kinds_.back();
        ++current.cases;
        for (const char c : text) {
            current.hash ^= static_cast<unsigned char>(c);
            current.hash *= 0x100000001B3ULL;
        }
    }
    void Print() const
    {
        for (const Kind& kind : kinds_)
            std::printf("inputs %s cases=%ld fnv1a64=%016llx\n", kind.name.c_str(), kind.cases,
                        static_cast<unsigned long long>(kind.hash));
    }

private:
    struct Kind {
        std::string name;
        long cases = 0;
        std::uint64_t hash = 0xCBF29CE484222325ULL;
    };
    std::vector<Kind> kinds_;
};

class Printer {
public:
    explicit Printer(Tally& tally) : tally_(tally) {}

    // Starts a case line: the kind of case, its number and its input.
    void Begin(const char* kind, long number, const std::string& input)
    {
        line_ = std::string(kind) + " " + std::to_string(number) + " " + input;
        inputs_.Add(kind, line_ + '\n');
        ++cases_;
    }
    void Field(const char* name, const std::string& result)
    {
        tally_.Count(result);
        line_ += std::string(" ") + name + "=" + result;
    }
    void End()
    {
        line_ += '\n';
        std::fputs(line_.c_str(), stdout);
    }
    long Cases() const { return cases_; }
    const InputDigests& Inputs() const { return inputs_; }

private:
    Tally& tally_;
    InputDigests inputs_;
    std::string line_;
    long cases_ = 0;
};

// An extended operand: a double, or a short product or quotient of doubles
// and powers of ten reaching anywhere in the extended range, its denormals
// and beyond it (an overflow while it is formed is a result too).
Ext Operand(Random& random)
{
    switch (random.Below(6)) {
    case 0:
        return Ext(AnyDouble(random));
    case 1: {
        // One draw per statement: the order of an operator's operands is
        // the compiler's choice.
        const Ext x(AnyDouble(random));
        const Ext y(AnyDouble(random));
        return x * y;
    }
    case 2: {
        const Ext x(AnyDouble(random));
        const Ext y(AnyDouble(random));
        return x / y;
    }
    case 3: {
        const Ext power = Ext::PowerOfTen(static_cast<unsigned>(random.Below(4933)));
        return random.Chance(50) ? Ext(AnyDouble(random)) * power : Ext(AnyDouble(random)) / power;
    }
    case 4: {
        // A product of doubles of one scale that lands anywhere in the
        // exponent range of the extended type, often near its ends: its
        // denormals, its smallest normals, its largest values and past them.
        const std::int64_t target =
            random.Chance(40) ? (random.Chance(50) ? random.Between(-16520, -16300) : random.Between(16300, 16420))
                              : random.Between(-16520, 16420);
        const std::int64_t factors = 1 + (target < 0 ? -target : target) / 1000;
        const int scale = static_cast<int>(target / factors);
        Ext product(1.0);
        for (auto n = factors; n > 0; --n)
            product = product * Ext(std::ldexp(1.0 + static_cast<double>(random.Next() >> 12U) * 0x1p-52, scale));
        return random.Chance(50) ? -product : product;
    }
    default:
        return random.Chance(50) ? Ext::FromInt(static_cast<std::int64_t>(random.Next()))
                                 : Ext::FromUint(random.Next());
    }
}

void Operations(Printer& out, long count)
{
    Random random(1);
    for (long i = 0; i < count; ++i) {
        Ext a;
        Ext b;
        const std::string operands = Outcome([&] {
            a = Operand(random);
            // Often b lies just about one significand's width below a, where
            // a sum rounds on the smaller operand's first bits alone.
            if (random.Chance(25)) {
                const double sign = random.Chance(50) ? 1.0 : -1.0;
                const double nearOne = 1.0 + 0x1p-30 * static_cast<double>(random.Below(4));
                b = a * Ext(std::ldexp(sign * nearOne, -static_cast<int>(random.Between(60, 70))));
            } else {
                b = Operand(random);
            }
            return "a=" + ExtBits(a) + " b=" + ExtBits(b);
        });
        out.Begin("op", i, operands);
        if (operands.front() != '!') {
            out.Field("add", Outcome([&] { return ExtBits(a + b); }));
            out.Field("sub", Outcome([&] { return ExtBits(a - b); }));
            out.Field("mul", Outcome([&] { return ExtBits(a * b); }));
            out.Field("div", Outcome([&] { return ExtBits(a / b); }));
            out.Field("cmp", std::string{a < b ? '<' : '.', a <= b ? 'l' : '.', a == b ? '=' : '.', a >= b ? 'g' : '.',
                                         a > b ? '>' : '.'});
            out.Field("neg", ExtBits(-a));
            out.Field("store", Outcome([&] { return DoubleBits(a.Store()); }));
            out.Field("towardzero", DoubleBits(a.ToDoubleTowardZero()));
            out.Field("trunc", Outcome([&] { return std::to_string(a.TruncToInt64()); }));
            if (a >= Ext(0.0) && a < Ext(18446744073709551616.0))
                out.Field("nearest", std::to_string(a.RoundToUint64()));
            out.Field("format", FormatNumber(a));
            out.Field("round2", Outcome([&] { return ExtBits(RoundDecimals(a, -2)); }));
        }
        out.End();
    }
}

void PowersOfTen(Printer& out)
{
    for (unsigned n = 0; n <= 4935; ++n) {
        out.Begin("pow10", n, "");
        out.Field("value", Outcome([&] { return ExtBits(Ext::PowerOfTen(n)); }));
        out.End();
    }
}

void Parsing(Printer& out, long count)
{
    Random random(2);
    for (long i = 0; i < count; ++i) {
        const std::string text = random.Chance(70) ? InputText(random) : HalfwayText(random);
        out.Begin("parse", i, Quoted(Escaped(text)));
        out.Field("value", Outcome([&] { return DoubleBits(ParseNumber(text)); }));
        out.End();
    }
}

void Rounding(Printer& out, long count)
{
    Random random(3);
    for (long i = 0; i < count; ++i) {
        const double x = AnyDouble(random);
        out.Begin("round", i, DoubleBits(x));
        for (const std::int8_t d : {0, -2, -3}) {
            std::string name = "d";
            name += std::to_string(d);
            out.Field(name.c_str(), Outcome([&] {
                          const Ext rounded = RoundDecimals(Ext(x), d);
                          return FormatNumber(rounded) + "/" + ExtBits(rounded);
                      }));
        }
        out.End();
    }
}

void Formatting(Printer& out, long count)
{
    Random random(4);
    for (long i = 0; i < count; ++i) {
        Ext x;
        const std::string input = Outcome([&] {
            x = random.Chance(50) ? Ext(AnyDouble(random)) : Operand(random);
            return ExtBits(x);
        });
        out.Begin("format", i, input);
        if (input.front() != '!')
            out.Field("text", FormatNumber(x));
        out.End();
    }
}

std::string Describe(const OpeningInputs& in)
{
    return std::to_string(in.count) + ";" + Escaped(in.width) + ";" + Escaped(in.height) + ";" + Escaped(in.total) +
           ";" + (in.totalChecked ? "S" : "-");
}

std::string Describe(const CalcInputs& in)
{
    return Escaped(in.length) + ";" + Escaped(in.width) + ";" + Escaped(in.height) + ";" + Escaped(in.totalArea) + ";" +
           (in.envelopeTotalMode ? "S" : "-") + " gables=" + Describe(in.gables) + " windows=" + Describe(in.windows) +
           " doors=" + Describe(in.doors) + " block=" + Escaped(in.wallThickness) + ";" + Escaped(in.jointThickness) +
           ";" + Escaped(in.blockLength) + ";" + Escaped(in.blockWidth) + ";" + Escaped(in.blockHeight) + ";" +
           Escaped(in.blockWeight) + ";" + Escaped(in.blockPrice) + ";" + std::to_string(in.meshIndex);
}

void Calculations(Printer& out, long count)
{
    Random random(5);
    for (long i = 0; i < count; ++i) {
        const CalcInputs in = AnyCalcInputs(random);
        out.Begin("calc", i, Describe(in));
        const CalcReport report = Calculate(in);
        out.Field("cleared", report.cleared ? "1" : "0");
        std::string fault = "-";
        if (report.fault)
            fault.assign("!").append(FaultName(report.fault->kind));
        out.Field("fault", fault);
        std::string lines;
        for (const std::string& line : report.lines) {
            lines += '|';
            lines += line;
        }
        out.Field("lines", lines);
        out.End();
    }
}

} // namespace
} // namespace tessarin::cases

int main()
{
#ifdef _WIN32
    // The output is compared byte for byte with other platforms' builds: no
    // carriage return before each line feed.
    if (_setmode(_fileno(stdout), _O_BINARY) == -1)
        return 2;
#endif
    using namespace tessarin::cases;
    Tally tally;
    Printer out(tally);
    Operations(out, 60'000);
    PowersOfTen(out);
    Parsing(out, 90'000);
    Rounding(out, 40'000);
    Formatting(out, 40'000);
    Calculations(out, 15'000);
    out.Inputs().Print();
    std::printf("summary cases=%ld%s\n", out.Cases(), tally.Summary().c_str());
    return 0;
}
