// Calculate: gather the inputs, run the calculation, show the report.
#include <QAction>
#include <QStringList>

#include "Unit_calc_block.h"
#include "error_report.h"
#include "report_text.h"

namespace {

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }
std::string Text(const QComboBox* combo) { return combo->currentText().toStdString(); }

} // namespace

void TFormCalc::ButtonCalcClick(QObject*)
{
    NormaliseCounts();
    const tessarin::CalcReport report = tessarin::Calculate(GatherInputs());
    // A fault before the pane is emptied leaves it, and its record, as they
    // were.
    if (report.cleared)
        ShowReport(tessarin::LastCalculation{Inputs(), tessarin::ReportLines(report.lines), report.fault});
    if (report.fault)
        tessarin::StandardErrorReport(this, QString::fromStdString(report.fault->message));
}

// Counts are taken in the order gables, windows, doors: a count whose text
// is not an integer is reset to "0", which runs its change handler.
void TFormCalc::NormaliseCounts()
{
    CSpinEdit_FrontCount->Normalise();
    CSpinEdit_WindowCount->Normalise();
    CSpinEdit_DoorCount->Normalise();
}

tessarin::CalcInputs TFormCalc::GatherInputs() const
{
    tessarin::CalcInputs in;
    in.length = Text(Edit_b);
    in.width = Text(Edit_a);
    in.height = Text(Edit_h);
    in.totalArea = Text(Edit_S);
    in.envelopeTotalMode = CheckBox_S->isChecked();

    in.gables = {CSpinEdit_FrontCount->Value(), Text(Edit_FrontWidth), Text(Edit_FrontLong), Text(Edit_FrontS),
                 CheckBox_FrontS->isChecked()};
    in.windows = {CSpinEdit_WindowCount->Value(), Text(Edit_WindowWidth), Text(Edit_WindowHeight), Text(Edit_WindowS),
                  CheckBox_WindowS->isChecked()};
    in.doors = {CSpinEdit_DoorCount->Value(), Text(Edit_DoorWidth), Text(Edit_DoorHeight), Text(Edit_DoorS),
                CheckBox_DoorS->isChecked()};

    in.wallThickness = Text(ComboBox_WallThickness);
    in.jointThickness = Text(ComboBox_SolutionThickness);
    in.blockLength = Text(Edit_BrickLong);
    in.blockWidth = Text(Edit_BrickWidth);
    in.blockHeight = Text(Edit_BrickHeight);
    in.blockWeight = Text(Edit_BrickWeight);
    in.blockPrice = Text(Edit_BrickPrice);
    in.meshIndex = ComboBox_Masonrymesh->currentIndex();
    return in;
}

// One paragraph a line; an empty line is an empty paragraph. The PDF
// sheet needs a calculation to show.
void TFormCalc::ShowReport(std::optional<tessarin::LastCalculation> calculation)
{
    if (calculation)
        RichEdit->setPlainText(calculation->lines.join(u'\n'));
    else
        RichEdit->clear();
    findChild<QAction*>(QStringLiteral("ActionSaveReportPdf"))->setEnabled(calculation.has_value());
    lastCalculation_ = std::move(calculation);
}
