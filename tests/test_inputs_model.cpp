// The model of the inputs: the shared interaction cases answered by its
// rules, and one calculation from the inputs to the report it shows.

#include <QtTest>

#include "input_rules.h"
#include "interaction_cases.h"
#include "last_calculation.h"

using tessarin::Input;
using tessarin::WindowInputs;

namespace {

Input Named(const QString& name)
{
    const std::optional<Input> input = tessarin::FindInput(name.toStdString());
    if (!input)
        qFatal("No input %s", qPrintable(name));
    return *input;
}

} // namespace

class TestInputsModel : public QObject {
    Q_OBJECT

private slots:
    void interactionCases_data() { AddInteractionRows(); }

    // The steps as a front end takes them through the model: a disabled
    // control does not answer.
    void interactionCases()
    {
        QFETCH(int, index);
        const InteractionCase one = LoadInteractionCases().at(index);
        WindowInputs inputs;
        for (const QString& text : one.steps) {
            const InteractionStep step = ParseInteractionStep(text);
            const Input input = Named(step.name);
            if (!tessarin::IsEnabled(inputs, input))
                continue;
            switch (step.kind) {
            case InteractionStep::Count:
                inputs.set(input, tessarin::CountTextOnLeaving(step.text.toStdString()));
                break;
            case InteractionStep::Text:
                inputs.set(input, step.text.toStdString());
                break;
            case InteractionStep::Click:
                inputs.set(input, !inputs.checked(input));
                break;
            case InteractionStep::Pick:
                tessarin::Pick(inputs, input, step.index);
                break;
            }
        }

        QStringList disabled;
        for (const tessarin::InputSpec& input : tessarin::kWindowInputs) {
            if (!tessarin::IsEnabled(inputs, input.id))
                disabled << QLatin1String(input.name);
        }
        QCOMPARE(disabled.join(QStringLiteral(", ")), one.disabled.join(QStringLiteral(", ")));
        QStringList closed;
        for (const tessarin::InputGroup& group : tessarin::kInputGroups) {
            if (!tessarin::IsOpen(inputs, group.id))
                closed << QLatin1String(group.box);
        }
        QCOMPARE(closed.join(QStringLiteral(", ")), one.closed.join(QStringLiteral(", ")));
        for (auto text = one.texts.cbegin(); text != one.texts.cend(); ++text)
            QCOMPARE(QString::fromStdString(inputs.text(Named(text.key()))), text.value());
    }

    // What Calculate shows: its lines with the inputs they came from, the
    // fault after the lines before it, and no new report at all for a fault
    // before the report is emptied.
    void compute()
    {
        WindowInputs inputs;
        tessarin::Computed computed = tessarin::Compute(inputs);
        QVERIFY(!computed.fault);
        QVERIFY(computed.shown);
        QVERIFY(computed.shown->inputs == inputs);
        QCOMPARE(computed.shown->lines.front(), "Периметр ограждающих конструкций: 30 м");
        QCOMPARE(computed.shown->lines.size(), tessarin::Calculate(tessarin::ToCalcInputs(inputs)).lines.size());

        inputs.set(Input::Edit_BrickHeight, std::string("0"));
        computed = tessarin::Compute(inputs);
        QVERIFY(computed.fault);
        QVERIFY(computed.shown);
        QCOMPARE(computed.shown->fault->message, computed.fault->message);
        QCOMPARE(computed.shown->lines.at(1), "Площадь стен: 90 м2");

        inputs.set(Input::Edit_b, std::string("2e4932"));
        computed = tessarin::Compute(inputs);
        QVERIFY(computed.fault);
        QVERIFY(!computed.shown);
    }
};

QTEST_APPLESS_MAIN(TestInputsModel)
#include "test_inputs_model.moc"
