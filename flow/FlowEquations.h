#pragma once

#include "CarrierGas.h"

// Compressible laminar flow through an open capillary column.
// Units: pressures dyn/cm^2 (inlet gauge above one atmosphere, outlet absolute, 0 = vacuum),
// length cm (holdup time takes metres), inner diameter mm, film um, temperatures degrees C,
// flows mL/min (outlet flow referred to 1013250 dyn/cm^2 and 298.15 K), velocity cm/s, time min.
// The order of evaluation in each function is fixed: displayed results are compared to the digit.
namespace ostrel {

// 60 * pi with pi = 3.14159265358979.
inline constexpr double kSixtyPi = 188.4955592153874;

double ColumnRadius(double innerDiameterMm, double filmUm);

double ComputeOutletFlow(double inletGauge, double outletAbs, double columnTempC, double lengthCm,
                         double innerDiameterMm, double filmUm, const CarrierGas& gas);

double ComputeAverageVelocity(double inletGauge, double outletAbs, double columnTempC,
                              double lengthCm, double innerDiameterMm, double filmUm,
                              const CarrierGas& gas);

double ComputeInletFlow(double inletGauge, double outletAbs, double inletTempC, double columnTempC,
                        double lengthCm, double innerDiameterMm, double filmUm,
                        const CarrierGas& gas);

double ComputeHoldupTime(double lengthM, double velocity);

}  // namespace ostrel
