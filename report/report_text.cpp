/*
 * Converts a calculation's UTF-8 lines to Qt strings and joins lines into line-feed-terminated
 * UTF-8 bytes.
 */
#include "report_text.h"

namespace tessarin {

QByteArray ReportText(const QStringList& lines)
{
    QByteArray text;
    // Each line gains its own terminator, so no separator is needed between lines.
    for (const QString& line : lines)
        text += line.toUtf8() + '\n';
    return text;
}

QStringList ReportLines(const std::vector<std::string>& lines)
{
    QStringList result;
    result.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        result << QString::fromStdString(line);
    return result;
}

} // namespace tessarin
