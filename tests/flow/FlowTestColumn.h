#pragma once

#include "flow/CarrierGas.h"
#include "flow/CarrierGasTable.h"
#include "flow/FlowEquations.h"
#include "flow/PressureUnit.h"

namespace ostrel::testing {

// The reference column: helium, 30 m, 0.25 mm, 0.25 um film, 100 degrees C.
struct ExampleColumn {
    double columnTempC = 100;
    double lengthCm = 3000;
    double innerDiameterMm = 0.25;
    double filmUm = 0.25;
    CarrierGas gas = CarrierGasTable::Entry(0);

    double OutletFlow(double inletGauge, double outletAbs) const {
        return ComputeOutletFlow(inletGauge, outletAbs, columnTempC, lengthCm, innerDiameterMm,
                                 filmUm, gas);
    }
    double Velocity(double inletGauge, double outletAbs) const {
        return ComputeAverageVelocity(inletGauge, outletAbs, columnTempC, lengthCm, innerDiameterMm,
                                      filmUm, gas);
    }
};

inline constexpr double kOneAtmosphere = kStandardAtmosphereDyn;
inline constexpr double kVacuum = 0;

}  // namespace ostrel::testing
