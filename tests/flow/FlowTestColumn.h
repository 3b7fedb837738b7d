/*
 * Supplies the flow tests with one shared set of column conditions and with outlet pressures to
 * use on it. The wrappers set the outlet on a copy before calling the equations, so one column
 * serves many outlets.
 */
#pragma once

#include "flow/CarrierGasTable.h"
#include "flow/ColumnConditions.h"
#include "flow/FlowEquations.h"
#include "flow/PressureUnit.h"

namespace ostrel::testing {

// The reference column: helium, 30 m, 0.25 mm, 0.25 um film, 100 degrees C; the outlet is
// given per call.
struct ExampleColumn : ColumnConditions {
    ExampleColumn() {
        lengthCm = 3000;
        innerDiameterMm = 0.25;
        filmUm = 0.25;
        columnTempC = 100;
        gas = CarrierGasTable::Entry(0);
    }

    ColumnConditions WithOutlet(double outletAbs) const {
        ColumnConditions column = *this;
        column.outletAbsDyn = outletAbs;
        return column;
    }
    double OutletFlow(double inletGauge, double outletAbs) const {
        return ComputeOutletFlow(WithOutlet(outletAbs), inletGauge);
    }
    double Velocity(double inletGauge, double outletAbs) const {
        return ComputeAverageVelocity(WithOutlet(outletAbs), inletGauge);
    }
};

inline constexpr double kOneAtmosphere = kStandardAtmosphereDyn;
// Must be exactly 0, the one outlet value that selects the vacuum law.
inline constexpr double kVacuum = 0;

}  // namespace ostrel::testing
