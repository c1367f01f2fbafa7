/*
 * Works out the area of the gables, windows and doors, and the wall area left after them, writing
 * report lines as it goes. OpeningArea handles one group, taking its area formula and labels from
 * a GroupText constant. OpeningsSection calls it for gables, then windows, then doors, so their
 * lines reach the report in that order, before the wall line. Each formula is computed in Ext and
 * stored back to a double.
 */
#include "openings_section.h"

#include "extended.h"
#include "parse_number.h"
#include "report_line.h"

namespace tessarin {
TESSARIN_BACKEND_BEGIN

namespace {

enum class ItemShape { Triangle, Rectangle };

// The shape picks the area formula. The three labels begin the count line, the per-item line and
// the group-total line.
struct GroupText {
    ItemShape shape;
    const char* countLabel;
    const char* itemLabel;
    const char* totalLabel;
};

constexpr GroupText kGables{ItemShape::Triangle, "Фронтоны: ", "Площадь фронтона: ", "Общая площадь фронтонов: "};
constexpr GroupText kWindows{ItemShape::Rectangle, "Окна: ", "Площадь окна: ", "Общая площадь окон: "};
constexpr GroupText kDoors{ItemShape::Rectangle, "Двери: ", "Площадь двери: ", "Общая площадь дверей: "};

// One group's total area: count x item area, or the typed total when the
// group counts and its check box is checked.
double OpeningArea(const OpeningInputs& in, const GroupText& text, std::vector<std::string>& report)
{
    const double count = in.count;
    double itemArea = 0;
    double typedTotal = 0;
    if (text.shape == ItemShape::Triangle) {
        const double width = ParseNumber(in.width);
        const double height = ParseNumber(in.height);
        typedTotal = ParseNumber(in.total);
        // A triangle is half of width × height. For example, width 6 and height 2 give 0.5 × 6 × 2
        // = 6.
        itemArea = (Ext(0.5) * width * height).Store();
    } else {
        const double height = ParseNumber(in.height);
        const double width = ParseNumber(in.width);
        typedTotal = ParseNumber(in.total);
        itemArea = (Ext(height) * width).Store();
    }
    // This is computed even when the count is 0. Then no line is written and the group adds item
    // area × 0 to the wall formula.
    double total = (Ext(itemArea) * count).Store();

    if (count > 0) {
        // A checked box replaces the computed total with the typed one, and the count and per-item
        // lines are left out.
        if (in.totalChecked) {
            total = typedTotal;
        } else {
            ReportLine(report, text.countLabel, count, kUnrounded, " шт");
            ReportLine(report, text.itemLabel, itemArea, kHundredths, " м2");
        }
        ReportLine(report, text.totalLabel, total, kHundredths, " м2");
        BlankLine(report);
    }
    return total;
}

} // namespace

double OpeningsSection(const CalcInputs& inputs, const Envelope& envelope, std::vector<std::string>& report)
{
    // The order of these calls is the order of the groups' lines in the report.
    const double gableArea = OpeningArea(inputs.gables, kGables, report);
    const double windowArea = OpeningArea(inputs.windows, kWindows, report);
    const double doorArea = OpeningArea(inputs.doors, kDoors, report);

    // Gables do not count when the total wall area is typed.
    const double netWallArea =
        envelope.totalMode
            ? (Ext(envelope.typedTotalArea) - windowArea - doorArea).Store()
            : (Ext(envelope.perimeter) * envelope.cornerHeight + gableArea - windowArea - doorArea).Store();

    // In the computed mode, perimeter 40, corner height 3, gables 12, windows 6 and doors 2 give
    // 40 × 3 + 12 − 6 − 2 = 124.
    ReportLine(report, "Общая площадь стен: ", netWallArea, kHundredths, " м2");
    BlankLine(report);
    return netWallArea;
}

TESSARIN_BACKEND_END
} // namespace tessarin
