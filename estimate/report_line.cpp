/*
 * Builds report lines from a label, a number's text and a unit, rounding the number first when the
 * line asks for it.
 */
#include "report_line.h"

#include "format_number.h"
#include "round_decimals.h"

namespace tessarin {
TESSARIN_BACKEND_BEGIN

std::string NumberText(Ext value, Rounding rounding)
{
    // An empty Rounding formats the value as it is.
    return FormatNumber(rounding ? RoundDecimals(value, *rounding) : value);
}

void ReportLine(std::vector<std::string>& report, const std::string& label, Ext value, Rounding rounding,
                const std::string& unit)
{
    report.push_back(label + NumberText(value, rounding) + unit);
}

void BlankLine(std::vector<std::string>& report) { report.emplace_back(); }

TESSARIN_BACKEND_END
} // namespace tessarin
