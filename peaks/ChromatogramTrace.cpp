/*
 * Sums cut-off Gaussians onto one evenly spaced grid. The entry point settles the grid and passes
 * on the peaks that have a usable width, and the helper adds each of them only to the samples
 * within its reach, so overlapping peaks add up and the cost follows peak width rather than trace
 * length.
 */
#include "ChromatogramTrace.h"

#include <cmath>
#include <numbers>

#include "flow/Units.h"

namespace ostrel {

namespace {

// Beyond this many standard deviations a peak adds less than 1e-14 of its height.
constexpr double kReachSigmas = 8;

void AddPeak(std::vector<double>& samples, double startMin, double stepMin, double centreMin,
             double sigmaMin) {
    const double height = 1 / (sigmaMin * std::sqrt(2 * std::numbers::pi));
    const double first = std::ceil((centreMin - kReachSigmas * sigmaMin - startMin) / stepMin);
    const double last = std::floor((centreMin + kReachSigmas * sigmaMin - startMin) / stepMin);
    const double count = static_cast<double>(samples.size());
    // The index stays a double until it is clamped to the grid: a peak far outside the window then
    // gives an empty loop, not an out-of-range cast.
    for (double i = std::max(first, 0.0); i <= std::min(last, count - 1); ++i) {
        const double offset = (startMin + i * stepMin - centreMin) / sigmaMin;
        samples[static_cast<std::size_t>(i)] += height * std::exp(-0.5 * offset * offset);
    }
}

}  // namespace

std::vector<double> ChromatogramTrace(const std::vector<Peak>& peaks, double startMin,
                                      double endMin, int sampleCount) {
    // One sample would make the step divide by zero; a negative count gives an empty trace.
    if (sampleCount < 2 || !(endMin > startMin) || !std::isfinite(endMin - startMin)) {
        return std::vector<double>(static_cast<std::size_t>(std::max(sampleCount, 0)), 0.0);
    }
    std::vector<double> samples(static_cast<std::size_t>(sampleCount), 0.0);
    const double stepMin = (endMin - startMin) / (sampleCount - 1);
    for (const Peak& peak : peaks) {
        if (peak.eluted && peak.sigmaS && *peak.sigmaS > 0) {
            AddPeak(samples, startMin, stepMin, peak.retentionMin,
                    *peak.sigmaS / kSecondsPerMinute);
        }
    }
    return samples;
}

}  // namespace ostrel
