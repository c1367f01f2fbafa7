#pragma once
// A count field: an edit for whole numbers with up and down buttons.
//
// The text is the only state. Value is read from the text each time, without
// clamping; a text that is not an integer reads as MinValue. Normalise
// replaces such a text by MinValue, which raises Change like every other
// change of the text; the change handlers, Calculate, stepping and leaving
// the field normalise before they read. Stepping and leaving the field clamp
// to MinValue..MaxValue.

#include <QAbstractSpinBox>
#include <cstdint>

class TCSpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit TCSpinEdit(QWidget* parent = nullptr);

    std::int32_t Value() const;
    // Replaces a text that is not an integer by MinValue, raising Change; an
    // integer's text stays as it is.
    void Normalise();
    void SetValue(std::int32_t value);
    // The text exactly as it stands, and setting it as typing would.
    QString Text() const;
    void SetText(const QString& text);

    std::int32_t MinValue() const { return minValue_; }
    std::int32_t MaxValue() const { return maxValue_; }
    std::int32_t Increment() const { return increment_; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    // Raised on every change of the text: typed, stepped or set by the field.
    void Change();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::int32_t Clamped(std::int64_t value) const;

    std::int32_t minValue_ = 0;
    std::int32_t maxValue_ = 9999;
    std::int32_t increment_ = 1;
};
