#pragma once
// tessarin --report FILE [--pdf OUT]: an estimate's report without a window.

#include <QString>

namespace tessarin {

// Writes the report of the estimate in estimateFile ("-": standard input) to
// standard output, one line a line, or as a PDF file when pdfFile is given.
// Returns the exit status: 0, kExitBadFile for a file that cannot be read or
// is not a valid estimate (or a PDF that cannot be written), kExitFault for a
// floating-point fault, whose message goes to standard error after the lines
// written before it. Needs a QCoreApplication, a QGuiApplication for a PDF.
int RunReport(const QString& estimateFile, const QString& pdfFile);

} // namespace tessarin
