#pragma once

#include <optional>

#include "ColumnSetup.h"

namespace ostrel {

// The carrier at one oven temperature; each field names its unit, the inlet pressure is gauge.
struct ColumnPoint {
    double ovenTempC = 0;
    double inletGaugeDyn = 0;
    double outletFlowMlMin = 0;
    double averageVelocityCmS = 0;
    double holdupTimeMin = 0;
    double inletFlowMlMin = 0;
};

// Everything at a given inlet pressure.
ColumnPoint ComputeColumnPoint(const ColumnSetup& setup, double ovenTempC, double inletGaugeDyn);

// The point that the control's set point gives at ovenTempC. A set flow or velocity is kept as
// given and the inlet pressure is solved for it; when no finite pressure meets it, the pressure
// and the figures that depend on it are NaN.
ColumnPoint ComputeControlledPoint(const ColumnSetup& setup, const CarrierControl& control,
                                   double ovenTempC);

// The control that gives point in the given mode: its pressure, flow or velocity.
CarrierControl ControlAtPoint(ControlMode mode, const ColumnPoint& point);

// Phase ratio: inner diameter over four film thicknesses (both in um); none for a bare tube.
std::optional<double> PhaseRatio(const ColumnSetup& setup);

}  // namespace ostrel
