#pragma once

#include "flow/CarrierGasTable.h"
#include "flow/PressureUnit.h"
#include "method/ColumnSetup.h"
#include "method/TemperatureProgram.h"

namespace ostrel::testing {

inline constexpr int kHelium = 0;
inline constexpr int kHydrogen = 1;
inline constexpr int kNitrogen = 2;

// 30 m x 0.25 mm x 0.25 um, outlet at one atmosphere, inlet at 250 degrees C.
inline ColumnSetup ExampleSetup(int gas = kHelium) {
    ColumnSetup setup;
    setup.gas = CarrierGasTable::Entry(gas);
    setup.lengthM = 30;
    setup.innerDiameterMm = 0.25;
    setup.filmUm = 0.25;
    setup.outletAbsDyn = kStandardAtmosphereDyn;
    setup.inletTempC = 250;
    return setup;
}

// 50 degrees C for 2 min, 10 C/min to 200, hold 1, 20 C/min to 300, hold 5: 28 min.
inline TemperatureProgram ExampleProgram() {
    return {50, 2, {{10, 200, 1}, {20, 300, 5}}};
}

inline double Psi(double value) {
    return value * PressureUnitFactor(PressureUnit::Psi);
}

inline double Kpa(double value) {
    return value * PressureUnitFactor(PressureUnit::Kpa);
}

}  // namespace ostrel::testing
