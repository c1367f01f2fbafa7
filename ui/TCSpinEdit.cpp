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

std::int32_t TCSpinEdit::Value() const
{
    return tessarin::ReadCountText(lineEdit()->text().toStdString()).value_or(minValue_);
}

void TCSpinEdit::Normalise()
{
    if (!tessarin::ReadCountText(lineEdit()->text().toStdString()))
        SetValue(minValue_);
}

void TCSpinEdit::SetValue(std::int32_t value) { lineEdit()->setText(QString::number(value)); }

QString TCSpinEdit::Text() const { return lineEdit()->text(); }

void TCSpinEdit::SetText(const QString& text) { lineEdit()->setText(text); }

void TCSpinEdit::stepBy(int steps)
{
    Normalise();
    const std::int64_t stepped = std::int64_t{Value()} + std::int64_t{steps} * increment_;
    SetValue(Clamped(stepped));
    selectAll();
}

// Any text may stand in the field: the reading rule copes with all of it.
QValidator::State TCSpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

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

// Only a move to another control of the window leaves the field. An error
// box or another application taking the window's activation does not: the
// focus comes back to the field with its text as typed.
void TCSpinEdit::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        QAbstractSpinBox::focusOutEvent(event);
        return;
    }
    Normalise();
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
