#pragma once

#include <optional>

#include "ColumnSetup.h"

namespace ostrel {

// The carrier at one oven temperature, in the calculator's units: inlet pressure dyn/cm^2 gauge,
// flows mL/min, velocity cm/s, holdup time min.
struct ColumnPoint {
    double ovenTempC = 0;
    double inletGauge = 0;
    double outletFlow = 0;
    double averageVelocity = 0;
    double holdupTime = 0;
    double inletFlow = 0;
};

// Everything at a given inlet pressure, computed as the calculator's Recalculate does.
ColumnPoint ComputeColumnPoint(const ColumnSetup& setup, double ovenTempC, double inletGauge);

// The point that the control's set point gives at ovenTempC. A set flow or velocity is kept as
// given and the inlet pressure is solved for it, as the calculator does when one is typed.
ColumnPoint ComputeControlledPoint(const ColumnSetup& setup, const CarrierControl& control,
                                   double ovenTempC);

// The control that gives point in the given mode: its pressure, flow or velocity.
CarrierControl ControlAtPoint(ControlMode mode, const ColumnPoint& point);

// Phase ratio: inner diameter over four film thicknesses (both in um); none for a bare tube.
std::optional<double> PhaseRatio(const ColumnSetup& setup);

}  // namespace ostrel
