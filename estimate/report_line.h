#pragma once
// Report lines: label + number text + unit, one line each.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "extended.h"

namespace tessarin {
TESSARIN_BACKEND_BEGIN

// The decimals a line rounds its number to before formatting (0, -2 or -3
// as the power of ten of the last digit kept), or none for a number shown
// as it is.
using Rounding = std::optional<std::int8_t>;
inline constexpr Rounding kUnrounded = std::nullopt;
inline constexpr Rounding kWhole = std::int8_t{0};
inline constexpr Rounding kHundredths = std::int8_t{-2};
inline constexpr Rounding kThousandths = std::int8_t{-3};

// The number text of a line: FormatNumber, after RoundDecimals where the
// line rounds.
std::string NumberText(Ext value, Rounding rounding);

// Appends label + number text + unit. The text is made before anything is
// appended, so a fault in the rounding leaves the report as it was.
void ReportLine(std::vector<std::string>& report, const std::string& label, Ext value, Rounding rounding,
                const std::string& unit);

void BlankLine(std::vector<std::string>& report);

TESSARIN_BACKEND_END
} // namespace tessarin
