#include "estimate_sheet.h"

#include <QDateTime>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "version_text.h"

namespace tessarin {

namespace {

// A count as the calculation reads it (a text that is not a count is 0, as
// the window makes it), a list by its item, an edit as typed.
QString ValueText(const WindowInputs& inputs, std::size_t index)
{
    const InputSpec& input = kWindowInputs[index];
    switch (input.kind) {
    case InputKind::List:
        return QString::fromUtf8(input.items[static_cast<std::size_t>(std::get<int>(inputs.value(index)))]);
    case InputKind::Count:
        return QString::number(inputs.count(QLatin1String(input.name)));
    case InputKind::Edit:
    case InputKind::Check:
        break;
    }
    return std::get<QString>(inputs.value(index));
}

} // namespace

std::vector<SheetGroup> SheetGroups(const WindowInputs& inputs)
{
    std::vector<SheetGroup> groups;
    for (const InputGroup& group : kInputGroups) {
        SheetGroup sheet{QString::fromUtf8(group.title), {}};
        // A group without a count always takes part; one without a check box
        // has no total area.
        bool counted = true;
        bool total = false;
        for (std::size_t i = group.first; i < group.first + group.count; ++i) {
            const InputSpec& input = kWindowInputs[i];
            if (input.kind == InputKind::Count)
                counted = inputs.count(QLatin1String(input.name)) != 0;
            if (input.kind == InputKind::Check)
                total = std::get<bool>(inputs.value(i));
        }
        for (std::size_t i = group.first; i < group.first + group.count; ++i) {
            const InputSpec& input = kWindowInputs[i];
            const bool isTotal = i > group.first && kWindowInputs[i - 1].kind == InputKind::Check;
            const bool shown =
                input.kind == InputKind::Count || (input.kind != InputKind::Check && counted && isTotal == total);
            if (shown)
                sheet.entries.push_back(
                    {QString::fromUtf8(input.label), ValueText(inputs, i), QString::fromUtf8(input.unit)});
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
    for (const QString& line : calculation.lines)
        paragraph(line, plain);
    if (calculation.fault) {
        paragraph(QString(), plain);
        paragraph(QString::fromStdString(calculation.fault->message), heading);
    }
    return document;
}

} // namespace tessarin
