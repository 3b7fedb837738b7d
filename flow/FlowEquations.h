#pragma once

#include "ColumnConditions.h"

// Compressible laminar flow through an open capillary column.
// Units: pressures dyn/cm^2 (inlet gauge above the column's ambient pressure, one atmosphere
// unless it says otherwise; outlet absolute, 0 = vacuum),
// flows mL/min (outlet flow referred to one standard atmosphere and 298.15 K), velocity cm/s, time
// min; the column's units are in its field names. The order of evaluation in each function is
// fixed: displayed results are compared to the digit.
namespace ostrel {

// 60 * pi with pi = 3.14159265358979.
inline constexpr double kSixtyPi = 188.4955592153874;

// The free bore's radius in cm; 0 when the film fills the bore.
double ColumnRadius(double innerDiameterMm, double filmUm);

// The parts of the equations that no inlet pressure changes, computed once per column so that a
// solve or a recalculation evaluates the viscosity law and the outlet's powers only once.
// Each field is the same subexpression the equations below are written with.
struct ColumnFlowLaw {
    double lengthCm = 0;
    double ambientDyn = 0;
    double viscosityPoise = 0;
    double outletAbsDyn = 0;
    double outletAbsSquared = 0;
    double outletAbsCubed = 0;
    double radius = 0;
    // r^4 * 60 pi
    double boreTerm = 0;
    double kelvin = 0;
    double inletKelvin = 0;
    // (r^4 * 60 pi) / (16 eta L): the outlet flow per unit of (pi^2 - po^2) / po before
    // rescaling.
    double conductance = 0;
    // (eta * 32) * L
    double velocityDivisor = 0;
    // (r * 3 * r) / ((eta * 32) * L)
    double velocityFactor = 0;
};

// The viscosity is the gas's by the calculator's law, or the one given.
ColumnFlowLaw MakeColumnFlowLaw(const ColumnConditions& column);
ColumnFlowLaw MakeColumnFlowLaw(const ColumnConditions& column, double viscosityPoise);

double ComputeOutletFlow(const ColumnFlowLaw& law, double inletGaugeDyn);

double ComputeAverageVelocity(const ColumnFlowLaw& law, double inletGaugeDyn);

// The same from an absolute inlet pressure.
double ComputeAverageVelocityForInletAbs(const ColumnFlowLaw& law, double inletAbsDyn);

// The inlet flow from the outlet flow already computed at the same inlet pressure.
double ComputeInletFlow(const ColumnFlowLaw& law, double inletGaugeDyn, double outletFlow);

double ComputeOutletFlow(const ColumnConditions& column, double inletGaugeDyn);

double ComputeAverageVelocity(const ColumnConditions& column, double inletGaugeDyn);

double ComputeInletFlow(const ColumnConditions& column, double inletGaugeDyn);

double ComputeHoldupTime(const ColumnConditions& column, double averageVelocity);

}  // namespace ostrel
