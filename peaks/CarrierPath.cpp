#include "CarrierPath.h"

#include <algorithm>

#include "flow/Units.h"

namespace ostrel {

namespace {

// The series' error as a share of the error the integration allows a step.
constexpr double kShareOfStepTolerance = 1e-4;

// A smooth ramp needs a degree of 16 to 32; beyond this a direct evaluation is cheaper.
constexpr int kMaxDegree = 128;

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

}  // namespace

CarrierPath::CarrierPath(const PeakRun& run, double endS)
    : run(run), stretchEndsS(StretchEnds(run.program, endS)) {
    const auto carrierAt = [&run](double timeS) {
        const FlowState state = FlowStateAt(run, timeS / kSecondsPerMinute);
        return Series::Values{state.tempC, state.inletAbsDyn, state.viscosityPoise};
    };
    // A set inlet pressure costs less to work out than a series does to sum; a set flow or
    // velocity, solved for the inlet pressure at every moment, costs more.
    if (run.carrier.mode == ControlMode::ConstantPressure) {
        return;
    }
    const double tolerance = kShareOfStepTolerance * run.relativeTolerance;
    double startS = 0;
    for (const double stretchEndS : stretchEndsS) {
        stretches.push_back(Series::Fit(carrierAt, startS, stretchEndS, tolerance, kMaxDegree));
        startS = stretchEndS;
    }
}

FlowState CarrierPath::At(double timeS) const {
    const Series* series = SeriesAt(timeS);
    if (!series) {
        return FlowStateAt(run, timeS / kSecondsPerMinute);
    }
    const Series::Values values = series->At(timeS);
    return {.tempC = values[0],
            .inletAbsDyn = values[1],
            .outletAbsDyn = run.column.outletAbsDyn,
            .viscosityPoise = values[2]};
}

const CarrierPath::Series* CarrierPath::SeriesAt(double timeS) const {
    if (stretches.empty()) {
        return nullptr;
    }
    const auto end = std::lower_bound(stretchEndsS.begin(), stretchEndsS.end(), timeS);
    const std::optional<Series>& series =
        stretches[std::min<std::size_t>(end - stretchEndsS.begin(), stretches.size() - 1)];
    return series ? &*series : nullptr;
}

}  // namespace ostrel
