// A number field with up and down arrows that behaves like the classic spin edit:
// up to MaxLength characters of any text can be typed, text that is not a number
// reads as the minimum, and the value is brought into range when the focus leaves.
#pragma once

#include <QAbstractSpinBox>

namespace platform {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
  public:
    SpinEdit(int minValue, int maxValue, int increment, int value, QWidget* parent = nullptr);

    // The text as a number, or the minimum when it is not one. Not clamped:
    // the range is enforced when the focus leaves.
    int Value() const;
    // Shows a value, brought into range first.
    void SetValue(int value);
    int MinValue() const { return min_; }
    int MaxValue() const { return max_; }
    int Increment() const { return increment_; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

  signals:
    // The focus has left the field (after the value was brought into range).
    void Exited();

  protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int Clamp(int value) const;

    int min_;
    int max_;
    int increment_;
};

}  // namespace platform
