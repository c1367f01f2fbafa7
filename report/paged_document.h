#pragma once
// A text document laid out on the pages of a paged device (a printer, a PDF
// writer), as print lays out the report.

#include <optional>

class QPagedPaintDevice;
class QTextDocument;

namespace tessarin {

// Paints the document on the device as it is set up: the whole paint area
// of the page with no margins of its own, the document's fonts (a font
// sized in pixels keeps its size at 96 pixels an inch, so 16 pixels come
// out as 12 points) and wrapping at the paint area's width, as many pages as
// the text needs, an empty document on one blank page; no header, footer or
// page number. Returns the number of pages, or nothing when the device does
// not start the document or a page.
std::optional<int> PaintDocumentPages(QPagedPaintDevice& device, const QTextDocument& document);

} // namespace tessarin
