#include "report_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QLibrary>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextOption>
#include <memory>
#include <string>

#include "estimate_file.h"
#include "exception.h"

namespace tessarin {

namespace {

// Pixel sizes of the window's fonts are meant at this resolution.
constexpr double kDesignDpi = 96.0;

// A font sized in pixels gets the same size in points at the design
// resolution, so that it prints as large as it shows.
void PixelSizeToPoints(QFont& font)
{
    if (font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / kDesignDpi);
}

// The report pane holds plain text in its default font, so the default font
// is the only one to convert.
void PixelSizesToPoints(QTextDocument& document)
{
    QFont defaultFont = document.defaultFont();
    PixelSizeToPoints(defaultFont);
    document.setDefaultFont(defaultFont);
}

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
    const std::unique_ptr<QTextDocument> pages(document.clone());
    pages->setDocumentMargin(0);
    PixelSizesToPoints(*pages);

    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception(kPrinterNotValid);

    // The painter's origin is the top-left corner of the printable area.
    const QSizeF body = printer.pageRect(QPrinter::DevicePixel).size();
    pages->documentLayout()->setPaintDevice(&printer);
    pages->setPageSize(body);
    const int pageCount = pages->pageCount();

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0 && !printer.newPage()) {
            painter.end();
            throw Exception(kPrinterNotValid);
        }
        const QRectF view(QPointF(0, page * body.height()), body);
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        context.clip = view;
        pages->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    if (!painter.end())
        throw Exception(kPrinterNotValid);
    return pageCount;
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

void SaveReportAsPdf(const QTextDocument& document, const QString& path, const QString& title)
{
    const auto failure = [&path](const QString& reason) {
        return Exception(QStringLiteral("Отчет не сохранен в файл \"%1\" (%2)").arg(path, reason).toStdString());
    };
    // Laid out in a scratch file first, then written as estimate files are:
    // a failed export leaves the previous file whole.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw failure(QStringLiteral("не удалось создать временную папку"));
    const QString laidOut = scratch.filePath(QStringLiteral("sheet.pdf"));
    {
        constexpr double kMarginMillimetres = 10;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(laidOut);
        printer.setDocName(title);
        printer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                        QPageLayout::Millimeter));
        try {
            PrintDocumentOn(printer, document);
        } catch (const Exception& error) {
            throw failure(QString::fromStdString(error.message()));
        }
    }
    QFile file(laidOut);
    if (!file.open(QIODevice::ReadOnly))
        throw failure(QStringLiteral("не удалось прочитать временный файл"));
    const QByteArray bytes = file.readAll();
    // Qt's PDF writer does not say when the disk refused its writes: a
    // document cut short has no end-of-file marker.
    if (!bytes.trimmed().endsWith("%%EOF"))
        throw failure(QStringLiteral("документ записан не полностью: временная папка не приняла его целиком"));
    SaveFileAtomically(path, bytes, QStringLiteral("Отчет"));
}

} // namespace tessarin
