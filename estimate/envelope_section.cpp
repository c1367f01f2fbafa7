/*
 * Turns the envelope texts into an Envelope of double quantities and writes its perimeter and
 * wall-area lines. ReadEnvelope writes nothing, so a fault there leaves the report untouched.
 */
#include "envelope_section.h"

#include "extended.h"
#include "parse_number.h"
#include "report_line.h"

namespace tessarin {
TESSARIN_BACKEND_BEGIN

Envelope ReadEnvelope(const CalcInputs& inputs)
{
    const double length = ParseNumber(inputs.length);
    const double width = ParseNumber(inputs.width);
    const double height = ParseNumber(inputs.height);
    Envelope envelope;
    envelope.typedTotalArea = ParseNumber(inputs.totalArea);

    // For example, width 6 and length 10 give a perimeter of 32, and a height of 3 gives a wall
    // area of 96. Store raises EOverflow if a finite result rounds to infinity.
    envelope.perimeter = ((Ext(width) + length) * 2).Store();
    envelope.grossWallArea = (Ext(envelope.perimeter) * height).Store();
    envelope.cornerHeight = height;

    envelope.totalMode = inputs.envelopeTotalMode;
    // The quantities are formed, and can fault, even in total mode, before they are zeroed here.
    if (envelope.totalMode) {
        envelope.grossWallArea = 0;
        envelope.perimeter = 0;
        envelope.cornerHeight = 0;
    }
    return envelope;
}

void WriteEnvelope(const Envelope& envelope, std::vector<std::string>& report)
{
    ReportLine(report, "Периметр ограждающих конструкций: ", envelope.perimeter, kHundredths, " м");
    ReportLine(report, "Площадь стен: ", envelope.grossWallArea, kHundredths, " м2");
    BlankLine(report);
}

TESSARIN_BACKEND_END
} // namespace tessarin
