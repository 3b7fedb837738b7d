#include "ColumnFigures.h"

#include <cmath>

#include "flow/FlowEquations.h"
#include "flow/InletPressureSolvers.h"

namespace ostrel {

namespace {

double FiniteOr(double solvedGaugeDyn, double keptGaugeDyn) {
    return std::isfinite(solvedGaugeDyn) ? solvedGaugeDyn : keptGaugeDyn;
}

}  // namespace

ColumnFigures ComputeColumnFigures(const ColumnConditions& column, double inletGaugeDyn) {
    const ColumnFlowLaw law = MakeColumnFlowLaw(column);
    ColumnFigures figures;
    figures.inletGaugeDyn = inletGaugeDyn;
    figures.outletFlowMlMin = ComputeOutletFlow(law, inletGaugeDyn);
    figures.averageVelocityCmS = ComputeAverageVelocity(law, inletGaugeDyn);
    figures.holdupTimeMin = ComputeHoldupTime(column, figures.averageVelocityCmS);
    figures.inletFlowMlMin = ComputeInletFlow(law, inletGaugeDyn, figures.outletFlowMlMin);
    return figures;
}

// The inlet flow stays the one of the flow the solved pressure gives, which may differ from the
// request in the last bits.
ColumnFigures SolveFiguresForFlow(const ColumnConditions& column, double outletFlowMlMin,
                                  double keptGaugeDyn) {
    const double solvedGaugeDyn = SolveInletPressureForFlow(column, outletFlowMlMin);
    ColumnFigures figures = ComputeColumnFigures(column, FiniteOr(solvedGaugeDyn, keptGaugeDyn));
    figures.outletFlowMlMin = outletFlowMlMin;
    figures.requestMet = std::isfinite(solvedGaugeDyn);
    return figures;
}

// The holdup time is the requested velocity's, the flows are the solved pressure's.
ColumnFigures SolveFiguresForVelocity(const ColumnConditions& column, double averageVelocityCmS,
                                      double startGaugeDyn, double keptGaugeDyn) {
    const double solvedGaugeDyn =
        SolveInletPressureForVelocity(column, averageVelocityCmS, startGaugeDyn);
    ColumnFigures figures = ComputeColumnFigures(column, FiniteOr(solvedGaugeDyn, keptGaugeDyn));
    figures.averageVelocityCmS = averageVelocityCmS;
    figures.requestMet = std::isfinite(solvedGaugeDyn);
    figures.holdupTimeMin = ComputeHoldupTime(column, averageVelocityCmS);
    return figures;
}

}  // namespace ostrel
