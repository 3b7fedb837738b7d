#pragma once

#include <QWidget>

#include "flow/PressureUnit.h"
#include "method/ColumnSetup.h"
#include "resources/ResourceDocument.h"

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;

namespace ostrel {

// The fields of one column setup: gas, length, diameter, film, outlet mode and pressure (in
// the calculator's unit). Emits Changed on every edit.
class ColumnEditor : public QWidget {
    Q_OBJECT

public:
    ColumnEditor(const ResourceDocument& resources, PressureUnit unit, QWidget* parent = nullptr);

    void SetSetup(const ColumnSetup& setup);
    ColumnSetup Setup() const;
    // The form, so that owners can add their own rows under the column's.
    QFormLayout* Form() const { return form; }

signals:
    void Changed();

private:
    QDoubleSpinBox* AddNumber(const QString& label, int decimals, double maximum);
    void OnOutletModeChanged();

    PressureUnit unit;
    double inletTempC = 0;
    QFormLayout* form;
    QComboBox* gas;
    QDoubleSpinBox* length;
    QDoubleSpinBox* diameter;
    QDoubleSpinBox* film;
    QComboBox* outletMode;
    QDoubleSpinBox* outletPressure;
};

// A spin box for the method window: '.' decimals whatever the locale, tracking while typing.
QDoubleSpinBox* NewNumberBox(int decimals, double minimum, double maximum, QWidget* parent);

}  // namespace ostrel
