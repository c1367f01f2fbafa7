// The whole calculation from arbitrary input texts, check states, counts
// and a list index. The input is 20 texts, each ended by a line feed, in
// the order of kTexts; the bytes after the 20th line feed give the three
// counts (4 bytes each, little-endian), the four check boxes (one byte) and
// the mesh list's index (4 bytes); missing bytes are 0.
//
// The report is lines, or lines and exactly one of the three floating-point
// faults, never another exception; both backends give the same report byte
// for byte; a report that ran through has every line its inputs call for;
// no line shows a comma.

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "backend_api.h"
#include "exception.h"
#include "fuzz_support.h"

namespace tessarin::fuzz {
namespace {

constexpr std::array<std::string CalcInputs::*, 4> kEnvelopeTexts{&CalcInputs::length, &CalcInputs::width,
                                                                  &CalcInputs::height, &CalcInputs::totalArea};
constexpr std::array<std::string OpeningInputs::*, 3> kOpeningTexts{&OpeningInputs::width, &OpeningInputs::height,
                                                                    &OpeningInputs::total};
constexpr std::array<std::string CalcInputs::*, 7> kBlockTexts{
    &CalcInputs::wallThickness, &CalcInputs::jointThickness, &CalcInputs::blockLength, &CalcInputs::blockWidth,
    &CalcInputs::blockHeight,   &CalcInputs::blockWeight,    &CalcInputs::blockPrice};

class Reader {
public:
    explicit Reader(std::string_view data) : rest_(data) {}
    std::string Line()
    {
        const std::size_t end = rest_.find('\n');
        const std::string line(rest_.substr(0, end));
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return line;
    }
    std::uint32_t Word()
    {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return word;
    }
    std::uint8_t Byte()
    {
        if (rest_.empty())
            return 0;
        const auto byte = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return byte;
    }

private:
    std::string_view rest_;
};

CalcInputs Decode(std::string_view data)
{
    Reader reader(data);
    CalcInputs in;
    OpeningInputs* groups[] = {&in.gables, &in.windows, &in.doors};
    for (auto field : kEnvelopeTexts)
        in.*field = reader.Line();
    for (OpeningInputs* group : groups)
        for (auto field : kOpeningTexts)
            group->*field = reader.Line();
    for (auto field : kBlockTexts)
        in.*field = reader.Line();
    for (OpeningInputs* group : groups)
        group->count = static_cast<std::int32_t>(reader.Word());
    const std::uint8_t flags = reader.Byte();
    in.envelopeTotalMode = (flags & 1U) != 0;
    in.gables.totalChecked = (flags & 2U) != 0;
    in.windows.totalChecked = (flags & 4U) != 0;
    in.doors.totalChecked = (flags & 8U) != 0;
    // Any index a list can have: none selected (-1) up to the largest; mostly
    // the mesh list's own few.
    const std::uint32_t index = reader.Word();
    in.meshIndex = (index & 1U) == 0 ? static_cast<int>((index >> 1) % 7) - 1
                                     : static_cast<int>((index >> 1) % static_cast<std::uint32_t>(INT_MAX)) - 1;
    return in;
}

std::string Describe(const CalcInputs& in)
{
    std::string text;
    for (auto field : kEnvelopeTexts)
        text += Escaped(in.*field) + " ";
    for (const OpeningInputs* group : {&in.gables, &in.windows, &in.doors}) {
        text += "[" + std::to_string(group->count) + (group->totalChecked ? " checked " : " ");
        for (auto field : kOpeningTexts)
            text += Escaped(group->*field) + " ";
        text += "] ";
    }
    for (auto field : kBlockTexts)
        text += Escaped(in.*field) + " ";
    return text + "mesh " + std::to_string(in.meshIndex) + (in.envelopeTotalMode ? " total mode" : "");
}

// The fault's message, after making sure that it is the message of its kind.
std::string FaultMessage(const std::optional<tessarin::Fault>& fault, const Where& where)
{
    if (!fault)
        return "";
    const std::string expected = fault->kind == tessarin::FaultKind::ZeroDivide  ? "Floating point division by zero"
                                 : fault->kind == tessarin::FaultKind::InvalidOp ? "Invalid floating point operation"
                                                                                 : "Floating point overflow";
    TESSARIN_FUZZ_REQUIRE(fault->message == expected, where() + ": the fault's message is " + fault->message);
    return fault->message;
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80           ? 1
                                   : (byte >> 5) == 0x6  ? 2
                                   : (byte >> 4) == 0xE  ? 3
                                   : (byte >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// The number of lines a calculation that runs through writes.
std::size_t FullLineCount(const CalcInputs& in)
{
    std::size_t lines = 3 + 2 + 22; // envelope, net wall area, blocks
    for (const OpeningInputs* group : {&in.gables, &in.windows, &in.doors})
        if (group->count > 0)
            lines += group->totalChecked ? 2 : 4;
    return lines;
}

} // namespace
} // namespace tessarin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tessarin::fuzz;
    const tessarin::CalcInputs in = Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    const Where where = [&] { return std::string("inputs " + Describe(in)); };

    const tessarin::CalcReport native = NativeBackendApi().calculate(in);
    const tessarin::CalcReport portable = PortableBackendApi().calculate(in);
    const std::string nativeFault = FaultMessage(native.fault, where);
    const std::string portableFault = FaultMessage(portable.fault, where);
    TESSARIN_FUZZ_REQUIRE(
        native.cleared == portable.cleared && native.lines == portable.lines && nativeFault == portableFault,
        where() + ": backends disagree (faults \"" + nativeFault + "\" and \"" + portableFault + "\", " +
            std::to_string(native.lines.size()) + " and " + std::to_string(portable.lines.size()) + " lines)");

    TESSARIN_FUZZ_REQUIRE(native.cleared || (native.fault && native.lines.empty()),
                          where() + ": the pane is kept only by a fault before the first line");
    const std::size_t full = FullLineCount(in);
    if (native.fault)
        TESSARIN_FUZZ_REQUIRE(native.lines.size() < full, where() + ": a fault after the last line");
    else
        TESSARIN_FUZZ_REQUIRE(native.lines.size() == full, where() + ": " + std::to_string(native.lines.size()) +
                                                               " lines, expected " + std::to_string(full));
    for (const std::string& line : native.lines) {
        TESSARIN_FUZZ_REQUIRE(line.find(',') == std::string::npos, where() + ": a comma in " + Escaped(line));
        TESSARIN_FUZZ_REQUIRE(IsValidUtf8(line), where() + ": not UTF-8: " + Escaped(line));
    }
    return 0;
}
