#include "estimate_sheet.h"

#include <QDateTime>
#include <QFile>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextLayout>

#include <algorithm>

#include "block_section.h"
#include "design_font.h"
#include "estimate_file.h"
#include "exception.h"
#include "input_rules.h"
#include "inputs_that_took_part.h"
#include "site_address.h"
#include "version_text.h"
#include "wall_drawing.h"

namespace tessarin {

std::vector<SheetGroup> SheetGroups(const WindowInputs& inputs)
{
    std::vector<SheetGroup> groups;
    for (const TookPartGroup& group : InputsThatTookPart(inputs)) {
        SheetGroup sheet{QString::fromStdString(group.title), {}};
        for (const TookPartEntry& entry : group.entries)
            sheet.entries.push_back({QString::fromStdString(entry.label), QString::fromStdString(entry.value),
                                     QString::fromStdString(entry.unit)});
        groups.push_back(std::move(sheet));
    }
    return groups;
}

QDate SheetDate()
{
    bool isNumber = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&isNumber);
    return isNumber ? QDateTime::fromSecsSinceEpoch(epoch).date() : QDate::currentDate();
}

namespace {

// The sheet's measures, in millimetres and points.
constexpr double kMarginLeft = 20;
constexpr double kMarginRight = 15;
constexpr double kMarginTop = 15;
constexpr double kMarginBottom = 15;
constexpr double kColumnGap = 8;
constexpr double kInputsShare = 0.45; // of the text width, the rest is the report's
constexpr double kDrawingMaxHeight = 80;
constexpr double kTitlePoints = 20;
constexpr double kHeadingPoints = 11;
constexpr double kBodyPoints = 9;
constexpr double kReportPoints = 9.5; // the pane's font, a little larger than the inputs'
constexpr double kSmallPoints = 7.5;
constexpr double kLeading = 1.15; // a line's height over the font's

const QColor kInk(0x20, 0x20, 0x20);
const QColor kMuted(0x60, 0x60, 0x60);
const QColor kHeadingInk(0x1f, 0x3b, 0x63);
const QColor kFaultInk(0xa0, 0x10, 0x10);
const QColor kQuotedBand(0xff, 0xf0, 0xc0);

// The design font throughout, in its regular weight: the bold Tahoma that
// Linux has (Wine's) sets its letters apart without making them heavier, so
// headings stand out by size and colour and the quoted sums by a band.
QFont SheetFont(double points)
{
    QFont font = DesignFont(16);
    font.setPointSizeF(points);
    return font;
}

// One line of text, wrapped within its column where it is longer; a row is
// never split across pages.
struct TextRow {
    QString text;
    QFont font;
    QColor color = kInk;
    double spaceBefore = 0; // millimetres
    bool banded = false;    // on a band of colour, as the sums a seller quotes
};

class Sheet {
public:
    Sheet(QPagedPaintDevice& device, QPainter& painter)
        : device_(device), painter_(painter), dotsPerMm_(device.logicalDpiY() / 25.4),
          page_(device.pageLayout().fullRectPixels(device.logicalDpiX()))
    {
    }

    double Mm(double millimetres) const { return millimetres * dotsPerMm_; }
    double Left() const { return Mm(kMarginLeft); }
    double Width() const { return page_.width() - Mm(kMarginLeft + kMarginRight); }
    double Top() const { return Mm(kMarginTop); }
    double Bottom() const { return page_.height() - Mm(kMarginBottom); }

    // A row of one line: wrap() has broken longer texts into rows.
    double Height(const TextRow& row) const
    {
        const QFontMetricsF metrics(row.font, &device_);
        const double line = metrics.height() * kLeading;
        return Mm(row.spaceBefore) + (row.text.isEmpty() ? line * 0.5 : line);
    }

    double Height(const std::vector<TextRow>& rows) const
    {
        double height = 0;
        for (const TextRow& row : rows)
            height += Height(row);
        return height;
    }

    // The rows with each text broken into lines that fit the width, at word
    // boundaries where there are any; a continued line has no space before it.
    std::vector<TextRow> Wrap(const std::vector<TextRow>& rows, double width) const
    {
        std::vector<TextRow> lines;
        for (const TextRow& row : rows) {
            QTextLayout layout(row.text, row.font, &device_);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            bool first = true;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                TextRow part = row;
                part.text = row.text.mid(line.textStart(), line.textLength()).trimmed();
                if (!first)
                    part.spaceBefore = 0;
                first = false;
                lines.push_back(std::move(part));
            }
            layout.endLayout();
            if (first)
                lines.push_back(row); // an empty text makes no line of its own
        }
        return lines;
    }

    // Paints the row with its top at y; returns the y under it.
    double Paint(const TextRow& row, double x, double y, double width)
    {
        const double height = Height(row);
        if (!row.text.isEmpty()) {
            const QRectF box(x, y + Mm(row.spaceBefore), width, height - Mm(row.spaceBefore));
            if (row.banded)
                painter_.fillRect(box.adjusted(-Mm(1), 0, 0, 0), kQuotedBand);
            painter_.setFont(row.font);
            painter_.setPen(row.color);
            painter_.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, row.text);
        }
        return y + height;
    }

    void Rule(double y, double width)
    {
        painter_.setPen(QPen(kMuted, Mm(0.25)));
        painter_.drawLine(QPointF(Left(), y), QPointF(Left() + width, y));
    }

    bool NewPage() { return device_.newPage(); }
    QPainter& Painter() { return painter_; }
    const QPaintDevice& Device() const { return device_; }

private:
    QPagedPaintDevice& device_;
    QPainter& painter_;
    double dotsPerMm_;
    QRectF page_;
};

std::vector<TextRow> InputRows(const WindowInputs& inputs)
{
    std::vector<TextRow> rows{{QStringLiteral("Исходные данные"), SheetFont(kHeadingPoints), kHeadingInk}};
    bool first = true;
    for (const SheetGroup& group : SheetGroups(inputs)) {
        rows.push_back({group.title, SheetFont(kBodyPoints), kHeadingInk, first ? 1.5 : 3});
        first = false;
        for (const SheetEntry& entry : group.entries) {
            QString line = entry.label + QStringLiteral(": ") + entry.value;
            if (!entry.unit.isEmpty())
                line += u' ' + entry.unit;
            rows.push_back({line, SheetFont(kBodyPoints)});
        }
    }
    return rows;
}

// The report's lines as the pane shows them, in its font; the sums a seller
// quotes stand out, and the fault, if any, follows them.
std::vector<TextRow> ReportRows(const LastCalculation& calculation)
{
    std::vector<TextRow> rows{{QStringLiteral("Отчет"), SheetFont(kHeadingPoints), kHeadingInk}};
    bool first = true;
    for (const std::string& line : calculation.lines) {
        rows.push_back(
            {QString::fromStdString(line), SheetFont(kReportPoints), kInk, first ? 1.5 : 0, IsQuotedSum(line)});
        first = false;
    }
    if (calculation.fault)
        rows.push_back({QString::fromStdString(calculation.fault->message), SheetFont(kReportPoints), kFaultInk, 2});
    return rows;
}

// The drawing of the walls, scaled to the width given and to at most
// kDrawingMaxHeight, with its dimensions and legend.
class DrawingBlock {
public:
    DrawingBlock(const Sheet& sheet, const WallDrawing& drawing, double width)
        : drawing_(drawing), width_(width), labelFont_(SheetFont(kSmallPoints))
    {
        const QFontMetricsF metrics(labelFont_, &sheet.Device());
        labelSpace_ = metrics.height() * 1.6;
        const Box& box = drawing.bounds;
        const double spanX = std::max(box.right - box.left, 1e-9);
        const double spanY = std::max(box.top - box.bottom, 1e-9);
        scale_ = std::min((width - 2 * labelSpace_) / spanX, sheet.Mm(kDrawingMaxHeight) / spanY);
        fieldHeight_ = spanY * scale_;
        heading_ = {QStringLiteral("Чертеж стен (развертка)"), SheetFont(kHeadingPoints), kHeadingInk};
        std::vector<TextRow> legend;
        for (const std::string& note : drawing.legend)
            legend.push_back({QString::fromStdString(note), SheetFont(kSmallPoints), kMuted});
        if (!legend.empty())
            legend.front().spaceBefore = 1;
        legend_ = sheet.Wrap(legend, width);
    }

    double Height(const Sheet& sheet) const
    {
        return sheet.Height(heading_) + sheet.Mm(2) + fieldHeight_ + 2 * labelSpace_ + sheet.Height(legend_);
    }

    double Paint(Sheet& sheet, double x, double y) const
    {
        y = sheet.Paint(heading_, x, y, width_) + sheet.Mm(2) + labelSpace_;
        const Box& box = drawing_.bounds;
        const double originX = x + labelSpace_ - box.left * scale_;
        const double originY = y + fieldHeight_ + box.bottom * scale_;
        const auto at = [&](const Point& point) {
            return QPointF(originX + point.x * scale_, originY - point.y * scale_);
        };
        QPainter& painter = sheet.Painter();
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Shape& shape : drawing_.shapes) {
            QPolygonF polygon;
            for (const Point& point : shape.points)
                polygon << at(point);
            switch (shape.kind) {
            case ShapeKind::Wall:
                painter.setPen(QPen(kInk, sheet.Mm(0.35)));
                painter.setBrush(QColor(0xf1, 0xec, 0xe2));
                painter.drawPolygon(polygon);
                break;
            case ShapeKind::Gable:
                painter.setPen(QPen(kInk, sheet.Mm(0.3)));
                painter.setBrush(QColor(0xe6, 0xdc, 0xc8));
                painter.drawPolygon(polygon);
                break;
            case ShapeKind::Window:
                painter.setPen(QPen(QColor(0x1f, 0x4e, 0x8c), sheet.Mm(0.3)));
                painter.setBrush(QColor(0xcf, 0xe3, 0xf5, 0xd0));
                painter.drawPolygon(polygon);
                break;
            case ShapeKind::Door:
                painter.setPen(QPen(QColor(0x6b, 0x42, 0x1e), sheet.Mm(0.3)));
                painter.setBrush(QColor(0xe8, 0xcf, 0xa8, 0xd0));
                painter.drawPolygon(polygon);
                break;
            case ShapeKind::Course:
                painter.setPen(QPen(QColor(0xa8, 0xa0, 0x90), sheet.Mm(0.1)));
                painter.drawPolyline(polygon);
                break;
            case ShapeKind::MeshCourse:
                painter.setPen(QPen(QColor(0x1f, 0x6e, 0x3c), sheet.Mm(0.3), Qt::DashLine));
                painter.drawPolyline(polygon);
                break;
            }
        }
        painter.setFont(labelFont_);
        painter.setPen(kInk);
        const QFontMetricsF metrics(labelFont_, &sheet.Device());
        const double gap = sheet.Mm(0.8);
        for (const Label& label : drawing_.labels) {
            const QString text = QString::fromStdString(label.text);
            const QPointF anchor = at(label.anchor);
            const double textWidth = metrics.horizontalAdvance(text);
            painter.save();
            painter.translate(anchor);
            if (label.orientation == LabelOrientation::Vertical)
                painter.rotate(-90);
            // After the rotation, "left of the edge" is below the text's baseline.
            QPointF start(-textWidth / 2, 0);
            switch (label.side) {
            case LabelSide::Below:
                start.ry() = gap + metrics.ascent();
                break;
            case LabelSide::Above:
            case LabelSide::Left:
                start.ry() = -gap - metrics.descent();
                break;
            case LabelSide::Right:
                start.ry() = gap + metrics.ascent();
                break;
            }
            if (label.orientation == LabelOrientation::Horizontal && label.side == LabelSide::Left)
                start = QPointF(-gap - textWidth, metrics.ascent() / 2 - metrics.descent() / 2);
            if (label.orientation == LabelOrientation::Horizontal && label.side == LabelSide::Right)
                start = QPointF(gap, metrics.ascent() / 2 - metrics.descent() / 2);
            painter.drawText(start, text);
            painter.restore();
        }
        painter.restore();
        y += fieldHeight_ + labelSpace_;
        for (const TextRow& row : legend_)
            y = sheet.Paint(row, x, y, width_);
        return y;
    }

private:
    const WallDrawing& drawing_;
    double width_;
    QFont labelFont_;
    double labelSpace_ = 0;
    double scale_ = 1;
    double fieldHeight_ = 0;
    TextRow heading_;
    std::vector<TextRow> legend_;
};

// The title and what the sheet is: on the first page in full, on the
// pages after it as a line; the page's number at its foot when there are
// several. Returns where the body starts.
std::vector<TextRow> HeaderRows(int page, QDate date)
{
    const QString title = QStringLiteral("Расчет стен из арболитовых блоков");
    if (page > 1)
        return {{title, SheetFont(kBodyPoints), kHeadingInk}};
    return {{title, SheetFont(kTitlePoints)},
            {QStringLiteral("Дата: %1. Tessarin, версия %2")
                 .arg(date.toString(QStringLiteral("dd.MM.yyyy")), QString::fromStdString(VersionText())),
             SheetFont(kBodyPoints), kMuted, 1},
            {QString::fromLatin1(kSiteAddress), SheetFont(kBodyPoints), kMuted}};
}

double BodyTop(const Sheet& sheet, int page, QDate date)
{
    return sheet.Top() + sheet.Height(sheet.Wrap(HeaderRows(page, date), sheet.Width())) + sheet.Mm(6);
}

void PaintHeader(Sheet& sheet, QDate date, int page, int pages)
{
    double y = sheet.Top();
    for (const TextRow& row : sheet.Wrap(HeaderRows(page, date), sheet.Width()))
        y = sheet.Paint(row, sheet.Left(), y, sheet.Width());
    sheet.Rule(y + sheet.Mm(2), sheet.Width());
    if (pages > 1) {
        sheet.Painter().setFont(SheetFont(kSmallPoints));
        sheet.Painter().setPen(kMuted);
        sheet.Painter().drawText(QRectF(sheet.Left(), sheet.Bottom(), sheet.Width(), sheet.Mm(kMarginBottom / 2)),
                                 Qt::AlignRight | Qt::AlignVCenter,
                                 QStringLiteral("Страница %1 из %2").arg(page).arg(pages));
    }
}

} // namespace

std::optional<int> PaintEstimateSheet(QPagedPaintDevice& device, const LastCalculation& calculation, QDate date)
{
    QPainter painter;
    if (!painter.begin(&device))
        return std::nullopt;
    // The painter's origin is the page's corner: the margins are the sheet's own.
    Sheet sheet(device, painter);
    const std::vector<TextRow> inputs = InputRows(calculation.inputs);
    const std::vector<TextRow> report = ReportRows(calculation);
    // No drawing after a fault: the inputs that stopped the calculation
    // may describe no house at all.
    const std::optional<WallDrawing> drawing =
        calculation.fault ? std::nullopt : MakeWallDrawing(ToCalcInputs(calculation.inputs));
    std::optional<DrawingBlock> block;
    if (drawing)
        block.emplace(sheet, *drawing, sheet.Width());
    const double drawingHeight = block ? sheet.Mm(kColumnGap) + block->Height(sheet) : 0;

    // An ordinary house: one page, the inputs on the left and the report on
    // the right, the drawing under both.
    const double inputsWidth = (sheet.Width() - sheet.Mm(kColumnGap)) * kInputsShare;
    const double reportWidth = sheet.Width() - sheet.Mm(kColumnGap) - inputsWidth;
    const double top = BodyTop(sheet, 1, date);
    const std::vector<TextRow> inputsColumn = sheet.Wrap(inputs, inputsWidth);
    const std::vector<TextRow> reportColumn = sheet.Wrap(report, reportWidth);
    const double columns = std::max(sheet.Height(inputsColumn), sheet.Height(reportColumn));
    if (top + columns + drawingHeight <= sheet.Bottom()) {
        PaintHeader(sheet, date, 1, 1);
        double y = top;
        for (const TextRow& row : inputsColumn)
            y = sheet.Paint(row, sheet.Left(), y, inputsWidth);
        y = top;
        const double reportLeft = sheet.Left() + inputsWidth + sheet.Mm(kColumnGap);
        for (const TextRow& row : reportColumn)
            y = sheet.Paint(row, reportLeft, y, reportWidth);
        if (block)
            block->Paint(sheet, sheet.Left(), top + columns + sheet.Mm(kColumnGap));
        return painter.end() ? std::optional<int>(1) : std::nullopt;
    }

    // A longer one: the inputs, the report and the drawing one after
    // another across the page, broken only between rows.
    struct Piece {
        const TextRow* row;
        double height;
        int page = 1;
        double y = 0;
    };
    std::vector<TextRow> rows = sheet.Wrap(inputs, sheet.Width());
    for (TextRow& row : sheet.Wrap(report, sheet.Width()))
        rows.push_back(std::move(row));
    std::vector<Piece> pieces;
    for (const TextRow& row : rows)
        pieces.push_back({&row, sheet.Height(row)});
    if (block)
        pieces.push_back({nullptr, drawingHeight});
    int page = 1;
    double y = top;
    for (Piece& piece : pieces) {
        const double pageTop = BodyTop(sheet, page, date);
        if (y + piece.height > sheet.Bottom() && y > pageTop) {
            ++page;
            y = BodyTop(sheet, page, date);
        }
        piece.page = page;
        piece.y = y;
        y += piece.height;
    }
    const int pages = page;
    PaintHeader(sheet, date, 1, pages);
    page = 1;
    for (const Piece& piece : pieces) {
        if (piece.page != page) {
            if (!sheet.NewPage()) {
                painter.end();
                return std::nullopt;
            }
            page = piece.page;
            PaintHeader(sheet, date, page, pages);
        }
        if (piece.row != nullptr)
            sheet.Paint(*piece.row, sheet.Left(), piece.y, sheet.Width());
        else
            block->Paint(sheet, sheet.Left(), piece.y + sheet.Mm(kColumnGap));
    }
    return painter.end() ? std::optional<int>(pages) : std::nullopt;
}

void SaveEstimateSheet(const LastCalculation& calculation, const QString& path)
{
    const auto failure = [&path](const QString& reason) {
        return Exception(QStringLiteral("Отчет не сохранен в файл \"%1\" (%2)").arg(path, reason).toStdString());
    };
    EnsureDesignFont();
    // Laid out in a scratch file first, then written as estimate files are:
    // a failed export leaves the previous file whole.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw failure(QStringLiteral("не удалось создать временную папку"));
    const QString laidOut = scratch.filePath(QStringLiteral("sheet.pdf"));
    {
        QPdfWriter writer(laidOut);
        writer.setTitle(QStringLiteral("Расчет стен из арболитовых блоков"));
        // The PDF writer has no author field: the program that made the
        // sheet is its creator.
        writer.setCreator(QStringLiteral("Tessarin %1").arg(QString::fromStdString(VersionText())));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                         QPageLayout::Millimeter, QMarginsF()));
        if (!PaintEstimateSheet(writer, calculation, SheetDate()))
            throw failure(QStringLiteral("не удалось записать временный файл"));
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
