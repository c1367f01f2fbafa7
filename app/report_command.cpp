#include "report_command.h"

#include "command_line.h"
#include "error_report.h"
#include "estimate_file.h"
#include "estimate_sheet.h"
#include "exception.h"
#include "last_calculation.h"
#include "report_text.h"
#include "standard_streams.h"

namespace tessarin {

namespace {

// A message as the error box would show it, on a line of its own.
void WriteError(const QString& message) { WriteStandard(StandardStream::Error, ErrorBoxText(message).toUtf8() + '\n'); }

} // namespace

int RunReport(const QString& estimateFile, const QString& pdfFile)
{
    Computed computed;
    WindowInputs inputs;
    try {
        inputs = ReadEstimateFile(estimateFile);
        computed = Compute(inputs);
    } catch (const Exception& error) {
        WriteError(QString::fromStdString(error.message()));
        return kExitBadFile;
    }

    // A fault before the report pane would have been emptied leaves no line.
    const LastCalculation calculation = computed.shown.value_or(LastCalculation{inputs, {}, computed.fault});
    if (pdfFile.isEmpty()) {
        WriteStandard(StandardStream::Output, ReportText(ReportLines(calculation.lines)));
    } else {
        // The sheet says what it was computed from; after a fault it shows
        // the lines before it and the fault, and the exit status is still
        // the fault's.
        try {
            SaveEstimateSheet(calculation, pdfFile);
        } catch (const Exception& error) {
            WriteError(QString::fromStdString(error.message()));
            return kExitBadFile;
        }
    }
    if (calculation.fault) {
        WriteError(QString::fromStdString(calculation.fault->message));
        return kExitFault;
    }
    return 0;
}

} // namespace tessarin
