#pragma once

#include "ColumnConditions.h"

// The figures every front end shows for a column: the calculator and the oven-program tools
// compute them here, so that equal conditions give equal figures to the last bit.
namespace ostrel {

// The inlet pressure is gauge; the outlet flow is referred to 1013250 dyn/cm^2 and 298.15 K.
struct ColumnFigures {
    double inletGaugeDyn = 0;
    double outletFlowMlMin = 0;
    double averageVelocityCmS = 0;
    double holdupTimeMin = 0;
    double inletFlowMlMin = 0;
    // False when no finite inlet pressure gives the requested flow or velocity.
    bool requestMet = true;
};

ColumnFigures ComputeColumnFigures(const ColumnConditions& column, double inletGaugeDyn);

// The figures at the inlet pressure that gives outletFlowMlMin, with the flow as requested.
// When no finite pressure gives it, the figures are those of keptGaugeDyn.
ColumnFigures SolveFiguresForFlow(const ColumnConditions& column, double outletFlowMlMin,
                                  double keptGaugeDyn);

// The same for a requested velocity; the solver starts at startGaugeDyn.
ColumnFigures SolveFiguresForVelocity(const ColumnConditions& column, double averageVelocityCmS,
                                      double startGaugeDyn, double keptGaugeDyn);

}  // namespace ostrel
