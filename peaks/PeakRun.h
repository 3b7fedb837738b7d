#pragma once

#include <vector>

#include "CarrierViscosity.h"
#include "flow/Units.h"
#include "method/ColumnSetup.h"
#include "method/TemperatureProgram.h"

namespace ostrel {

// How the carrier is driven. Pressures are gauge above the run's ambient pressure, dyn/cm^2:
// one for a constant pressure, or one per program level (the initial temperature and each
// ramp's final one) for a pressure program, changed linearly while the oven ramps. Flow
// (mL/min at 1 atm and 298.15 K) and velocity (cm/s) take one set point.
struct CarrierDrive {
    ControlMode mode = ControlMode::ConstantPressure;
    std::vector<double> setPoints;
};

// Everything a simulation of peaks needs besides the compounds. The column's outlet is
// absolute (0 = vacuum); the ambient pressure is what gauge inlet pressures are read against.
struct PeakRun {
    ColumnSetup column;
    TemperatureProgram program;
    CarrierDrive carrier;
    double ambientDyn = kStandardAtmosphereDyn;
    ViscosityLaw viscosity = ViscosityLaw::Calculator;
    // Local relative error allowed per integration step; retention times move by less than
    // 1e-6 of themselves when it is halved.
    double relativeTolerance = 1e-6;
};

}  // namespace ostrel
