/*
 * Works out the carrier's state at one moment of a run. Oven temperature comes first, then the
 * viscosity at that temperature, then the inlet pressure, either solved from the flow law or read
 * from the pressure program. Nothing is kept between calls, so moments may be asked for in any
 * order.
 */
#include "CarrierSchedule.h"

#include "flow/FlowEquations.h"
#include "flow/InletPressureSolvers.h"
#include "method/ColumnPoint.h"

namespace ostrel {

namespace {

// The flow law at a moment of the run, with the run's viscosity law and ambient pressure.
ColumnFlowLaw FlowLawAt(const PeakRun& run, double tempC, double viscosityPoise) {
    // The column's own conditions are overridden with the run's ambient pressure, the same one
    // that turns gauge into absolute pressure in FlowStateAt.
    ColumnConditions conditions = FlowConditionsAt(run.column, tempC);
    conditions.ambientDyn = run.ambientDyn;
    return MakeColumnFlowLaw(conditions, viscosityPoise);
}

}  // namespace

double ProgrammedInletGauge(const TemperatureProgram& program, const std::vector<double>& levels,
                            double timeMin) {
    // Start of the current ramp, in minutes; levels must hold at least one value, and a single one
    // means constant pressure.
    double segmentStart = program.initialHoldMin;
    double tempC = program.initialTempC;
    if (timeMin <= segmentStart || levels.size() < 2) {
        return levels.front();
    }
    for (std::size_t ramp = 0; ramp < program.ramps.size() && ramp + 1 < levels.size(); ++ramp) {
        const OvenRamp& step = program.ramps[ramp];
        const double rampMin = (step.finalTempC - tempC) / step.rateCPerMin;
        // At a ramp of zero length this is false, as timeMin is already past segmentStart, so the
        // division below never meets a zero. With a 1 min hold at 50 °C, 10 °C/min to 150 °C and
        // levels 100 and 200, 6 min gives fraction 0.5 and 150.
        if (timeMin < segmentStart + rampMin) {
            const double fraction = (timeMin - segmentStart) / rampMin;
            return levels[ramp] + fraction * (levels[ramp + 1] - levels[ramp]);
        }
        segmentStart += rampMin + step.holdMin;
        tempC = step.finalTempC;
        if (timeMin <= segmentStart) {
            return levels[ramp + 1];
        }
    }
    return levels.back();
}

FlowState FlowStateAt(const PeakRun& run, double timeMin) {
    FlowState state;
    state.tempC = OvenTemperatureAt(run.program, timeMin);
    state.outletAbsDyn = run.column.outletAbsDyn;
    // Needed before the switch, since both solvers take it through the flow law.
    state.viscosityPoise =
        CarrierViscosityPoise(run.column.gas, run.viscosity, state.tempC).value_or(0);
    const double setPoint = run.carrier.setPoints.front();
    switch (run.carrier.mode) {
        case ControlMode::ConstantFlow:
            state.inletAbsDyn =
                SolveInletAbsForFlow(FlowLawAt(run, state.tempC, state.viscosityPoise), setPoint);
            break;
        case ControlMode::ConstantVelocity:
            state.inletAbsDyn = SolveInletAbsForVelocity(
                FlowLawAt(run, state.tempC, state.viscosityPoise), setPoint);
            break;
        case ControlMode::ConstantPressure:
            state.inletAbsDyn =
                ProgrammedInletGauge(run.program, run.carrier.setPoints, timeMin) + run.ambientDyn;
            break;
    }
    return state;
}

double AverageVelocityCmS(const PeakRun& run, const FlowState& state) {
    return ComputeAverageVelocityForInletAbs(FlowLawAt(run, state.tempC, state.viscosityPoise),
                                             state.inletAbsDyn);
}

}  // namespace ostrel
