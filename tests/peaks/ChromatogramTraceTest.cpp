/*
 * Checks the signal drawn from a list of peaks: evenly spaced samples from start to end, both
 * included, with peaks of unit area added together. Peaks that did not elute or have no width are
 * left out, and ranges without extent give zeros.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "peaks/ChromatogramTrace.h"

namespace ostrel {
namespace {

Peak PeakAt(double retentionMin, std::optional<double> sigmaS, bool eluted = true) {
    Peak peak;
    peak.eluted = eluted;
    peak.retentionMin = retentionMin;
    peak.sigmaS = sigmaS;
    return peak;
}

TEST(ChromatogramTraceTest, EachPeakHasUnitAreaAndItsMaximumAtItsRetentionTime) {
    // Only the first two can be drawn, so the whole trace must have an area of 2.
    const std::vector<Peak> peaks = {PeakAt(2, 1.2), PeakAt(5, 3), PeakAt(7, std::nullopt),
                                     PeakAt(8, 2, false)};
    const int count = 10001;
    const std::vector<double> trace = ChromatogramTrace(peaks, 0, 10, count);
    ASSERT_EQ(trace.size(), static_cast<std::size_t>(count));
    // Retention is in minutes and sigma in seconds. The step is 0.001 min, so index 2000 is minute
    // 2 and the 1.2 s sigma spans 20 samples, fine enough for a plain sum to give the area.
    const double stepMin = 10.0 / (count - 1);
    const double area = std::accumulate(trace.begin(), trace.end(), 0.0) * stepMin;
    EXPECT_NEAR(area, 2, 1e-6);
    // The search stops at 3.5 min to keep the peak at minute 5 out of it.
    const auto highest = std::max_element(trace.begin(), trace.begin() + 3500);
    EXPECT_EQ(highest - trace.begin(), 2000);
    // The nearest drawn peak is 2 min away, 40 times its sigma of 0.05 min, where a Gaussian
    // underflows to exactly 0.
    EXPECT_EQ(trace[7000], 0);  // the peak without a width adds nothing
    EXPECT_EQ(trace[8000], 0);  // nor the one that did not elute
}

TEST(ChromatogramTraceTest, DegenerateRangesGiveFlatTraces) {
    const std::vector<Peak> peaks = {PeakAt(2, 1)};
    EXPECT_EQ(ChromatogramTrace(peaks, 5, 5, 3), std::vector<double>(3, 0.0));
    EXPECT_EQ(ChromatogramTrace(peaks, 5, 1, 3), std::vector<double>(3, 0.0));
    // A negative count gives an empty trace, while an empty or reversed range keeps the requested
    // number of samples, all zero.
    EXPECT_TRUE(ChromatogramTrace(peaks, 0, 5, -4).empty());
    EXPECT_EQ(ChromatogramTrace(peaks, 0, 5, 1), std::vector<double>(1, 0.0));
}

}  // namespace
}  // namespace ostrel
