#pragma once

#include <QDoubleSpinBox>
#include <limits>

#include "display/NumberText.h"

namespace ostrel {

// A spin box that holds the exact value written to it, shown at its decimals, until the user
// edits its text; what the user types is read whole by the display layer's rule. Any text may
// be typed: one that reads as no number holds NaN and says why, so that no earlier value stays
// behind it. A number typed is held as typed, outside the range too (the window's checks refuse
// it by name); a program write or an arrow step is pinned to the range.
class NumberBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit NumberBox(QWidget* parent);

    void SetFormat(int decimals, double minimum, double maximum);
    void SetMaximumKept(double maximum);
    void SetExactValue(double value);
    double ExactValue() const { return reading.value; }
    NumberTextFault Fault() const { return reading.fault; }

    QValidator::State validate(QString& text, int& position) const override;
    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    void fixup(QString& text) const override;
    void stepBy(int steps) override;

signals:
    // The user changed what the box holds: by typing, an arrow, or a value set from outside.
    void numberEdited();

protected:
    StepEnabled stepEnabled() const override;

private:
    void OnTextEdited(const QString& text);
    void OnValueChanged(double value);
    void Hold(double value);

    int shownDecimals = 2;
    bool typed = false;  // the text is the user's, not the value's
    QString typedText;
    NumberReading reading;
    double held = 0;  // the spin box's own value when last written
    mutable double interpreted =
        std::numeric_limits<double>::quiet_NaN();  // the spin box's value of the text typed last
};

}  // namespace ostrel
