#include "paged_document.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <memory>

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

} // namespace

std::optional<int> PaintDocumentPages(QPagedPaintDevice& device, const QTextDocument& document)
{
    const std::unique_ptr<QTextDocument> pages(document.clone());
    pages->setDocumentMargin(0);
    PixelSizesToPoints(*pages);

    QPainter painter;
    if (!painter.begin(&device))
        return std::nullopt;

    // The painter's origin is the top-left corner of the paint area.
    const QSizeF body = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    pages->documentLayout()->setPaintDevice(&device);
    pages->setPageSize(body);
    const int pageCount = pages->pageCount();

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0 && !device.newPage()) {
            painter.end();
            return std::nullopt;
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
        return std::nullopt;
    return pageCount;
}

} // namespace tessarin
