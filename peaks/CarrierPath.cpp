#include "CarrierPath.h"

#include <algorithm>
#include <cmath>

#include "flow/Units.h"

namespace ostrel {

namespace {

// The series' error as a share of the error the integration allows a step.
constexpr double kShareOfStepTolerance = 1e-4;

// A smooth ramp needs a degree of 16 to 32; beyond this a direct evaluation is cheaper.
constexpr int kMaxDegree = 128;

// How closely a stretch taken for linear must meet the carrier midway, relative.
constexpr double kLineTolerance = 1e-13;

// The program's changes of course and the end, seconds, increasing.
std::vector<double> StretchEnds(const TemperatureProgram& program, double endS) {
    std::vector<double> ends;
    for (const double timeMin : ProgramBreakpoints(program)) {
        const double timeS = timeMin * kSecondsPerMinute;
        if (timeS > 0 && timeS < endS) {
            ends.push_back(timeS);
        }
    }
    ends.push_back(endS);
    return ends;
}

bool Near(double value, double expected, double tolerance) {
    return std::abs(value - expected) <= tolerance * std::abs(expected);
}

}  // namespace

CarrierPath::CarrierPath(const PeakRun& run, double endS)
    : run(run),
      viscosity(ViscosityCurveOf(run.column.gas, run.viscosity)),
      stretchEndsS(StretchEnds(run.program, endS)) {
    double startS = 0;
    for (const double stretchEndS : stretchEndsS) {
        stretches.push_back(StretchOf(startS, stretchEndS));
        startS = stretchEndS;
    }
}

CarrierMoment CarrierPath::At(double timeS) const {
    const Stretch& stretch = StretchAt(timeS);
    return stretch.direct ? Directly(timeS) : OnStretch(stretch, timeS);
}

CarrierPath::Stretch CarrierPath::StretchOf(double startS, double endS) const {
    const FlowState start = FlowStateAt(run, startS / kSecondsPerMinute);
    const FlowState end = FlowStateAt(run, endS / kSecondsPerMinute);
    Stretch stretch{.startS = startS,
                    .endS = endS,
                    .startTempC = start.tempC,
                    .tempCPerS = (end.tempC - start.tempC) / (endS - startS),
                    .startInletDyn = start.inletAbsDyn,
                    .inletDynPerS = (end.inletAbsDyn - start.inletAbsDyn) / (endS - startS),
                    .series = std::nullopt,
                    .direct = false};
    if (run.carrier.mode != ControlMode::ConstantPressure) {
        const auto carrierAt = [this](double timeS) {
            const FlowState state = FlowStateAt(run, timeS / kSecondsPerMinute);
            return Series::Values{state.inletAbsDyn, state.viscosityPoise};
        };
        stretch.series = Series::Fit(carrierAt, startS, endS,
                                     kShareOfStepTolerance * run.relativeTolerance, kMaxDegree);
    }
    stretch.direct = !viscosity || !(endS > startS) ||
                     (run.carrier.mode != ControlMode::ConstantPressure && !stretch.series) ||
                     !FollowsMidway(stretch);
    return stretch;
}

// The temperature, and a set inlet pressure, change linearly on every stretch of a program;
// checked midway all the same.
bool CarrierPath::FollowsMidway(const Stretch& stretch) const {
    const double midS = 0.5 * (stretch.startS + stretch.endS);
    const FlowState expected = FlowStateAt(run, midS / kSecondsPerMinute);
    const FlowState onStretch = OnStretch(stretch, midS).flow;
    return Near(onStretch.tempC + kKelvinOffset, expected.tempC + kKelvinOffset, kLineTolerance) &&
           Near(onStretch.inletAbsDyn, expected.inletAbsDyn, kLineTolerance);
}

const CarrierPath::Stretch& CarrierPath::StretchAt(double timeS) const {
    const auto end = std::lower_bound(stretchEndsS.begin(), stretchEndsS.end(), timeS);
    return stretches[std::min<std::size_t>(end - stretchEndsS.begin(), stretches.size() - 1)];
}

CarrierMoment CarrierPath::OnStretch(const Stretch& stretch, double timeS) const {
    const double sinceS = std::clamp(timeS, stretch.startS, stretch.endS) - stretch.startS;
    CarrierMoment moment;
    moment.flow.tempC = stretch.startTempC + stretch.tempCPerS * sinceS;
    moment.flow.outletAbsDyn = run.column.outletAbsDyn;
    const double kelvin = moment.flow.tempC + kKelvinOffset;
    moment.logKelvin = std::log(kelvin);
    if (stretch.series) {
        const Series::Values values = stretch.series->At(timeS);
        moment.flow.inletAbsDyn = values[0];
        moment.flow.viscosityPoise = values[1];
    } else {
        moment.flow.inletAbsDyn = stretch.startInletDyn + stretch.inletDynPerS * sinceS;
        moment.flow.viscosityPoise = ViscosityPoiseAt(*viscosity, kelvin, moment.logKelvin);
    }
    return moment;
}

CarrierMoment CarrierPath::Directly(double timeS) const {
    const FlowState flow = FlowStateAt(run, timeS / kSecondsPerMinute);
    return {.flow = flow, .logKelvin = std::log(flow.tempC + kKelvinOffset)};
}

}  // namespace ostrel
