#pragma once

#include "PeakRun.h"

namespace ostrel {

// The carrier at one moment of a run: the oven temperature, both ends' absolute pressures and
// the viscosity there, with the column's constant geometry.
struct FlowState {
    double tempC = 0;
    double inletAbsDyn = 0;
    double outletAbsDyn = 0;
    double viscosityPoise = 0;
};

// The carrier at timeMin into the run. The run is assumed checked: its law has the gas's
// coefficients and its set points fit its mode.
FlowState FlowStateAt(const PeakRun& run, double timeMin);

// The average carrier velocity of a moment of the run, cm/s.
double AverageVelocityCmS(const PeakRun& run, const FlowState& state);

// Inlet gauge pressure of a pressure program at timeMin: held with the temperature, linear
// across each ramp.
double ProgrammedInletGauge(const TemperatureProgram& program, const std::vector<double>& levels,
                            double timeMin);

}  // namespace ostrel
