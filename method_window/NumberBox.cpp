#include "NumberBox.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <cfloat>
#include <cmath>

namespace ostrel {

namespace {

// As many decimals as a double has: the spin box rounds nothing it is given.
constexpr int kEveryDecimal = DBL_MAX_10_EXP + DBL_DIG;

}  // namespace

NumberBox::NumberBox(QWidget* parent) : QDoubleSpinBox(parent) {
    setDecimals(kEveryDecimal);
    connect(lineEdit(), &QLineEdit::textEdited, this, &NumberBox::OnTextEdited);
    connect(this, &QDoubleSpinBox::valueChanged, this, &NumberBox::OnValueChanged);
}

void NumberBox::SetFormat(int decimals, double minimum, double maximum) {
    shownDecimals = decimals;
    setRange(minimum, maximum);
    SetExactValue(reading.fault == NumberTextFault::None ? reading.value : value());
}

void NumberBox::SetMaximumKept(double maximum) {
    setMaximum(maximum);
    if (!typed && reading.value > maximum) Hold(maximum);
    held = value();
}

// A value the window writes; NaN shows as an empty box, which reads as no number.
void NumberBox::SetExactValue(double value) {
    if (std::isnan(value)) {
        typed = true;
        typedText.clear();
        reading = ReadNumberText({});
        lineEdit()->setText(typedText);
        return;
    }
    Hold(std::clamp(value, minimum(), maximum()));
}

void NumberBox::Hold(double value) {
    typed = false;
    reading = {value, NumberTextFault::None};
    {
        const QSignalBlocker blocker(this);
        setValue(value);
    }
    held = QDoubleSpinBox::value();
    const QString shown = textFromValue(held);
    if (lineEdit()->text() != shown) lineEdit()->setText(shown);
}

// Whatever the user types stands: it is read when edited. The spin box's own value follows a
// number typed within the range (so that the arrows step from it), and nothing else.
QValidator::State NumberBox::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

double NumberBox::valueFromText(const QString& text) const {
    const NumberReading typedNow = ReadNumberText(text.toStdString());
    interpreted = typedNow.fault == NumberTextFault::None && typedNow.value >= minimum() &&
                          typedNow.value <= maximum()
                      ? typedNow.value
                      : value();
    return interpreted;
}

void NumberBox::fixup(QString&) const {}

QString NumberBox::textFromValue(double value) const {
    if (typed && value == held) return typedText;
    return QString::fromStdString(FormatFixed(value, shownDecimals));
}

// From the number the box holds; none from a text that is no number.
void NumberBox::stepBy(int steps) {
    if (reading.fault != NumberTextFault::None) return;
    const double stepped = std::clamp(reading.value + steps * singleStep(), minimum(), maximum());
    if (stepped == reading.value && !typed) return;
    Hold(stepped);
    selectAll();
    emit numberEdited();
}

QAbstractSpinBox::StepEnabled NumberBox::stepEnabled() const {
    if (reading.fault != NumberTextFault::None || isReadOnly()) return StepNone;
    StepEnabled enabled = StepNone;
    if (reading.value < maximum()) enabled |= StepUpEnabled;
    if (reading.value > minimum()) enabled |= StepDownEnabled;
    return enabled;
}

void NumberBox::OnTextEdited(const QString& text) {
    typed = true;
    typedText = text;
    const NumberReading now = ReadNumberText(text.toStdString());
    const bool same =
        now.fault == reading.fault &&
        (now.value == reading.value || (std::isnan(now.value) && std::isnan(reading.value)));
    reading = now;
    if (!same) emit numberEdited();
}

// A value set from outside the window's writes; the spin box's own reading of a typed text is
// reported as typed.
void NumberBox::OnValueChanged(double value) {
    if (value == held) return;
    if (value == interpreted) {
        held = value;
        interpreted = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    Hold(value);
    emit numberEdited();
}

}  // namespace ostrel
