/*
 * Parses a count field's text as a signed 32-bit value. It skips leading spaces, reads an optional
 * sign, and then a hex prefix picks ReadHex or ReadDecimal. Any other character, trailing text
 * included, gives nothing.
 */
#include "count_text.h"

#include <cstddef>

namespace tessarin {

namespace {

constexpr std::size_t kMaxHexDigits = 8;
// Decimal digits may reach this magnitude so that "-2147483648" parses; a positive value is cut
// back to 2147483647 after the sign is applied.
constexpr std::int64_t kLargestMagnitude = 2147483648; // of -2147483648

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The length of "$", "x", "X", "0x" or "0X" at the start, or 0.
std::size_t HexPrefixLength(std::string_view text)
{
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return 1;
    if (text.starts_with("0x") || text.starts_with("0X"))
        return 2;
    return 0;
}

// One to eight hex digits as a 32-bit two's-complement value; the sign
// negates that value with wrap-around, so "-$80000000" is the minimum.
std::optional<std::int32_t> ReadHex(std::string_view digits, bool negative)
{
    // Leading zeros count toward the eight, so "$000000001" is rejected.
    if (digits.empty() || digits.size() > kMaxHexDigits)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        // Eight hex digits fit exactly in 32 bits, so this never wraps: "FFFFFFFF" gives
        // 4294967295, which the cast turns into -1.
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    // "-$1" becomes 0xFFFFFFFF, that is -1; "-$FFFFFFFF" becomes 1.
    if (negative)
        value = 0U - value;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ReadDecimal(std::string_view digits, bool negative)
{
    if (digits.empty())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Stopping here keeps a long digit string from growing the magnitude any further.
        if (magnitude > kLargestMagnitude)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // "2147483648" fails here, while "-2147483648" gives -2147483648.
    if (value > kLargestMagnitude - 1)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

std::optional<std::int32_t> ReadCountText(std::string_view text)
{
    std::size_t pos = 0;
    // Only the space character is skipped; a tab is a non-digit and fails.
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    // The sign must come before any prefix: "-$10" gives -16, while "$-1" fails because '-' is no
    // hex digit.
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::string_view number = text.substr(pos);
    const std::size_t prefix = HexPrefixLength(number);
    if (prefix != 0)
        return ReadHex(number.substr(prefix), negative);
    return ReadDecimal(number, negative);
}

} // namespace tessarin
