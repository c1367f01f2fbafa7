/*
 * Runs Calculate on the window's inputs and keeps the inputs, lines and fault only when the report
 * was cleared. The fault is always passed on.
 */
#include "last_calculation.h"

namespace tessarin {

Computed Compute(const WindowInputs& inputs)
{
    CalcReport report = Calculate(ToCalcInputs(inputs));
    Computed computed;
    computed.fault = report.fault;
    if (report.cleared)
        computed.shown = LastCalculation{inputs, std::move(report.lines), report.fault};
    return computed;
}

} // namespace tessarin
