#include "ProgramCurves.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

// The parts a ramp of minutes and degrees is cut into: enough for each to be at most
// 1/samplesAcross of the run along both axes; never more than samplesAcross, nor less than one.
int RampParts(double minutes, double degrees, double durationMin, double spanC, int samplesAcross) {
    const double byTime = durationMin > 0 ? minutes / durationMin : 0;
    const double byTemperature = spanC > 0 ? std::fabs(degrees) / spanC : 0;
    const double parts = std::ceil(std::max(byTime, byTemperature) * samplesAcross);
    if (!(parts > 1)) return 1;
    return static_cast<int>(std::min(parts, static_cast<double>(samplesAcross)));
}

}  // namespace

std::vector<double> CurveSampleTimes(const TemperatureProgram& program, int samplesAcross) {
    const std::vector<double> breakpoints = ProgramBreakpoints(program);
    std::vector<double> temperatures;
    for (const double timeMin : breakpoints) {
        temperatures.push_back(OvenTemperatureAt(program, timeMin));
    }
    const auto [coolest, hottest] = std::minmax_element(temperatures.begin(), temperatures.end());
    const double spanC = *hottest - *coolest;
    const double durationMin = breakpoints.back() - breakpoints.front();
    std::vector<double> times;
    for (std::size_t end = 1; end < breakpoints.size(); ++end) {
        const double startMin = breakpoints[end - 1];
        const double minutes = breakpoints[end] - startMin;
        const double degrees = temperatures[end] - temperatures[end - 1];
        const int parts =
            degrees == 0 ? 1 : RampParts(minutes, degrees, durationMin, spanC, samplesAcross);
        for (int part = 0; part < parts; ++part) {
            times.push_back(startMin + minutes * part / parts);
        }
    }
    times.push_back(breakpoints.back());
    return times;
}

Outcome<std::vector<ProgramRow>> ComputeCurveRows(const ColumnSetup& setup,
                                                  const TemperatureProgram& program,
                                                  const CarrierControl& control,
                                                  int samplesAcross) {
    return ComputeProgramRows(setup, program, control, CurveSampleTimes(program, samplesAcross));
}

}  // namespace ostrel
