#pragma once

#include "ColumnConditions.h"

// Compressible laminar flow through an open capillary column.
// Units: pressures dyn/cm^2 (inlet gauge above one atmosphere, outlet absolute, 0 = vacuum),
// flows mL/min (outlet flow referred to 1013250 dyn/cm^2 and 298.15 K), velocity cm/s, time min;
// the column's units are in its field names.
// The order of evaluation in each function is fixed: displayed results are compared to the digit.
namespace ostrel {

// 60 * pi with pi = 3.14159265358979.
inline constexpr double kSixtyPi = 188.4955592153874;

// The free bore's radius in cm; 0 when the film fills the bore.
double ColumnRadius(double innerDiameterMm, double filmUm);

double ComputeOutletFlow(const ColumnConditions& column, double inletGaugeDyn);

double ComputeAverageVelocity(const ColumnConditions& column, double inletGaugeDyn);

double ComputeInletFlow(const ColumnConditions& column, double inletGaugeDyn);

double ComputeHoldupTime(const ColumnConditions& column, double averageVelocity);

}  // namespace ostrel
