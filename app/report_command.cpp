#include "report_command.h"

#include <QTextDocument>

#include "calculation.h"
#include "command_line.h"
#include "design_font.h"
#include "error_report.h"
#include "estimate_file.h"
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
    tessarin::CalcReport report;
    try {
        report = tessarin::Calculate(tessarin::ToCalcInputs(tessarin::ReadEstimateFile(estimateFile)));
    } catch (const tessarin::Exception& error) {
        WriteError(QString::fromStdString(error.message()));
        return kExitBadFile;
    }

    // A fault before the report pane would have been emptied leaves no line.
    const QStringList lines = report.cleared ? tessarin::ReportLines(report.lines) : QStringList();
    if (pdfFile.isEmpty()) {
        WriteStandard(StandardStream::Output, tessarin::ReportText(lines));
    } else if (!report.fault) {
        // A report cut short by a fault is not written as a document.
        EnsureDesignFont();
        try {
            tessarin::SaveReportAsPdf(*tessarin::ReportDocument(lines, DesignFont(16)), pdfFile,
                                      QStringLiteral("Расчет"));
        } catch (const tessarin::Exception& error) {
            WriteError(QString::fromStdString(error.message()));
            return kExitBadFile;
        }
    }
    if (report.fault) {
        WriteError(QString::fromStdString(report.fault->message));
        return kExitFault;
    }
    return 0;
}

} // namespace tessarin
