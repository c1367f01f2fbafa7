// The window's inputs as values: its controls found by the table of inputs,
// read and written in one place.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <stdexcept>

#include "Unit_calc_block.h"

// Every input's control, found once by its name in the table.
void TFormCalc::FindInputControls()
{
    // Each table entry's id indexes controls_, so Control is later one array lookup. A name the
    // form lacks throws logic_error, because every later cast assumes its slot holds a widget of
    // the entry's kind.
    for (const tessarin::InputSpec& input : tessarin::kWindowInputs) {
        auto* control = findChild<QWidget*>(QLatin1String(input.name));
        if (control == nullptr)
            throw std::logic_error(std::string("the window has no input ") + input.name);
        controls_[static_cast<std::size_t>(input.id)] = control;
    }
}

// The index is not checked. This is valid only after FindInputControls has filled the array.
QWidget* TFormCalc::Control(tessarin::Input input) const { return controls_[static_cast<std::size_t>(input)]; }

// Builds a fresh value from the controls on each call, in table order. Reading changes no control.
tessarin::WindowInputs TFormCalc::Inputs() const
{
    tessarin::WindowInputs inputs;
    for (const tessarin::InputSpec& input : tessarin::kWindowInputs) {
        QWidget* control = Control(input.id);
        // Each kind has one control class and one stored type: edits and counts as text, checks as
        // bool, lists as the selected index.
        switch (input.kind) {
        case tessarin::InputKind::Edit:
            inputs.set(input.id, static_cast<QLineEdit*>(control)->text().toStdString());
            break;
        case tessarin::InputKind::Count:
            // A count is kept as its raw text, not as a number, so text that is not an integer is
            // passed on as typed.
            inputs.set(input.id, static_cast<TCSpinEdit*>(control)->Text().toStdString());
            break;
        case tessarin::InputKind::Check:
            inputs.set(input.id, static_cast<QCheckBox*>(control)->isChecked());
            break;
        case tessarin::InputKind::List:
            inputs.set(input.id, static_cast<QComboBox*>(control)->currentIndex());
            break;
        }
    }
    return inputs;
}

// Lists first, selected without their preset copy, so that the edits' texts
// stand as given; then the texts and boxes.
void TFormCalc::WriteControls(const tessarin::WindowInputs& inputs)
{
    using tessarin::InputKind;
    // There is one pass over the table per kind, so the order of kinds holds however the table
    // orders its inputs.
    for (const InputKind kind : {InputKind::List, InputKind::Edit, InputKind::Count, InputKind::Check}) {
        for (const tessarin::InputSpec& input : tessarin::kWindowInputs) {
            if (input.kind != kind)
                continue;
            QWidget* control = Control(input.id);
            const auto& value = inputs.value(input.id);
            switch (kind) {
            case InputKind::List:
                static_cast<QComboBox*>(control)->setCurrentIndex(std::get<int>(value));
                break;
            case InputKind::Edit:
                static_cast<QLineEdit*>(control)->setText(QString::fromStdString(std::get<std::string>(value)));
                break;
            case InputKind::Count:
                // Written through the spin edit's own SetText as text, so a stored count comes
                // back exactly as it was read.
                static_cast<TCSpinEdit*>(control)->SetText(QString::fromStdString(std::get<std::string>(value)));
                break;
            case InputKind::Check:
                static_cast<QCheckBox*>(control)->setChecked(std::get<bool>(value));
                break;
            }
        }
    }
}

// Sets one edit's text from UTF-8. The caller must name an Edit input, because the cast is not
// checked.
void TFormCalc::WriteText(tessarin::Input input, const char* text)
{
    static_cast<QLineEdit*>(Control(input))->setText(QString::fromUtf8(text));
}
