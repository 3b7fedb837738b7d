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
    const double inletGaugeDyn =
        FiniteOr(SolveInletPressureForFlow(column, outletFlowMlMin), keptGaugeDyn);
    ColumnFigures figures = ComputeColumnFigures(column, inletGaugeDyn);
    figures.outletFlowMlMin = outletFlowMlMin;
    return figures;
}

// The holdup time is the requested velocity's, the flows are the solved pressure's.
ColumnFigures SolveFiguresForVelocity(const ColumnConditions& column, double averageVelocityCmS,
                                      double startGaugeDyn, double keptGaugeDyn) {
    const double inletGaugeDyn = FiniteOr(
        SolveInletPressureForVelocity(column, averageVelocityCmS, startGaugeDyn), keptGaugeDyn);
    ColumnFigures figures = ComputeColumnFigures(column, inletGaugeDyn);
    figures.averageVelocityCmS = averageVelocityCmS;
    figures.holdupTimeMin = ComputeHoldupTime(column, averageVelocityCmS);
    return figures;
}

}  // namespace ostrel
