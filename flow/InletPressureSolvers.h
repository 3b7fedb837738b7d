#pragma once

#include "CarrierGas.h"

// The inlet pressure (dyn/cm^2 gauge) that gives a wanted outlet flow or average velocity,
// everything else held. Units as in FlowEquations.h.
namespace ostrel {

// Most evaluations of the average velocity that the secant iteration makes.
inline constexpr int kMaxVelocityEvaluations = 50;

double SolveInletPressureForFlow(double targetFlow, double outletAbs, double columnTempC,
                                 double lengthCm, double innerDiameterMm, double filmUm,
                                 const CarrierGas& gas);

double SolveInletPressureForVelocity(double targetVelocity, double startGauge, double outletAbs,
                                     double columnTempC, double lengthCm, double innerDiameterMm,
                                     double filmUm, const CarrierGas& gas);

}  // namespace ostrel
