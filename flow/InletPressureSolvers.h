#pragma once

#include "ColumnConditions.h"

// The inlet pressure (dyn/cm^2 gauge) that gives a wanted outlet flow or average velocity,
// everything else held. Units as in FlowEquations.h.
namespace ostrel {

// Most evaluations of the average velocity that the secant iteration makes.
inline constexpr int kMaxVelocityEvaluations = 50;

double SolveInletPressureForFlow(const ColumnConditions& column, double targetFlow);

// The iteration starts at startGaugeDyn; a vacuum outlet needs no iteration.
double SolveInletPressureForVelocity(const ColumnConditions& column, double targetVelocity,
                                     double startGaugeDyn);

}  // namespace ostrel
