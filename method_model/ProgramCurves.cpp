/*
 * Cuts an oven program into time and temperature samples and computes the carrier's figures at
 * each of them. Sampling walks the program's breakpoints and divides the ramps between them, so
 * the same program and sample count give the same times to both public functions. Rows are then
 * built sample by sample through a map from oven temperature to figures, which holds only for one
 * column and control and is emptied when either differs from the last call. Inputs are checked
 * before sampling starts, and the first refusal ends the work.
 */
#include "ProgramCurves.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "method/InputCheck.h"

namespace ostrel {

namespace {

// More temperatures than a few programs' curves sample: the figures kept are let go beyond it.
constexpr std::size_t kMostKeptPoints = 20000;

struct CurveSample {
    double timeMin = 0;
    double tempC = 0;
};

// The parts a ramp of minutes and degrees is cut into: enough for each to be at most
// 1/samplesAcross of the run along both axes; never more than samplesAcross, nor less than one.
int RampParts(double minutes, double degrees, double durationMin, double spanC, int samplesAcross) {
    // With 1200 samples across, a ramp taking 5 of 20 minutes and 100 of 200 degrees has shares
    // 0.25 and 0.5; the larger decides, giving 600 parts.
    const double byTime = durationMin > 0 ? minutes / durationMin : 0;
    const double byTemperature = spanC > 0 ? std::fabs(degrees) / spanC : 0;
    const double parts = std::ceil(std::max(byTime, byTemperature) * samplesAcross);
    // Negated so that a NaN, too, ends as one part. The cap below is taken before the cast, which
    // keeps the value within int.
    if (!(parts > 1)) return 1;
    return static_cast<int>(std::min(parts, static_cast<double>(samplesAcross)));
}

// A sample's temperature is counted from its ramp's start, not from the run's: a hold edited
// before the ramp leaves it the same to the last bit.
std::vector<CurveSample> CurveSamples(const TemperatureProgram& program, int samplesAcross) {
    const std::vector<double> breakpoints = ProgramBreakpoints(program);
    std::vector<double> temperatures;
    for (const double timeMin : breakpoints) {
        temperatures.push_back(OvenTemperatureAt(program, timeMin));
    }
    // Needs at least one breakpoint: the dereferences here and front() and back() below have no
    // meaning on an empty list.
    const auto [coolest, hottest] = std::minmax_element(temperatures.begin(), temperatures.end());
    const double spanC = *hottest - *coolest;
    const double durationMin = breakpoints.back() - breakpoints.front();
    std::vector<CurveSample> samples;
    for (std::size_t end = 1; end < breakpoints.size(); ++end) {
        const double startMin = breakpoints[end - 1];
        const double startC = temperatures[end - 1];
        const double minutes = breakpoints[end] - startMin;
        const double degrees = temperatures[end] - startC;
        const int parts =
            degrees == 0 ? 1 : RampParts(minutes, degrees, durationMin, spanC, samplesAcross);
        // A segment adds its start and inner points but not its end, which the next segment adds
        // as its own start, so each breakpoint is sampled once; the last is added after the loop.
        // A ramp from 50 to 250 degrees in four parts adds 50, 100, 150 and 200.
        samples.push_back({startMin, startC});
        for (int part = 1; part < parts; ++part) {
            samples.push_back({startMin + minutes * part / parts, startC + degrees * part / parts});
        }
    }
    samples.push_back({breakpoints.back(), temperatures.back()});
    return samples;
}

// The inputs besides temperature that kept figures are judged by, flattened so that one comparison
// covers them. An input that changes the computed point but is left out here would let figures of
// another column be reused.
std::vector<double> CarrierOf(const ColumnSetup& setup, const CarrierControl& control) {
    return {static_cast<double>(setup.gas.nameId),
            setup.gas.viscosityExponent,
            setup.gas.viscosityCoefficient,
            setup.lengthM,
            setup.innerDiameterMm,
            setup.filmUm,
            setup.outletAbsDyn,
            setup.inletTempC,
            static_cast<double>(control.mode),
            control.setPoint};
}

}  // namespace

std::vector<double> CurveSampleTimes(const TemperatureProgram& program, int samplesAcross) {
    std::vector<double> times;
    for (const CurveSample& sample : CurveSamples(program, samplesAcross)) {
        times.push_back(sample.timeMin);
    }
    return times;
}

Outcome<std::vector<ProgramRow>> ComputeCurveRows(const ColumnSetup& setup,
                                                  const TemperatureProgram& program,
                                                  const CarrierControl& control,
                                                  int samplesAcross) {
    // The sampler lives for this call alone, so nothing is kept between calls.
    return CurveSampler().Rows(setup, program, control, samplesAcross);
}

Outcome<std::vector<ProgramRow>> CurveSampler::Rows(const ColumnSetup& setup,
                                                    const TemperatureProgram& program,
                                                    const CarrierControl& control,
                                                    int samplesAcross) {
    if (auto error = CheckSetup(setup, SetupSide::Original)) return *error;
    if (auto error = CheckProgram(program)) return *error;
    if (auto error = CheckControl(setup, control, SetupSide::Original)) return *error;
    std::vector<double> now = CarrierOf(setup, control);
    // The size is looked at only between calls, so one call may pass the limit and the next one
    // starts afresh.
    if (now != carrier || pointsByTemperature.size() > kMostKeptPoints) {
        pointsByTemperature.clear();
        carrier = std::move(now);
    }
    std::vector<ProgramRow> rows;
    for (const CurveSample& sample : CurveSamples(program, samplesAcross)) {
        const ColumnPoint point = PointAt(setup, control, sample.tempC);
        // The point is already in the map when it is checked, so a refused temperature is refused
        // again without being computed again.
        if (auto error = CheckPoint(point, SetupSide::Original)) return *error;
        rows.push_back({sample.timeMin, point});
    }
    return rows;
}

ColumnPoint CurveSampler::PointAt(const ColumnSetup& setup, const CarrierControl& control,
                                  double tempC) {
    // Matches exact bits, without tolerance: temperatures differing in the last bit are separate
    // entries. A new entry starts as a default point and is filled at once.
    const auto [kept, added] = pointsByTemperature.try_emplace(std::bit_cast<std::uint64_t>(tempC));
    if (added) kept->second = ComputeControlledPoint(setup, control, tempC);
    return kept->second;
}

}  // namespace ostrel
