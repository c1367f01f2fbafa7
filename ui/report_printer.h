#pragma once
// Printing of the report pane's text.

#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;
class QTextDocument;
class QFont;

namespace tessarin {

// The messages of the printing facility.
inline constexpr char kNoDefaultPrinter[] = "There is no default printer currently selected";
inline constexpr char kPrinterNotValid[] = "Printer selected is not valid";

// Prints the document on the system's default printer as one job with the
// title as its document name: no dialog, the printer's own settings (paper,
// orientation, copies), see PrintDocumentOn for the pages. Throws
// tessarin::Exception with a message of the printing facility when there is
// no default printer, the printer is not valid or the print system
// refuses the job.
void PrintOnDefaultPrinter(const QTextDocument& document, const QString& title);

// Prints the document on the printer as it is set up, as one job: the whole
// printable area of the page with no margins of its own, the document's fonts
// (a font sized in pixels keeps its size at 96 pixels an inch, so 16 pixels
// print as 12 points) and wrapping at the printable width, as many pages as
// the text needs, an empty document on one blank page; no header, footer or
// page number. Returns the number of pages. Throws tessarin::Exception when
// the printer does not start the job or a page.
int PrintDocumentOn(QPrinter& printer, const QTextDocument& document);

// Writes the document to a PDF file laid out as PrintDocumentOn prints it,
// on A4 pages whose margin stands in for a printer's unprintable border,
// atomically: the previous file stays unless the whole new one is written.
// Throws tessarin::Exception naming the file when it cannot be written.
void SaveReportAsPdf(const QTextDocument& document, const QString& path, const QString& title);

} // namespace tessarin
