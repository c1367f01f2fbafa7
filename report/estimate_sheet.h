#pragma once
// The estimate sheet that a PDF export writes: what was computed, when and
// by which version, the inputs that took part, and the report's lines as
// the pane shows them (with the fault's message under them after a fault).
// A sheet handed to someone who never saw the window says it all.

#include <QDate>
#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

#include "last_calculation.h"

class QTextDocument;

namespace tessarin {

// One input on the sheet: "label: value unit".
struct SheetEntry {
    QString label;
    QString value;
    QString unit;
};

struct SheetGroup {
    QString title;
    std::vector<SheetEntry> entries;
};

// The inputs that took part, grouped as the window groups them: lists by
// their visible item; an opening group's sizes only when its count is not
// 0; a total area in place of the sizes when its box is checked.
std::vector<SheetGroup> SheetGroups(const WindowInputs& inputs);

// The sheet's date: today, local time; SOURCE_DATE_EPOCH (seconds), when
// set, stands for the moment of the export, so that a test can fix it.
QDate SheetDate();

// The sheet as a document in the font given, to be laid out as print lays
// out the report.
std::unique_ptr<QTextDocument> EstimateSheet(const LastCalculation& calculation, QDate date, const QFont& font);

// Writes the sheet of the calculation, dated SheetDate(), in the design font
// as a PDF file on A4 pages, atomically: the previous file stays unless the
// whole new one is written. Throws tessarin::Exception naming the file when
// it cannot be written. Needs a QGuiApplication.
void SaveEstimateSheet(const LastCalculation& calculation, const QString& path);

} // namespace tessarin
