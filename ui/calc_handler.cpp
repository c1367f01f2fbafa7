// Calculate: normalise the counts, read the inputs, compute, show the report.
#include <QAction>
#include <QStringList>

#include "Unit_calc_block.h"
#include "error_report.h"
#include "report_text.h"

void TFormCalc::ButtonCalcClick(QObject*)
{
    NormaliseCounts();
    tessarin::Computed computed = tessarin::Compute(Inputs());
    // A fault before the pane is emptied leaves it, and its record, as they
    // were.
    if (computed.shown)
        ShowReport(std::move(computed.shown));
    if (computed.fault)
        tessarin::StandardErrorReport(this, QString::fromStdString(computed.fault->message));
}

// Counts are taken in the order gables, windows, doors: a count whose text
// is not an integer is reset to "0", which runs its change handler.
void TFormCalc::NormaliseCounts()
{
    CSpinEdit_FrontCount->Normalise();
    CSpinEdit_WindowCount->Normalise();
    CSpinEdit_DoorCount->Normalise();
}

// One paragraph a line; an empty line is an empty paragraph. The PDF
// sheet needs a calculation to show.
void TFormCalc::ShowReport(std::optional<tessarin::LastCalculation> calculation)
{
    if (calculation)
        RichEdit->setPlainText(tessarin::ReportLines(calculation->lines).join(u'\n'));
    else
        RichEdit->clear();
    findChild<QAction*>(QStringLiteral("ActionSaveReportPdf"))->setEnabled(calculation.has_value());
    lastCalculation_ = std::move(calculation);
}
