#include "report_printer.h"

#include <QLibrary>
#include <QPrinter>
#include <QPrinterInfo>
#include <string>

#include "exception.h"
#include "paged_document.h"

namespace tessarin {

namespace {

// Qt hands the finished document to CUPS and ignores the answer; libcups
// keeps the status of its last request for the thread that made it.
std::string CupsRefusal()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    using LastError = int (*)();
    using LastErrorString = const char* (*)();
    QLibrary cups(QStringLiteral("cups"), 2);
    const auto lastError = reinterpret_cast<LastError>(cups.resolve("cupsLastError"));
    const auto lastErrorString = reinterpret_cast<LastErrorString>(cups.resolve("cupsLastErrorString"));
    constexpr int kLastSuccessStatus = 0x00ff; // IPP status codes below 0x0100 are successes
    if (lastError == nullptr || lastError() <= kLastSuccessStatus)
        return {};
    const char* text = lastErrorString != nullptr ? lastErrorString() : nullptr;
    return text != nullptr && *text != '\0' ? std::string(text) : std::string("Printing failed");
#else
    return {};
#endif
}

} // namespace

int PrintDocumentOn(QPrinter& printer, const QTextDocument& document)
{
    const std::optional<int> pages = PaintDocumentPages(printer, document);
    if (!pages)
        throw Exception(kPrinterNotValid);
    return *pages;
}

void PrintOnDefaultPrinter(const QTextDocument& document, const QString& title)
{
    // With no printer at all QPrinter still calls itself valid and prints
    // nowhere: ask for the default printer first.
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        throw Exception(kNoDefaultPrinter);

    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat)
        throw Exception(kPrinterNotValid);
    printer.setDocName(title);
    // The printer's own unprintable border is the only margin.
    printer.setPageMargins(printer.pageLayout().minimumMargins(), printer.pageLayout().units());

    // The job runs to its end inside this call: no other handler can start
    // a second one meanwhile.
    PrintDocumentOn(printer, document);
    const std::string refusal = CupsRefusal();
    if (!refusal.empty())
        throw Exception(refusal);
}

} // namespace tessarin
