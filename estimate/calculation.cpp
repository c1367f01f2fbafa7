/*
 * Runs one calculation under an X87ControlScope: reads the envelope, writes its lines, then passes
 * the openings' net wall area on to the block section. A FloatingPointFault is caught and returned
 * as a value beside the lines already written.
 */
#include "calculation.h"

#include "block_section.h"
#include "envelope_section.h"
#include "exception.h"
#include "openings_section.h"
#include "x87_control.h"

namespace tessarin {
TESSARIN_BACKEND_BEGIN

CalcReport Calculate(const CalcInputs& inputs)
{
    const X87ControlScope x87;
    CalcReport report;
    try {
        const Envelope envelope = ReadEnvelope(inputs);
        // The report is emptied only once the envelope has been read.
        report.cleared = true;
        WriteEnvelope(envelope, report.lines);
        // The net wall area returned here is the one the block section works from, so the openings
        // section must run first.
        const double netWallArea = OpeningsSection(inputs, envelope, report.lines);
        BlockSection(inputs, envelope, netWallArea, report.lines);
    } catch (const FloatingPointFault& fault) {
        report.fault = fault.AsValue();
    }
    return report;
}

TESSARIN_BACKEND_END
} // namespace tessarin
