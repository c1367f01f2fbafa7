// Calculate: gather the inputs, run the calculation, show the report.
#include <QStringList>

#include "Unit_calc_block.h"
#include "error_report.h"

namespace {

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }
std::string Text(const QComboBox* combo) { return combo->currentText().toStdString(); }

} // namespace

void TFormCalc::ButtonCalcClick(QObject*)
{
    NormaliseCounts();
    const tessarin::CalcReport report = tessarin::Calculate(GatherInputs());
    if (report.cleared)
        ShowReport(report.lines);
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

// One paragraph a line; an empty line is an empty paragraph.
void TFormCalc::ShowReport(const std::vector<std::string>& lines)
{
    QStringList paragraphs;
    paragraphs.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        paragraphs << QString::fromStdString(line);
    RichEdit->setPlainText(paragraphs.join(u'\n'));
}
