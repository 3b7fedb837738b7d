/*
 * Works out the carrier's state at one moment of a run, keeping nothing between calls. FlowStateAt
 * fills in temperature, outlet pressure and viscosity first, because the inlet solvers read them
 * from the same state. The control mode then picks the solver: a closed form for a set flow, a
 * bracketed Newton iteration for a set velocity, or interpolation between set pressures.
 * AverageVelocityCmS goes the other way, from pressures to velocity.
 */
#include "CarrierSchedule.h"

#include <cmath>

#include "flow/FlowEquations.h"

namespace ostrel {

namespace {

// Centimetres, to match pressures in dyn/cm^2 and viscosity in poise.
struct Bore {
    double radiusCm;
    double lengthCm;
};

Bore BoreOf(const ColumnSetup& column) {
    return {ColumnRadius(column.innerDiameterMm, column.filmUm),
            column.lengthM * kCentimetresPerMetre};
}

// Outlet flow is (pi^2 - po^2) * conductance * Tref / (1 atm * T) with either outlet: solved
// for pi directly.
double InletForFlow(const Bore& bore, const FlowState& state, double flowMlMin) {
    const double conductance =
        (std::pow(bore.radiusCm, 4) * kSixtyPi) / ((state.viscosityPoise * 16) * bore.lengthCm);
    const double kelvin = state.tempC + kKelvinOffset;
    const double squareDifference =
        flowMlMin * kStandardAtmosphereDyn * kelvin / (conductance * kReferenceTemperatureK);
    // A flow of 0 gives the outlet pressure itself.
    return std::sqrt(state.outletAbsDyn * state.outletAbsDyn + squareDifference);
}

// Average velocity is c * g(pi) with g = (pi^2 - po^2)^2 / (pi^3 - po^3), rising from 0 at
// po and close to pi far above it; Newton steps kept inside a bracket that bisection narrows.
double InletForVelocity(const Bore& bore, const FlowState& state, double velocityCmS) {
    const double target = velocityCmS * (state.viscosityPoise * 32) * bore.lengthCm /
                          (3 * bore.radiusCm * bore.radiusCm);
    const double po = state.outletAbsDyn;
    // With a vacuum outlet g is pi^4 / pi^3 = pi, so the target is already the inlet pressure.
    if (po == 0) {
        return target;
    }
    double low = po;
    // Above the outlet g(pi) is greater than pi - po, so the root lies below this bound. With po =
    // 1 and target = 3, high is 5 and g(5) = 576 / 124, about 4.65, which is over 3.
    double high = target + 2 * po;
    double x = high;
    for (int iteration = 0; iteration < 200 && high - low > 1e-13 * high; ++iteration) {
        const double square = x * x - po * po;
        const double cube = x * x * x - po * po * po;
        const double value = square * square / cube - target;
        // The quotient rule on square^2 / cube, with derivatives 2x and 3x^2.
        const double slope = (4 * x * square * cube - 3 * x * x * square * square) / (cube * cube);
        (value > 0 ? high : low) = x;
        const double newton = x - value / slope;
        if (std::abs(newton - x) <= 1e-15 * x) {
            return newton;
        }
        // A Newton step that leaves the bracket is replaced by the midpoint. Staying strictly
        // above low, which starts at po, also keeps cube from becoming zero.
        x = (newton > low && newton < high) ? newton : 0.5 * (low + high);
    }
    return x;
}

}  // namespace

// Level 0 belongs to the initial hold and level n to the hold after ramp n; levels must not be
// empty, and the last one is held if there are fewer than the program needs. With a 1 min hold at
// 50 C, a ramp of 10 C/min to 150 C and levels 100 and 200, the ramp lasts 10 min, so 6 min is
// halfway and gives 150.
double ProgrammedInletGauge(const TemperatureProgram& program, const std::vector<double>& levels,
                            double timeMin) {
    double segmentStart = program.initialHoldMin;
    double tempC = program.initialTempC;
    if (timeMin <= segmentStart || levels.size() < 2) {
        return levels.front();
    }
    for (std::size_t ramp = 0; ramp < program.ramps.size() && ramp + 1 < levels.size(); ++ramp) {
        const OvenRamp& step = program.ramps[ramp];
        const double rampMin = (step.finalTempC - tempC) / step.rateCPerMin;
        if (timeMin < segmentStart + rampMin) {
            const double fraction = (timeMin - segmentStart) / rampMin;
            return levels[ramp] + fraction * (levels[ramp + 1] - levels[ramp]);
        }
        // Now the end of the hold after this ramp, which is where the next ramp starts.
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
    state.viscosityPoise =
        CarrierViscosityPoise(run.column.gas, run.viscosity, state.tempC).value_or(0);
    const Bore bore = BoreOf(run.column);
    switch (run.carrier.mode) {
        case ControlMode::ConstantFlow:
            state.inletAbsDyn = InletForFlow(bore, state, run.carrier.setPoints.front());
            break;
        case ControlMode::ConstantVelocity:
            state.inletAbsDyn = InletForVelocity(bore, state, run.carrier.setPoints.front());
            break;
        case ControlMode::ConstantPressure:
            // Set pressures are gauge, while the state holds absolute ones.
            state.inletAbsDyn =
                ProgrammedInletGauge(run.program, run.carrier.setPoints, timeMin) + run.ambientDyn;
            break;
    }
    return state;
}

double AverageVelocityCmS(const PeakRun& run, const FlowState& state) {
    const Bore bore = BoreOf(run.column);
    const double pi = state.inletAbsDyn;
    const double po = state.outletAbsDyn;
    const double square = pi * pi - po * po;
    const double g = po == 0 ? pi : square * square / (pi * pi * pi - po * po * po);
    // The inverse of the factor that turns velocity into target in InletForVelocity; the two must
    // change together.
    return g * (3 * bore.radiusCm * bore.radiusCm) / ((state.viscosityPoise * 32) * bore.lengthCm);
}

}  // namespace ostrel
