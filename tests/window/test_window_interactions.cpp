// The shared interaction cases through the window's own controls: the same
// table the model of the inputs and the web page answer.

#include "interaction_cases.h"
#include "window_test.h"

#include <QGroupBox>

#include "input_table.h"

namespace window_tests {

// Replays each shared interaction case on the window and checks three outcomes: which inputs are
// disabled, which groups are collapsed, and the texts left in named controls. Each data row
// carries only an index, so the case is loaded again from LoadInteractionCases inside the test.
// Its steps are parsed one at a time and sent to the matching window action before anything is
// read.
class TestWindowInteractions : public WindowTest {
    Q_OBJECT

private slots:
    void interactionCases_data() { AddInteractionRows(); }

    void interactionCases()
    {
        QFETCH(int, index);
        const InteractionCase one = LoadInteractionCases().at(index);
        for (const QString& text : one.steps) {
            const InteractionStep step = ParseInteractionStep(text);
            switch (step.kind) {
            case InteractionStep::Count:
                w_->TypeCount(step.name, step.text);
                break;
            case InteractionStep::Click:
                w_->Click(step.name);
                break;
            case InteractionStep::Pick:
                w_->Pick(step.name, step.index);
                break;
            case InteractionStep::Text:
                w_->SetText(step.name, step.text);
                break;
            }
        }
        // The focus leaves the last count typed, as a user moving on does.
        w_->Control(QStringLiteral("Edit_b"))->setFocus();

        // Names are gathered in kWindowInputs order and joined, so a failure shows the whole list
        // rather than the first control that differs; the case's list must follow the same order.
        QStringList disabled;
        for (const tessarin::InputSpec& input : tessarin::kWindowInputs) {
            if (!w_->Control(QLatin1String(input.name))->isEnabled())
                disabled << QLatin1String(input.name);
        }
        QCOMPARE(disabled.join(QStringLiteral(", ")), one.disabled.join(QStringLiteral(", ")));
        QStringList closed;
        for (const tessarin::InputGroup& group : tessarin::kInputGroups) {
            // A group box 42 pixels high is how a collapsed group shows here.
            if (w_->Control<QGroupBox>(QLatin1String(group.box))->height() == 42)
                closed << QLatin1String(group.box);
        }
        QCOMPARE(closed.join(QStringLiteral(", ")), one.closed.join(QStringLiteral(", ")));
        for (auto text = one.texts.cbegin(); text != one.texts.cend(); ++text) {
            // Count fields are read through CountText and every other control through Text.
            const bool count = qobject_cast<TCSpinEdit*>(w_->Control(text.key())) != nullptr;
            QCOMPARE(count ? w_->CountText(text.key()) : w_->Text(text.key()), text.value());
        }
    }
};

QObject* MakeInteractionTests() { return new TestWindowInteractions; }

} // namespace window_tests

#include "test_window_interactions.moc"
