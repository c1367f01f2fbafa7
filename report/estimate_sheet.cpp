#include "estimate_sheet.h"

#include <QDateTime>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "design_font.h"
#include "estimate_file.h"
#include "exception.h"
#include "input_rules.h"
#include "paged_document.h"
#include "version_text.h"

namespace tessarin {

namespace {

// A count as the calculation reads it (a text that is not a count is 0, as
// the window makes it), a list by its item, an edit as typed.
QString ValueText(const WindowInputs& inputs, const InputSpec& input)
{
    switch (input.kind) {
    case InputKind::List:
        return QString::fromStdString(inputs.itemText(input.id));
    case InputKind::Count:
        return QString::number(inputs.count(input.id));
    case InputKind::Edit:
    case InputKind::Check:
        break;
    }
    return QString::fromStdString(inputs.text(input.id));
}

} // namespace

std::vector<SheetGroup> SheetGroups(const WindowInputs& inputs)
{
    std::vector<SheetGroup> groups;
    for (const InputGroup& group : kInputGroups) {
        SheetGroup sheet{QString::fromUtf8(group.title), {}};
        const std::optional<Input> check = Member(group.id, Role::TotalCheck);
        const bool total = check && inputs.checked(*check);
        const bool open = IsOpen(inputs, group.id);
        for (const InputSpec& input : group.Inputs()) {
            const bool shown = input.role == Role::Count ||
                               (input.role != Role::TotalCheck && open && (input.role == Role::Total) == total);
            if (shown)
                sheet.entries.push_back(
                    {QString::fromUtf8(input.label), ValueText(inputs, input), QString::fromUtf8(input.unit)});
        }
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

std::unique_ptr<QTextDocument> EstimateSheet(const LastCalculation& calculation, QDate date, const QFont& font)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);

    QTextCursor cursor(document.get());
    QTextCharFormat plain;
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    QFont titleFont = font;
    titleFont.setBold(true);
    if (font.pixelSize() > 0)
        titleFont.setPixelSize(font.pixelSize() * 3 / 2);
    else
        titleFont.setPointSizeF(font.pointSizeF() * 1.5);
    QTextCharFormat title;
    title.setFont(titleFont);
    bool first = true;
    const auto paragraph = [&](const QString& text, const QTextCharFormat& format) {
        if (!first)
            cursor.insertBlock();
        first = false;
        cursor.insertText(text, format);
    };

    paragraph(QStringLiteral("Расчет стен из арболитовых блоков"), title);
    paragraph(QStringLiteral("Дата: %1. Tessarin, версия %2")
                  .arg(date.toString(QStringLiteral("dd.MM.yyyy")), QString::fromStdString(VersionText())),
              plain);
    for (const SheetGroup& group : SheetGroups(calculation.inputs)) {
        paragraph(QString(), plain);
        paragraph(group.title, heading);
        for (const SheetEntry& entry : group.entries) {
            QString line = entry.label + QStringLiteral(": ") + entry.value;
            if (!entry.unit.isEmpty())
                line += u' ' + entry.unit;
            paragraph(line, plain);
        }
    }
    paragraph(QString(), plain);
    paragraph(QStringLiteral("Отчет"), heading);
    for (const std::string& line : calculation.lines)
        paragraph(QString::fromStdString(line), plain);
    if (calculation.fault) {
        paragraph(QString(), plain);
        paragraph(QString::fromStdString(calculation.fault->message), heading);
    }
    return document;
}

void SaveEstimateSheet(const LastCalculation& calculation, const QString& path)
{
    const auto failure = [&path](const QString& reason) {
        return Exception(QStringLiteral("Отчет не сохранен в файл \"%1\" (%2)").arg(path, reason).toStdString());
    };
    EnsureDesignFont();
    const std::unique_ptr<QTextDocument> sheet = EstimateSheet(calculation, SheetDate(), DesignFont(16));
    // Laid out in a scratch file first, then written as estimate files are:
    // a failed export leaves the previous file whole.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw failure(QStringLiteral("не удалось создать временную папку"));
    const QString laidOut = scratch.filePath(QStringLiteral("sheet.pdf"));
    {
        constexpr double kMarginMillimetres = 10;
        QPdfWriter writer(laidOut);
        writer.setTitle(QStringLiteral("Расчет"));
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                        QPageLayout::Millimeter));
        if (!PaintDocumentPages(writer, *sheet))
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
