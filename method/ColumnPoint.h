#pragma once

#include <optional>

#include "ColumnSetup.h"
#include "flow/ColumnFigures.h"

namespace ostrel {

// The carrier at one oven temperature: the column's figures there.
struct ColumnPoint : ColumnFigures {
    double ovenTempC = 0;
};

// The column's conditions at ovenTempC, for the flow law.
ColumnConditions FlowConditionsAt(const ColumnSetup& setup, double ovenTempC);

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
