// Handlers of the input groups: enabling rules, collapsing and presets.
#include <array>

#include "Unit_calc_block.h"
#include "block_presets.h"

namespace {

constexpr int kCollapsedHeight = 42;

// Texts that a size preset writes, in the order it writes them.
struct SizePreset {
    const char* first;
    const char* second;
};

// Items 1.. of the window list write the width, then the height.
constexpr std::array<SizePreset, 6> kWindowPresets{{
    {"1.15", "1.90"}, {"0.85", "1.15"}, {"1.15", "1.90"}, {"1.30", "2.20"}, {"1.50", "1.90"}, {"2.40", "2.10"},
}};

// Items 1.. of the door list write the height, then the width.
constexpr std::array<SizePreset, 3> kDoorPresets{{
    {"2", "0.6"}, {"2", "0.7"}, {"2", "0.8"},
}};

template <std::size_t N>
void ApplySizePreset(int index, const std::array<SizePreset, N>& presets, QLineEdit* first, QLineEdit* second)
{
    if (index < 1 || index > static_cast<int>(N))
        return;
    const SizePreset& preset = presets[static_cast<std::size_t>(index - 1)];
    first->setText(QString::fromUtf8(preset.first));
    second->setText(QString::fromUtf8(preset.second));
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
    return {GroupBox_Window, 152, CSpinEdit_WindowCount, {ComboBox_Window, Edit_WindowHeight, Edit_WindowWidth},
            CheckBox_WindowS, Edit_WindowS};
}

TFormCalc::OpeningGroup TFormCalc::DoorGroup() const
{
    return {GroupBox_Door, 152, CSpinEdit_DoorCount, {ComboBox_Door, Edit_DoorHeight, Edit_DoorWidth}, CheckBox_DoorS,
            Edit_DoorS};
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
    ApplySizePreset(ComboBox_Window->currentIndex(), kWindowPresets, Edit_WindowWidth, Edit_WindowHeight);
}

void TFormCalc::ComboBox_DoorChange(QObject*)
{
    ApplySizePreset(ComboBox_Door->currentIndex(), kDoorPresets, Edit_DoorHeight, Edit_DoorWidth);
}

// --- Block ----------------------------------------------------------------

// The design's list is replaced by the built-in sizes; selecting from code
// raises no change event, so the edits are filled by FormCreate.
void TFormCalc::FillBlockList()
{
    ComboBox_Brick->clear();
    ComboBox_Brick->addItem(QStringLiteral("Свои размеры"));
    for (const tessarin::BlockPreset& preset : tessarin::BlockPresetTable)
        ComboBox_Brick->addItem(QString::fromUtf8(preset.name));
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
