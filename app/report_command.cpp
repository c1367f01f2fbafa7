#include "report_command.h"

#include <QTextDocument>

#include "calculation.h"
#include "command_line.h"
#include "design_font.h"
#include "error_report.h"
#include "estimate_file.h"
#include "estimate_sheet.h"
#include "exception.h"
#include "report_printer.h"
#include "report_text.h"
#include "standard_streams.h"

namespace tessarin {

namespace {

// A message as the error box would show it, on a line of its own.
void WriteError(const QString& message) { WriteStandard(StandardStream::Error, ErrorBoxText(message).toUtf8() + '\n'); }

} // namespace

int RunReport(const QString& estimateFile, const QString& pdfFile)
{
    tessarin::LastCalculation calculation;
    tessarin::CalcReport report;
    try {
        calculation.inputs = tessarin::ReadEstimateFile(estimateFile);
        report = tessarin::Calculate(tessarin::ToCalcInputs(calculation.inputs));
    } catch (const tessarin::Exception& error) {
        WriteError(QString::fromStdString(error.message()));
        return kExitBadFile;
    }

    // A fault before the report pane would have been emptied leaves no line.
    if (report.cleared)
        calculation.lines = tessarin::ReportLines(report.lines);
    calculation.fault = report.fault;
    if (pdfFile.isEmpty()) {
        WriteStandard(StandardStream::Output, tessarin::ReportText(calculation.lines));
    } else {
        // The sheet says what it was computed from; after a fault it shows
        // the lines before it and the fault, and the exit status is still
        // the fault's.
        EnsureDesignFont();
        try {
            tessarin::SaveReportAsPdf(
                *tessarin::EstimateSheet(calculation, tessarin::SheetDate(), tessarin::DesignFont(16)), pdfFile,
                QStringLiteral("Расчет"));
        } catch (const tessarin::Exception& error) {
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
