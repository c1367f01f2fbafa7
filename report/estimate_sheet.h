#pragma once
// The estimate sheet that a PDF export writes: what was computed, when, by
// which version and for which site, the inputs that took part, the report's
// lines as the pane shows them (with the fault's message under them after a
// fault) and a drawing of the walls. A sheet handed to someone who never
// saw the window says it all, on one A4 page for an ordinary house.

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

#include "last_calculation.h"

class QPagedPaintDevice;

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

// Paints the sheet on the device's pages, A4 portrait with the sheet's own
// margins: on one page, the inputs on the left, the report on the right and
// the drawing under them; when that does not fit, the three one after
// another, a page broken only between lines, with the title and the page's
// number on every page. Returns the number of pages, or nothing when the
// device does not start the document or a page.
std::optional<int> PaintEstimateSheet(QPagedPaintDevice& device, const LastCalculation& calculation, QDate date);

// Writes the sheet of the calculation, dated SheetDate(), in the design font
// as a PDF file on A4 pages, atomically: the previous file stays unless the
// whole new one is written. Throws tessarin::Exception naming the file when
// it cannot be written. Needs a QGuiApplication.
void SaveEstimateSheet(const LastCalculation& calculation, const QString& path);

} // namespace tessarin
