// The times the plot's curves sample a program at.
#include "method_model/ProgramCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>

#include "flow/CarrierGasTable.h"
#include "flow/PressureUnit.h"
#include "method/ProgramWarnings.h"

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

std::vector<double> Flows(const std::vector<ProgramRow>& rows) {
    std::vector<double> flows;
    for (const ProgramRow& row : rows) flows.push_back(row.point.outletFlowMlMin);
    return flows;
}

// What the sampler keeps never stands in for figures of another column or control: each answer
// is the one a sampler of its own gives, through edits of the program, the column and the
// control, and a refusal between them.
TEST(ProgramCurvesTest, TheSamplerAnswersAsAFreshOne) {
    ColumnSetup setup{CarrierGasTable::Entry(0), 30, 0.25, 0.25, kStandardAtmosphereDyn, 250};
    TemperatureProgram program{50, 2, {{10, 200, 1}, {20, 300, 5}}};
    CarrierControl control{ControlMode::ConstantFlow, 1.2};
    CurveSampler sampler;
    const std::function<void()> edits[] = {
        [] {},
        [&] { program.initialHoldMin = 2.01; },
        [&] { program.ramps[1].holdMin = 0; },
        [&] { setup.lengthM = 15; },
        [&] { control.setPoint = 2; },
        [&] { setup.lengthM = 0; },
        [&] { setup.lengthM = 30; },
        [&] { control.mode = ControlMode::ConstantPressure, control.setPoint = 1e6; },
        [&] { program.ramps[0].rateCPerMin = 7; },
    };
    for (std::size_t step = 0; step < std::size(edits); ++step) {
        SCOPED_TRACE(step);
        edits[step]();
        const auto kept = sampler.Rows(setup, program, control, 1200);
        const auto fresh = ComputeCurveRows(setup, program, control, 1200);
        ASSERT_EQ(kept.IsOk(), fresh.IsOk());
        if (!fresh.IsOk()) continue;
        EXPECT_EQ(Flows(kept.Value()), Flows(fresh.Value()));
        EXPECT_EQ(CurveSampleTimes(program, 1200).size(), kept.Value().size());
    }
}

// A longer initial hold moves the ramps later and leaves the temperatures they sample as they
// were, to the last bit: the sampler has their figures already.
TEST(ProgramCurvesTest, ALongerHoldSamplesTheSameRampTemperatures) {
    const ColumnSetup setup{CarrierGasTable::Entry(0), 30, 0.25, 0.25, kStandardAtmosphereDyn, 250};
    const CarrierControl control{ControlMode::ConstantPressure, 1e6};
    const auto before = ComputeCurveRows(setup, {50, 2, {{10, 200, 1}}}, control, 100);
    const auto after = ComputeCurveRows(setup, {50, 2.01, {{10, 200, 1}}}, control, 100);
    ASSERT_TRUE(before.IsOk() && after.IsOk());
    ASSERT_EQ(before.Value().size(), after.Value().size());
    for (std::size_t i = 1; i + 1 < before.Value().size(); ++i) {
        EXPECT_EQ(before.Value()[i].point.ovenTempC, after.Value()[i].point.ovenTempC) << i;
        EXPECT_NE(before.Value()[i].timeMin, after.Value()[i].timeMin) << i;
    }
}

// The window warns over the breakpoints alone and samples its curves only while it plots them:
// each figure must rise or fall with the oven temperature, so that no point between breakpoints
// goes further than they do. Limits that every run crosses make each warning carry its run's
// lowest and highest figures, which must be the curves' to the last bit.
TEST(ProgramCurvesTest, NoFigureBetweenBreakpointsGoesBeyondThem) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const TemperatureProgram program{-40, 1, {{3, 60, 2}, {25, 320, 0}, {80, 400, 3}}};
    const auto kpa = [](double value) { return value * PressureUnitFactor(PressureUnit::Kpa); };
    const struct {
        const char* name;
        double lengthM;
        double diameterMm;
        double outletAbsDyn;
        double inletGaugeDyn;
    } columns[] = {
        {"30 m x 0.25 mm at one atmosphere", 30, 0.25, kStandardAtmosphereDyn, kpa(100)},
        {"a short wide column into vacuum", 5, 0.53, 0, kpa(-95)},
        {"a long narrow column into vacuum", 100, 0.1, 0, kpa(700)},
        {"a low outlet and a small drop", 10, 0.32, kpa(20), kpa(-75)},
    };
    WarningLimits limits;
    limits.inletLimitGaugeDyn = -kInfinity;
    for (int gas = 0; gas < CarrierGasTable::Count(); ++gas) {
        for (const auto& column : columns) {
            SCOPED_TRACE(column.name + std::string(" gas ") + std::to_string(gas));
            ColumnSetup setup{CarrierGasTable::Entry(gas), column.lengthM,
                              column.diameterMm,           0.25,
                              column.outletAbsDyn,         250};
            setup.gas.optimumVelocityMin = kInfinity;
            setup.gas.optimumVelocityMax = -kInfinity;
            const CarrierControl pressure{ControlMode::ConstantPressure, column.inletGaugeDyn};
            const auto start = ComputeProgramRow(setup, program, pressure, 0);
            ASSERT_TRUE(start.IsOk());
            const CarrierControl flow{ControlMode::ConstantFlow,
                                      start.Value().point.outletFlowMlMin};
            std::vector<ControlledRun> atBreakpoints;
            std::vector<ControlledRun> alongCurves;
            for (const CarrierControl& control : {pressure, flow}) {
                const auto ends =
                    ComputeProgramRows(setup, program, control, ProgramBreakpoints(program));
                const auto curve = ComputeCurveRows(setup, program, control, 1200);
                ASSERT_TRUE(ends.IsOk());
                ASSERT_TRUE(curve.IsOk());
                atBreakpoints.push_back({control.mode, ends.Value()});
                alongCurves.push_back({control.mode, curve.Value()});
            }
            const auto warnings = FindProgramWarnings(setup, program, atBreakpoints, limits);
            EXPECT_GE(warnings.size(), 6u);
            EXPECT_EQ(warnings, FindProgramWarnings(setup, program, alongCurves, limits));
        }
    }
}

}  // namespace
}  // namespace ostrel
