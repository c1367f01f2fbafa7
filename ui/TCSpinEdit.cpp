#include "TCSpinEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "count_text.h"

TCSpinEdit::TCSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setAccelerated(false);
    setKeyboardTracking(true);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &TCSpinEdit::Change);
}

std::int32_t TCSpinEdit::Value()
{
    if (const auto value = tessarin::ReadCountText(lineEdit()->text().toStdString()))
        return *value;
    SetValue(minValue_);
    return minValue_;
}

void TCSpinEdit::SetValue(std::int32_t value)
{
    lineEdit()->setText(QString::number(value));
}

QString TCSpinEdit::Text() const
{
    return lineEdit()->text();
}

void TCSpinEdit::SetText(const QString& text)
{
    lineEdit()->setText(text);
}

void TCSpinEdit::stepBy(int steps)
{
    const std::int64_t stepped = std::int64_t{Value()} + std::int64_t{steps} * increment_;
    SetValue(Clamped(stepped));
    selectAll();
}

// Any text may stand in the field: the reading rule copes with all of it.
QValidator::State TCSpinEdit::validate(QString&, int&) const
{
    return QValidator::Acceptable;
}

void TCSpinEdit::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled TCSpinEdit::stepEnabled() const
{
    if (!isEnabled() || isReadOnly())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

void TCSpinEdit::keyPressEvent(QKeyEvent* event)
{
    // Enter belongs to the window's default button; the typed value stays
    // as it is, unclamped.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TCSpinEdit::focusOutEvent(QFocusEvent* event)
{
    const std::int32_t value = Value();
    const std::int32_t clamped = Clamped(value);
    if (clamped != value)
        SetValue(clamped);
    QAbstractSpinBox::focusOutEvent(event);
}

std::int32_t TCSpinEdit::Clamped(std::int64_t value) const
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, minValue_, maxValue_));
}
