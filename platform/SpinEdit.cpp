#include "SpinEdit.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <algorithm>

namespace platform {

namespace {
constexpr int kMaxLength = 3;
}

SpinEdit::SpinEdit(int minValue, int maxValue, int increment, int value, QWidget* parent)
    : QAbstractSpinBox(parent), min_(minValue), max_(maxValue), increment_(increment) {
    lineEdit()->setMaxLength(kMaxLength);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    SetValue(value);
}

int SpinEdit::Clamp(int value) const {
    return std::clamp(value, min_, max_);
}

int SpinEdit::Value() const {
    bool ok = false;
    const int value = text().trimmed().toInt(&ok, 10);
    return ok ? value : min_;
}

void SpinEdit::SetValue(int value) {
    lineEdit()->setText(QString::number(Clamp(value)));
}

void SpinEdit::stepBy(int steps) {
    SetValue(Value() + steps * increment_);
}

QValidator::State SpinEdit::validate(QString& input, int&) const {
    // Any text that fits is accepted; it is judged when it is read.
    return input.size() <= kMaxLength ? QValidator::Acceptable : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (Value() < max_) enabled |= StepUpEnabled;
    if (Value() > min_) enabled |= StepDownEnabled;
    return enabled;
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    const int value = Value();
    if (value != Clamp(value) || text().trimmed() != QString::number(value)) SetValue(value);
    QAbstractSpinBox::focusOutEvent(event);
    // The field is left only when the focus moves to another control: not when
    // the window loses the activation (to another program, or while it closes
    // and is torn down) or a popup menu opens over it. The focus comes back
    // to the field in both cases, and it is left when it moves on from there.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit Exited();
}

}  // namespace platform
