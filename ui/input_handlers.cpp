// Handlers of the input groups: enabling, collapsing and presets, each by
// the rules of the model of the inputs.
#include "Unit_calc_block.h"
#include "input_rules.h"

namespace {

using tessarin::Group;
using tessarin::Input;
using tessarin::Role;

constexpr int kCollapsedHeight = 42;

// An open group's height in the design.
int ExpandedHeight(Group group) { return group == Group::Gables ? 125 : 152; }

} // namespace

// --- Envelope -------------------------------------------------------------

void TFormCalc::CheckBox_SClick(QObject*) { ShowEnabledStates(Group::Envelope); }

// The creation handler's sequence, which brings every group into the state
// its controls' values give: construction runs it with the block preset
// copied into the block's edits, opening a file without. (At construction
// no box is checked and the sequence is exactly the creation handler's.)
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
    RealignLeftPane();
}

void TFormCalc::ApplyInputs(const tessarin::WindowInputs& inputs)
{
    WriteControls(inputs);
    // The block list was selected without its preset copy: the file's texts
    // stand.
    RunInputHandlers(false);
}

// The groups are stacked top-down; when one of them changes height the
// stack is laid out again, so the groups below and the button panel move.
void TFormCalc::RealignLeftPane()
{
    ScrollBox1Layout->invalidate();
    ScrollBox1Layout->activate();
}

void TFormCalc::ShowEnabledStates(Group group)
{
    const tessarin::WindowInputs inputs = Inputs();
    for (const tessarin::InputSpec& input : tessarin::GroupOf(group).Inputs())
        Control(input.id)->setEnabled(tessarin::IsEnabled(inputs, input.id));
}

// --- Openings -------------------------------------------------------------

// A text that is not an integer is replaced by "0" first: that change runs
// this handler again, inside this one, as every change of the text does.
void TFormCalc::CountChange(Group group)
{
    static_cast<TCSpinEdit*>(Control(*tessarin::Member(group, Role::Count)))->Normalise();
    ShowEnabledStates(group);
    auto* box = findChild<QGroupBox*>(QLatin1String(tessarin::GroupOf(group).box));
    box->setFixedHeight(tessarin::IsOpen(Inputs(), group) ? ExpandedHeight(group) : kCollapsedHeight);
    RealignLeftPane();
}

void TFormCalc::CSpinEdit_FrontCountChange(QObject*) { CountChange(Group::Gables); }
void TFormCalc::CSpinEdit_WindowCountChange(QObject*) { CountChange(Group::Windows); }
void TFormCalc::CSpinEdit_DoorCountChange(QObject*) { CountChange(Group::Doors); }
void TFormCalc::CheckBox_FrontSClick(QObject*) { ShowEnabledStates(Group::Gables); }
void TFormCalc::CheckBox_WindowSClick(QObject*) { ShowEnabledStates(Group::Windows); }
void TFormCalc::CheckBox_DoorSClick(QObject*) { ShowEnabledStates(Group::Doors); }

void TFormCalc::WritePreset(Input list)
{
    for (const tessarin::PresetWrite& write :
         tessarin::PresetWrites(list, static_cast<QComboBox*>(Control(list))->currentIndex()))
        WriteText(write.input, write.text);
}

void TFormCalc::ComboBox_WindowChange(QObject*) { WritePreset(Input::ComboBox_Window); }
void TFormCalc::ComboBox_DoorChange(QObject*) { WritePreset(Input::ComboBox_Door); }

// --- Block ----------------------------------------------------------------

// The design's list is replaced by the built-in sizes; selecting from code
// raises no change event, so the edits are filled by FormCreate.
void TFormCalc::FillBlockList()
{
    const tessarin::InputSpec& list = tessarin::RowOf(Input::ComboBox_Brick);
    ComboBox_Brick->clear();
    for (const char* item : list.items)
        ComboBox_Brick->addItem(QString::fromUtf8(item));
    ComboBox_Brick->setCurrentIndex(list.startIndex);
}

void TFormCalc::ComboBox_BrickChange(QObject*) { WritePreset(Input::ComboBox_Brick); }

// Choosing a wall thickness changes nothing until the next calculation.
void TFormCalc::ComboBox_WallThicknessChange(QObject*) {}
