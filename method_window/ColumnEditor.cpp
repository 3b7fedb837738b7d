#include "ColumnEditor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

#include "MethodTexts.h"
#include "flow/CarrierGasTable.h"

namespace ostrel {

namespace {

enum OutletChoice { kAtmosphere = 0, kVacuumOutlet = 1, kOther = 2 };

constexpr double kLargest = 1e6;

}  // namespace

QDoubleSpinBox* NewNumberBox(int decimals, double minimum, double maximum, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setLocale(QLocale::c());
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setKeyboardTracking(true);
    return box;
}

ColumnEditor::ColumnEditor(const ResourceDocument& resources, PressureUnit unit, QWidget* parent)
    : QWidget(parent), unit(unit), form(new QFormLayout(this)) {
    gas = new QComboBox(this);
    for (int position = 0; position < CarrierGasTable::Count(); ++position) {
        gas->addItem(resources.String(CarrierGasTable::Entry(position).nameId));
    }
    form->addRow(resources.String(method_ids::kGas), gas);
    length = AddNumber(resources.String(method_ids::kLength), 2, 1000);
    diameter = AddNumber(resources.String(method_ids::kDiameter), 3, 10);
    film = AddNumber(resources.String(method_ids::kFilm), 3, 1000);
    outletMode = new QComboBox(this);
    outletMode->addItems({resources.String(method_ids::kOneAtmosphere),
                          resources.String(method_ids::kVacuum),
                          resources.String(method_ids::kOtherOutlet)});
    form->addRow(resources.String(method_ids::kOutlet), outletMode);
    outletPressure = AddNumber(
        resources.String(method_ids::kOutletPressure).arg(UnitName(resources, unit)), 3, kLargest);
    connect(gas, &QComboBox::currentIndexChanged, this, &ColumnEditor::Changed);
    connect(outletMode, &QComboBox::currentIndexChanged, this, &ColumnEditor::OnOutletModeChanged);
}

QDoubleSpinBox* ColumnEditor::AddNumber(const QString& label, int decimals, double maximum) {
    // Any value may be typed: the method tools refuse what makes no sense, by name.
    QDoubleSpinBox* box = NewNumberBox(decimals, -maximum, maximum, this);
    form->addRow(label, box);
    connect(box, &QDoubleSpinBox::valueChanged, this, &ColumnEditor::Changed);
    return box;
}

void ColumnEditor::OnOutletModeChanged() {
    const double factor = PressureUnitFactor(unit);
    if (outletMode->currentIndex() == kAtmosphere) {
        outletPressure->setValue(kStandardAtmosphereDyn / factor);
    } else if (outletMode->currentIndex() == kVacuumOutlet) {
        outletPressure->setValue(0);
    }
    outletPressure->setEnabled(outletMode->currentIndex() == kOther);
    emit Changed();
}

void ColumnEditor::SetSetup(const ColumnSetup& setup) {
    const QSignalBlocker blockers[] = {QSignalBlocker(gas),        QSignalBlocker(length),
                                       QSignalBlocker(diameter),   QSignalBlocker(film),
                                       QSignalBlocker(outletMode), QSignalBlocker(outletPressure)};
    for (int position = 0; position < CarrierGasTable::Count(); ++position) {
        if (CarrierGasTable::Entry(position).nameId == setup.gas.nameId) {
            gas->setCurrentIndex(position);
        }
    }
    length->setValue(setup.lengthM);
    diameter->setValue(setup.innerDiameterMm);
    film->setValue(setup.filmUm);
    const OutletChoice choice = setup.outletAbsDyn == kStandardAtmosphereDyn ? kAtmosphere
                                : setup.outletAbsDyn == 0                    ? kVacuumOutlet
                                                                             : kOther;
    outletMode->setCurrentIndex(choice);
    outletPressure->setValue(setup.outletAbsDyn / PressureUnitFactor(unit));
    outletPressure->setEnabled(choice == kOther);
    inletTempC = setup.inletTempC;
}

ColumnSetup ColumnEditor::Setup() const {
    ColumnSetup setup;
    setup.gas = CarrierGasTable::Entry(std::max(0, gas->currentIndex()));
    setup.lengthM = length->value();
    setup.innerDiameterMm = diameter->value();
    setup.filmUm = film->value();
    switch (outletMode->currentIndex()) {
        case kAtmosphere:
            setup.outletAbsDyn = kStandardAtmosphereDyn;
            break;
        case kVacuumOutlet:
            setup.outletAbsDyn = 0;
            break;
        default:
            setup.outletAbsDyn = outletPressure->value() * PressureUnitFactor(unit);
    }
    setup.inletTempC = inletTempC;
    return setup;
}

}  // namespace ostrel
