#pragma once
// Reading the text of a count field.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessarin {

// The signed 32-bit integer that a count field's text holds, or nothing when
// the text is not a valid integer. Leading spaces, an optional sign, then
// decimal digits or a hexadecimal number after "$", "x", "X", "0x" or "0X"
// (at most eight digits, two's complement). Nothing may follow.
std::optional<std::int32_t> ReadCountText(std::string_view text);

} // namespace tessarin
