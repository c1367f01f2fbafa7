#pragma once
// The report as text outside the window: UTF-8, every line followed by a
// line feed, an empty report as no bytes at all.

#include <QByteArray>
#include <QStringList>

#include <string>
#include <vector>

namespace tessarin {

QByteArray ReportText(const QStringList& lines);

// The lines of a calculation (UTF-8) as text lines.
QStringList ReportLines(const std::vector<std::string>& lines);

} // namespace tessarin
