/*
 * Builds the figures of a column from one inlet pressure, either given or solved for. Each entry
 * point reduces the column to a ColumnFlowLaw once and fills the figures through FiguresOf; the
 * solving ones use the kept pressure when the solver's result is not finite. They then put the
 * exact request in place of the computed value and record in requestMet whether the solve
 * succeeded.
 */
#include "ColumnFigures.h"

#include <cmath>

#include "FlowEquations.h"
#include "InletPressureSolvers.h"

namespace ostrel {

namespace {

double FiniteOr(double solvedGaugeDyn, double keptGaugeDyn) {
    return std::isfinite(solvedGaugeDyn) ? solvedGaugeDyn : keptGaugeDyn;
}

ColumnFigures FiguresOf(const ColumnConditions& column, const ColumnFlowLaw& law,
                        double inletGaugeDyn) {
    ColumnFigures figures;
    figures.inletGaugeDyn = inletGaugeDyn;
    figures.outletFlowMlMin = ComputeOutletFlow(law, inletGaugeDyn);
    figures.averageVelocityCmS = ComputeAverageVelocity(law, inletGaugeDyn);
    // The order matters: the holdup time needs the velocity above, and the inlet flow needs the
    // outlet flow.
    figures.holdupTimeMin = ComputeHoldupTime(column, figures.averageVelocityCmS);
    figures.inletFlowMlMin = ComputeInletFlow(law, inletGaugeDyn, figures.outletFlowMlMin);
    return figures;
}

}  // namespace

ColumnFigures ComputeColumnFigures(const ColumnConditions& column, double inletGaugeDyn) {
    return FiguresOf(column, MakeColumnFlowLaw(column), inletGaugeDyn);
}

// The inlet flow stays the one of the flow the solved pressure gives, which may differ from the
// request in the last bits.
ColumnFigures SolveFiguresForFlow(const ColumnConditions& column, double outletFlowMlMin,
                                  double keptGaugeDyn) {
    const ColumnFlowLaw law = MakeColumnFlowLaw(column);
    // The solver works in absolute pressure, the figures in gauge. A result that is not finite
    // stays so after the subtraction, so one test serves below.
    const double solvedGaugeDyn = SolveInletAbsForFlow(law, outletFlowMlMin) - law.ambientDyn;
    ColumnFigures figures = FiguresOf(column, law, FiniteOr(solvedGaugeDyn, keptGaugeDyn));
    figures.outletFlowMlMin = outletFlowMlMin;
    figures.requestMet = std::isfinite(solvedGaugeDyn);
    return figures;
}

// The holdup time is the requested velocity's, the flows are the solved pressure's.
ColumnFigures SolveFiguresForVelocity(const ColumnConditions& column, double averageVelocityCmS,
                                      double startGaugeDyn, double keptGaugeDyn) {
    const ColumnFlowLaw law = MakeColumnFlowLaw(column);
    const double solvedGaugeDyn =
        SolveInletGaugeForVelocity(law, averageVelocityCmS, startGaugeDyn);
    ColumnFigures figures = FiguresOf(column, law, FiniteOr(solvedGaugeDyn, keptGaugeDyn));
    figures.averageVelocityCmS = averageVelocityCmS;
    figures.requestMet = std::isfinite(solvedGaugeDyn);
    // FiguresOf took this time from the velocity at its own pressure, so it is computed again to
    // agree with the request.
    figures.holdupTimeMin = ComputeHoldupTime(column, averageVelocityCmS);
    return figures;
}

}  // namespace ostrel
