// The count-field reading rule on arbitrary bytes, against a plain
// reference: spaces, an optional sign, then decimal digits whose value lies
// within 32 bits, or one to eight hexadecimal digits after "$", "x", "X",
// "0x" or "0X" (two's complement, the sign negating with wrap-around), and
// nothing after. Anything else is no number. The rule has no extended
// arithmetic, so it is the same code on both backends.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "count_text.h"
#include "fuzz_support.h"

namespace tessarin::fuzz {
namespace {

bool AllOf(std::string_view text, const char* alphabet)
{
    return !text.empty() && text.find_first_not_of(alphabet) == std::string_view::npos;
}

std::optional<std::int32_t> Reference(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    const bool negative = text.front() == '-';
    if (text.front() == '+' || text.front() == '-')
        text.remove_prefix(1);

    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (!text.starts_with(prefix))
            continue;
        const std::string_view digits = text.substr(prefix.size());
        if (digits.size() > 8 || !AllOf(digits, "0123456789abcdefABCDEF"))
            return std::nullopt;
        std::uint32_t bits = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
        if (negative)
            bits = ~bits + 1U;
        return static_cast<std::int32_t>(bits); // modulo 2^32
    }

    if (!AllOf(text, "0123456789"))
        return std::nullopt;
    const std::string signedDigits = (negative ? "-" : "") + std::string(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(signedDigits.data(), signedDigits.data() + signedDigits.size(), value);
    if (error != std::errc() || end != signedDigits.data() + signedDigits.size())
        return std::nullopt;
    return value;
}

std::string Describe(const std::optional<std::int32_t>& value)
{
    return value ? std::to_string(*value) : std::string("nothing");
}

} // namespace
} // namespace tessarin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tessarin::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> read = tessarin::ReadCountText(text);
    const std::optional<std::int32_t> expected = Reference(text);
    TESSARIN_FUZZ_REQUIRE(read == expected, "count text " + Escaped(text) + " read as " + Describe(read) +
                                                ", expected " + Describe(expected));
    return 0;
}
