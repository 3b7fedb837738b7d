#pragma once

#include "flow/CarrierGas.h"

namespace ostrel {

// A column on an instrument: what a method keeps while the oven runs its program.
// Each field names its unit; the outlet is absolute, 0 = vacuum.
struct ColumnSetup {
    CarrierGas gas;
    double lengthM = 0;
    double innerDiameterMm = 0;
    double filmUm = 0;
    double outletAbsDyn = 0;
    double inletTempC = 0;
};

// How the carrier is driven across an oven program, with the set point in the mode's unit:
// inlet pressure dyn/cm^2 gauge, outlet flow mL/min (at 1 atm and 298.15 K), velocity cm/s.
enum class ControlMode { ConstantPressure, ConstantFlow, ConstantVelocity };

struct CarrierControl {
    ControlMode mode = ControlMode::ConstantPressure;
    double setPoint = 0;
};

}  // namespace ostrel
