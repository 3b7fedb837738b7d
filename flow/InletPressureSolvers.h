#pragma once

#include "ColumnConditions.h"
#include "FlowEquations.h"

// The inlet pressure that gives a wanted outlet flow or average velocity, everything else held:
// gauge above the column's ambient pressure, or absolute from a flow law with its own viscosity.
// Units as in FlowEquations.h.
namespace ostrel {

// Most evaluations of the average velocity that the secant iteration makes.
inline constexpr int kMaxVelocityEvaluations = 50;

double SolveInletPressureForFlow(const ColumnConditions& column, double targetFlow);

// The iteration starts at startGaugeDyn; a vacuum outlet needs no iteration.
double SolveInletPressureForVelocity(const ColumnConditions& column, double targetVelocity,
                                     double startGaugeDyn);

// From a flow law: the flow's solve is worked out in absolute pressure, the velocity's
// iteration in gauge pressure, and each is given as it is worked out, to the last bit.
double SolveInletAbsForFlow(const ColumnFlowLaw& law, double targetFlow);

double SolveInletGaugeForVelocity(const ColumnFlowLaw& law, double targetVelocity,
                                  double startGaugeDyn);

// The same velocity solve for the simulation, which asks for it at many moments: Newton's steps
// in absolute pressure, a few times faster than the secant to the last bit, and within a few
// units in the last place of its answer.
double SolveInletAbsForVelocity(const ColumnFlowLaw& law, double targetVelocity);

}  // namespace ostrel
