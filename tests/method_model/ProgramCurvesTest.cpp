// The times the plot's curves sample a program at.
#include "method_model/ProgramCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {

constexpr int kAcross = 100;

struct Case {
    const char* name;
    TemperatureProgram program;
};

// Every breakpoint, increasing; in a ramp neighbours at most 1/kAcross of the run apart along
// both axes; a hold undivided.
void ExpectFineEnough(const TemperatureProgram& program, const std::vector<double>& times) {
    const std::vector<double> breakpoints = ProgramBreakpoints(program);
    for (const double breakpoint : breakpoints) {
        EXPECT_NE(std::find(times.begin(), times.end(), breakpoint), times.end()) << breakpoint;
    }
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    EXPECT_EQ(std::adjacent_find(times.begin(), times.end()), times.end());
    const double durationMin = breakpoints.back();
    double coolest = INFINITY, hottest = -INFINITY;
    for (const double timeMin : breakpoints) {
        coolest = std::min(coolest, OvenTemperatureAt(program, timeMin));
        hottest = std::max(hottest, OvenTemperatureAt(program, timeMin));
    }
    for (std::size_t index = 1; index < times.size(); ++index) {
        const double earlierC = OvenTemperatureAt(program, times[index - 1]);
        const double laterC = OvenTemperatureAt(program, times[index]);
        if (earlierC == laterC) continue;  // a hold
        constexpr double kRounding = 1 + 1e-9;
        EXPECT_LE(times[index] - times[index - 1], durationMin / kAcross * kRounding) << index;
        EXPECT_LE(std::fabs(laterC - earlierC), (hottest - coolest) / kAcross * kRounding) << index;
    }
    // A pixel's worth of samples along each axis at most, besides the breakpoints.
    EXPECT_LE(times.size(), 2 * kAcross + breakpoints.size());
}

TEST(ProgramCurvesTest, SamplesEveryRampFinelyAlongBothAxesAndNoHold) {
    const Case cases[] = {
        {"the example program", {50, 2, {{10, 200, 1}, {20, 300, 5}}}},
        {"a fast ramp in a long run", {50, 100, {{1000, 300, 100}}}},
        {"a slow ramp of few degrees", {50, 0, {{0.1, 51, 0}, {50, 300, 0}}}},
        {"a ramp with no holds", {40, 0, {{7, 250, 0}}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ExpectFineEnough(test.program, CurveSampleTimes(test.program, kAcross));
    }
}

TEST(ProgramCurvesTest, AProgramWithNoRampIsItsEnds) {
    EXPECT_EQ(CurveSampleTimes({50, 3, {}}, kAcross), (std::vector<double>{0, 3}));
    EXPECT_EQ(CurveSampleTimes({50, 0, {}}, kAcross), (std::vector<double>{0}));
}

}  // namespace
}  // namespace ostrel
