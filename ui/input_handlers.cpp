// Handlers of the input groups: enabling rules, collapsing and presets.
#include <array>

#include "Unit_calc_block.h"
#include "size_presets.h"
#include "window_inputs.h"

namespace {

constexpr int kCollapsedHeight = 42;

// Item 0 is the user's own sizes; item i writes preset i - 1 into the
// edits, the height first when asked.
template <std::size_t N>
void ApplySizePreset(int index, const std::array<tessarin::OpeningPreset, N>& presets, QLineEdit* width,
                     QLineEdit* height, bool heightFirst)
{
    if (index < 1 || index > static_cast<int>(N))
        return;
    const tessarin::OpeningPreset& preset = presets[static_cast<std::size_t>(index - 1)];
    if (heightFirst)
        height->setText(QString::fromUtf8(preset.height));
    width->setText(QString::fromUtf8(preset.width));
    if (!heightFirst)
        height->setText(QString::fromUtf8(preset.height));
}

} // namespace

// --- Envelope -------------------------------------------------------------

void TFormCalc::CheckBox_SClick(QObject*)
{
    const bool checked = CheckBox_S->isChecked();
    Edit_S->setEnabled(checked);
    Edit_b->setEnabled(!checked);
    Edit_a->setEnabled(!checked);
    Edit_h->setEnabled(!checked);
}

// The creation handler's sequence, which brings every group into the state
// its controls' values give: construction runs it with the block preset
// copied into the block's edits, opening a file without. A count handler
// enables its group's sizes without looking at the total-area box, so a
// checked box, which only a file brings, has its handler run once more
// after the counts, as checking it by hand would. (At construction no box
// is checked and the sequence is exactly the creation handler's.)
void TFormCalc::RunInputHandlers(bool copyBlockPreset)
{
    CheckBox_WindowSClick(this);
    CheckBox_DoorSClick(this);
    CheckBox_FrontSClick(this);
    CheckBox_SClick(this);
    if (copyBlockPreset)
        ComboBox_BrickChange(this);
    ComboBox_WallThicknessChange(this);
    CSpinEdit_FrontCountChange(this);
    CSpinEdit_WindowCountChange(this);
    CSpinEdit_DoorCountChange(this);
    for (const OpeningGroup& group : {WindowGroup(), DoorGroup(), FrontGroup()}) {
        if (group.totalCheck->isChecked())
            TotalAreaClick(group);
    }
    RealignLeftPane();
}

// The groups are stacked top-down; when one of them changes height the
// stack is laid out again, so the groups below and the button panel move.
void TFormCalc::RealignLeftPane()
{
    ScrollBox1Layout->invalidate();
    ScrollBox1Layout->activate();
}

// --- Openings -------------------------------------------------------------

TFormCalc::OpeningGroup TFormCalc::FrontGroup() const
{
    return {GroupBox_Front, 125, CSpinEdit_FrontCount, {Edit_FrontWidth, Edit_FrontLong}, CheckBox_FrontS, Edit_FrontS};
}

TFormCalc::OpeningGroup TFormCalc::WindowGroup() const
{
    return {GroupBox_Window,       152,
            CSpinEdit_WindowCount, {ComboBox_Window, Edit_WindowHeight, Edit_WindowWidth},
            CheckBox_WindowS,      Edit_WindowS};
}

TFormCalc::OpeningGroup TFormCalc::DoorGroup() const
{
    return {GroupBox_Door,  152,       CSpinEdit_DoorCount, {ComboBox_Door, Edit_DoorHeight, Edit_DoorWidth},
            CheckBox_DoorS, Edit_DoorS};
}

// Any count but 0, negative ones included, expands the group. A text that
// is not an integer is replaced by "0" first: that change runs this handler
// again, inside this one, as every change of the text does.
void TFormCalc::CountChange(const OpeningGroup& group)
{
    group.count->Normalise();
    const bool expanded = group.count->Value() != 0;
    group.box->setFixedHeight(expanded ? group.expandedHeight : kCollapsedHeight);
    for (QWidget* input : group.sizeInputs)
        input->setEnabled(expanded);
    group.totalCheck->setEnabled(expanded);
    RealignLeftPane();
}

void TFormCalc::TotalAreaClick(const OpeningGroup& group)
{
    const bool checked = group.totalCheck->isChecked();
    group.total->setEnabled(checked);
    group.count->setEnabled(!checked);
    for (QWidget* input : group.sizeInputs)
        input->setEnabled(!checked);
}

void TFormCalc::CSpinEdit_FrontCountChange(QObject*) { CountChange(FrontGroup()); }
void TFormCalc::CSpinEdit_WindowCountChange(QObject*) { CountChange(WindowGroup()); }
void TFormCalc::CSpinEdit_DoorCountChange(QObject*) { CountChange(DoorGroup()); }
void TFormCalc::CheckBox_FrontSClick(QObject*) { TotalAreaClick(FrontGroup()); }
void TFormCalc::CheckBox_WindowSClick(QObject*) { TotalAreaClick(WindowGroup()); }
void TFormCalc::CheckBox_DoorSClick(QObject*) { TotalAreaClick(DoorGroup()); }

void TFormCalc::ComboBox_WindowChange(QObject*)
{
    // A window's width first, a door's height first.
    ApplySizePreset(ComboBox_Window->currentIndex(), tessarin::WindowPresetTable, Edit_WindowWidth, Edit_WindowHeight,
                    false);
}

void TFormCalc::ComboBox_DoorChange(QObject*)
{
    ApplySizePreset(ComboBox_Door->currentIndex(), tessarin::DoorPresetTable, Edit_DoorWidth, Edit_DoorHeight, true);
}

// --- Block ----------------------------------------------------------------

// The design's list is replaced by the built-in sizes; selecting from code
// raises no change event, so the edits are filled by FormCreate.
void TFormCalc::FillBlockList()
{
    ComboBox_Brick->clear();
    for (const char* item : tessarin::input_items::kBrick)
        ComboBox_Brick->addItem(QString::fromUtf8(item));
    ComboBox_Brick->setCurrentIndex(1);
}

void TFormCalc::ComboBox_BrickChange(QObject*)
{
    const int index = ComboBox_Brick->currentIndex();
    if (index <= 0 || index > static_cast<int>(tessarin::BlockPresetTable.size()))
        return;
    const tessarin::BlockPreset& preset = tessarin::BlockPresetTable[static_cast<std::size_t>(index - 1)];
    Edit_BrickLong->setText(QString::fromUtf8(preset.length));
    Edit_BrickWidth->setText(QString::fromUtf8(preset.width));
    Edit_BrickHeight->setText(QString::fromUtf8(preset.height));
    Edit_BrickWeight->setText(QString::fromUtf8(preset.weight));
    Edit_BrickPrice->setText(QString::fromUtf8(preset.price));
}

// Choosing a wall thickness changes nothing until the next calculation.
void TFormCalc::ComboBox_WallThicknessChange(QObject*) {}
