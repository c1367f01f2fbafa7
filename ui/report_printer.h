#pragma once
// Printing of the report pane's text.

#include <QString>

class QPrinter;
class QTextDocument;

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

// Prints the document on the printer as it is set up, as one job, laid out
// as PaintDocumentPages lays it out on the printable area. Returns the
// number of pages. Throws tessarin::Exception when the printer does not
// start the job or a page.
int PrintDocumentOn(QPrinter& printer, const QTextDocument& document);

} // namespace tessarin
