/*
 * Checks the warnings given for methods that can be computed but strain the instrument or leave
 * the gas's best velocity range. CheckPointLimits judges one column point by inlet pressure and
 * velocity, and CheckProgramLimits judges ramps and temperatures against the oven. Warnings are
 * compared as whole lists, so kind, value found, limit crossed, ramp number and order all count.
 */
#include "method/MethodLimits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/CarrierGasTable.h"

namespace ostrel {
namespace {

// Sets just the two figures the point cases vary; the others keep their defaults.
ColumnPoint PointAt(double inletGaugeDyn, double velocityCmS) {
    ColumnPoint point;
    point.inletGaugeDyn = inletGaugeDyn;
    point.averageVelocityCmS = velocityCmS;
    return point;
}

// Limits are inclusive: 16, 38 and the inlet limit itself pass. A gauge pressure below zero is
// reported against a limit of 0, and a point can earn two warnings, pressure before velocity.
TEST(MethodLimitsTest, PointsAgainstTheGasBandAndTheInletLimit) {
    const CarrierGas& helium = CarrierGasTable::Entry(0);  // 16 to 38 cm/s
    const struct {
        std::string name;
        ColumnPoint point;
        std::vector<MethodWarning> expected;
    } cases[] = {
        {"inside everything", PointAt(1e6, 30), {}},
        {"band edges and the limit itself pass", PointAt(kDefaultMaxInletGaugeDyn, 16), {}},
        {"upper band edge passes", PointAt(0, 38), {}},
        {"below ambient", PointAt(-200000, 30), {{LimitWarning::InletBelowAmbient, -200000, 0}}},
        {"above the inlet's range and too fast",
         PointAt(31205000, 80),
         {{LimitWarning::InletAboveLimit, 31205000, kDefaultMaxInletGaugeDyn},
          {LimitWarning::VelocityAboveOptimum, 80, 38}}},
        {"too slow", PointAt(500000, 10), {{LimitWarning::VelocityBelowOptimum, 10, 16}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckPointLimits(c.point, helium, MethodLimits{}), c.expected) << c.name;
    }
}

TEST(MethodLimitsTest, LimitsGivenReplaceTheDefaults) {
    // The inlet limit is 200 kPa written in dyn/cm2, 2,000,000, so the 2,500,000 below exceeds it
    // while 30 cm/s stays inside helium's band.
    const MethodLimits strict{200 * 10000.0, 20, 250};
    const auto point = CheckPointLimits(PointAt(2500000, 30), CarrierGasTable::Entry(0), strict);
    ASSERT_EQ(point.size(), 1u);
    EXPECT_EQ(point[0].kind, LimitWarning::InletAboveLimit);
    EXPECT_EQ(point[0].limit, 2000000);

    const TemperatureProgram program{50, 1, {{25, 260, 0}}};
    const std::vector<MethodWarning> expected = {{LimitWarning::RateAboveLimit, 25, 20, 1},
                                                 {LimitWarning::OvenAboveLimit, 260, 250}};
    EXPECT_EQ(CheckProgramLimits(program, strict), expected);
}

// Rates are reported ramp by ramp, so 1000 and 500 name ramps 1 and 3 and the 10 between them
// passes. The oven's top is reported once, with the highest temperature: 950, not 900. The
// starting temperature counts too, which is how a program without ramps at 500 is caught.
TEST(MethodLimitsTest, ProgramsAgainstTheOven) {
    const struct {
        std::string name;
        TemperatureProgram program;
        std::vector<MethodWarning> expected;
    } cases[] = {
        {"a usual program", {50, 2, {{10, 200, 1}, {20, 300, 5}}}, {}},
        {"rate and top at the limits pass", {50, 2, {{120, 450, 1}}}, {}},
        {"every fast ramp named",
         {50, 2, {{1000, 200, 0}, {10, 250, 0}, {500, 300, 1}}},
         {{LimitWarning::RateAboveLimit, 1000, 120, 1},
          {LimitWarning::RateAboveLimit, 500, 120, 3}}},
        {"the top once, at the hottest ramp",
         {50, 2, {{10, 900, 0}, {10, 950, 0}}},
         {{LimitWarning::OvenAboveLimit, 950, 450}}},
        {"an isothermal run above the oven's top",
         {500, 10, {}},
         {{LimitWarning::OvenAboveLimit, 500, 450}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckProgramLimits(c.program, MethodLimits{}), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace ostrel
