// Warnings over a program and the carrier's figures across it.
#include "method/ProgramWarnings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MethodFixtures.h"
#include "method/MethodTranslation.h"

namespace ostrel::testing {
namespace {

// A run whose rows have the given inlet pressures (kPa gauge) and velocities (cm/s).
ControlledRun RunOf(ControlMode mode, const std::vector<std::pair<double, double>>& figures) {
    // Just these two figures are filled in; the time, temperature and flow stay as a new
    // ProgramRow has them, so cases built here should not depend on those.
    ControlledRun run{mode, {}};
    for (const auto& [inletKpa, velocity] : figures) {
        ProgramRow row;
        row.point.inletGaugeDyn = Kpa(inletKpa);
        row.point.averageVelocityCmS = velocity;
        run.rows.push_back(row);
    }
    return run;
}

constexpr auto kPressure = ControlMode::ConstantPressure;
constexpr auto kFlow = ControlMode::ConstantFlow;

// Helium's optimum band is 16 to 38 cm/s.
TEST(ProgramWarningsTest, EachRunWarnsOnceWithItsWorstFigure) {
    // The expected warnings quote the default limit itself, 100 psi or 689.475 kPa, so they follow
    // it if the default changes.
    const double limit = WarningLimits().inletLimitGaugeDyn;
    // Limits are inclusive: 16 and 38 cm/s, 0 kPa gauge and 689.475 kPa raise nothing. Past a
    // limit, the figure farthest out is the one reported, whatever its position: velocities 30,
    // 15, 12.5 and 14 give a single warning with 12.5, and inlets of -30 and -45 kPa give -45
    // against an ambient of zero gauge. A run can break several limits and then gets one warning
    // for each.
    const struct {
        const char* name;
        ControlledRun run;
        std::vector<ProgramWarning> expected;
    } cases[] = {
        {"inside every limit", RunOf(kPressure, {{100, 30}, {100, 20}}), {}},
        {"at the band's ends and the instrument's limit",
         RunOf(kFlow, {{0, 16}, {689.475, 38}}),
         {}},
        {"velocity falls below the band",
         RunOf(kPressure, {{100, 30}, {100, 15}, {100, 12.5}, {100, 14}}),
         {{WarningKind::VelocityBelowOptimum, kPressure, 12.5, 16}}},
        {"velocity above the band",
         RunOf(kFlow, {{100, 45}, {150, 39}}),
         {{WarningKind::VelocityAboveOptimum, kFlow, 45, 38}}},
        {"inlet below ambient",
         RunOf(kFlow, {{-30, 20}, {-45, 20}, {10, 20}}),
         {{WarningKind::InletBelowAmbient, kFlow, Kpa(-45), 0}}},
        {"inlet above the instrument",
         RunOf(kFlow, {{500, 20}, {720, 20}, {700, 20}}),
         {{WarningKind::InletAboveLimit, kFlow, Kpa(720), limit}}},
        {"far above the instrument and far too fast",
         RunOf(kPressure, {{3120.5, 80}}),
         {{WarningKind::VelocityAboveOptimum, kPressure, 80, 38},
          {WarningKind::InletAboveLimit, kPressure, Kpa(3120.5), limit}}},
        {"both ends of the band and the limit at once",
         RunOf(kFlow, {{800, 10}, {100, 50}}),
         {{WarningKind::VelocityBelowOptimum, kFlow, 10, 16},
          {WarningKind::VelocityAboveOptimum, kFlow, 50, 38},
          {WarningKind::InletAboveLimit, kFlow, Kpa(800), limit}}},
        {"unsolved rows are passed over",
         RunOf(kFlow, {{NAN, NAN}, {100, 20}, {INFINITY, INFINITY}}),
         {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The example program raises no warning of its own under the default limits, so whatever
        // is found comes from the run. Comparing whole vectors also fixes the order of the
        // warnings.
        EXPECT_EQ(FindProgramWarnings(ExampleSetup(), ExampleProgram(), {test.run}, {}),
                  test.expected);
    }
}

// The oven's own top is 450 C unless set; the phase's limit only when set.
TEST(ProgramWarningsTest, TheProgramWarnsOnItsHottestStepAndFastestRamp) {
    const struct {
        const char* name;
        // The braces read as the initial temperature, the initial hold and then the ramps, each
        // with its rate, end temperature and hold. With no ramps the initial temperature is the
        // hottest step, as in the isothermal run at 500 C.
        TemperatureProgram program;
        // An empty optional switches this check off: a program reaching 400 C is then judged by
        // the oven's 450 C alone. When set, the limit itself is still allowed.
        std::optional<double> phaseLimitC;
        // The mode is empty because these warnings belong to the oven program, not to a carrier
        // run. The extra last number of a ramp warning is the ramp's position counted from one: of
        // rates 130, 10, 1000 and 500 the third is reported. Between two ramps at 200 C/min the
        // first is kept, so a later ramp has to be strictly faster to replace it. NaN and infinite
        // figures are skipped; an infinite one would otherwise win as hottest or fastest.
        std::vector<ProgramWarning> expected;
    } cases[] = {
        {"no phase limit set", {50, 2, {{10, 400, 1}}}, std::nullopt, {}},
        {"a usual program", ExampleProgram(), std::nullopt, {}},
        {"rate and top at the oven's limits", {50, 2, {{120, 450, 1}}}, std::nullopt, {}},
        {"at the phase limit", ExampleProgram(), 300, {}},
        {"a middle ramp above the limit",
         {50, 2, {{10, 340, 1}, {20, 320, 5}}},
         325,
         {{WarningKind::OvenAbovePhaseLimit, std::nullopt, 340, 325}}},
        {"the initial temperature above the limit",
         {360, 2, {}},
         350,
         {{WarningKind::OvenAbovePhaseLimit, std::nullopt, 360, 350}}},
        {"the oven's top once, at the hottest ramp",
         {50, 2, {{10, 900, 0}, {10, 950, 0}}},
         std::nullopt,
         {{WarningKind::OvenAboveMaximum, std::nullopt, 950, 450}}},
        {"an isothermal run above the oven's top",
         {500, 10, {}},
         std::nullopt,
         {{WarningKind::OvenAboveMaximum, std::nullopt, 500, 450}}},
        {"above both the phase and the oven",
         {50, 2, {{10, 500, 0}}},
         300,
         {{WarningKind::OvenAbovePhaseLimit, std::nullopt, 500, 300},
          {WarningKind::OvenAboveMaximum, std::nullopt, 500, 450}}},
        {"at the oven's rate", {50, 2, {{120, 200, 1}}}, std::nullopt, {}},
        {"a ramp faster than the oven",
         {50, 2, {{150, 200, 1}, {130, 250, 0}}},
         std::nullopt,
         {{WarningKind::RampFasterThanOven, std::nullopt, 150, 120, 1}}},
        {"of several fast ramps the fastest, by its number",
         {50, 2, {{130, 200, 0}, {10, 250, 0}, {1000, 300, 1}, {500, 320, 0}}},
         std::nullopt,
         {{WarningKind::RampFasterThanOven, std::nullopt, 1000, 120, 3}}},
        {"the first of equally fast ramps",
         {50, 2, {{200, 100, 0}, {200, 150, 0}}},
         std::nullopt,
         {{WarningKind::RampFasterThanOven, std::nullopt, 200, 120, 1}}},
        {"every kind of the program at once",
         {50, 2, {{10, 400, 0}, {150, 500, 0}}},
         350,
         {{WarningKind::OvenAbovePhaseLimit, std::nullopt, 500, 350},
          {WarningKind::OvenAboveMaximum, std::nullopt, 500, 450},
          {WarningKind::RampFasterThanOven, std::nullopt, 150, 120, 2}}},
        {"unreadable rates and temperatures are passed over",
         {50, 2, {{NAN, NAN, 0}, {INFINITY, INFINITY, 0}, {10, 100, 0}}},
         std::nullopt,
         {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Starting from the defaults keeps the oven's 450 C and 120 C/min in force while a case
        // changes the phase limit. No runs are passed, so no carrier warning can mix in.
        WarningLimits limits;
        limits.phaseLimitC = test.phaseLimitC;
        EXPECT_EQ(FindProgramWarnings(ExampleSetup(), test.program, {}, limits), test.expected);
    }
}

TEST(ProgramWarningsTest, LimitsAreSettingsWithAnInstrumentsDefaults) {
    const WarningLimits defaults;
    // Dividing by the value of one unit turns the stored pressure back into that unit, which shows
    // that 100 psi and 689.475 kPa are the same limit.
    EXPECT_NEAR(defaults.inletLimitGaugeDyn / Psi(1), 100, 1e-9);
    EXPECT_NEAR(defaults.inletLimitGaugeDyn / Kpa(1), 689.475, 1e-9);
    EXPECT_EQ(defaults.maxOvenRateCPerMin, 120);
    EXPECT_EQ(defaults.maxOvenTempC, 450);
    EXPECT_FALSE(defaults.phaseLimitC);

    // Each limit is lowered to just below a figure of the run: 200 C against 180, 50 C/min against
    // 40, and 250 kPa against 200. None of the three would warn under the defaults. The velocity
    // of 20 cm/s stays inside helium's band, so nothing else is expected, and the program's
    // warnings come before the run's.
    WarningLimits slow;
    slow.maxOvenRateCPerMin = 40;
    slow.inletLimitGaugeDyn = Kpa(200);
    slow.maxOvenTempC = 180;
    const auto warnings = FindProgramWarnings(ExampleSetup(), {50, 0, {{50, 200, 0}}},
                                              {RunOf(kPressure, {{250, 20}})}, slow);
    EXPECT_EQ(warnings, (std::vector<ProgramWarning>{
                            {WarningKind::OvenAboveMaximum, std::nullopt, 200, 180},
                            {WarningKind::RampFasterThanOven, std::nullopt, 50, 40, 1},
                            {WarningKind::InletAboveLimit, kPressure, Kpa(250), Kpa(200)}}));
}

// A vacuum outlet with a small set flow needs less than an atmosphere at the inlet.
TEST(ProgramWarningsTest, AVacuumOutletAtLowFlowNeedsAnInletBelowAmbient) {
    ColumnSetup setup = ExampleSetup();
    setup.outletAbsDyn = 0;
    const auto rows =
        ComputeProgramTable(setup, ExampleProgram(), {kFlow, 0.3}, {StepKind::Minutes, 1});
    // The value is read below, so a refused table has to end the test here.
    ASSERT_TRUE(rows.IsOk());
    const auto warnings = FindProgramWarnings(setup, ExampleProgram(), {{kFlow, rows.Value()}}, {});
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.front().kind, WarningKind::InletBelowAmbient);
    // Under constant flow the inlet pressure rises with the oven temperature. The coolest row, at
    // the start, therefore lies farthest below ambient and is the one reported.
    EXPECT_EQ(warnings.front().value, rows.Value().front().point.inletGaugeDyn);
}

// Rates of 10 and 20 C/min times the gain.
TEST(ProgramWarningsTest, ATranslatedProgramWarnsWhenItsGainOutrunsTheOven) {
    // A gain of 6 brings the second ramp to 20 x 6 = 120 C/min, exactly the oven's limit, which is
    // allowed. A gain of 7 makes it 140 and warns for ramp 2, while the first ramp reaches just
    // 70.
    EXPECT_EQ(FindRampTooFast(ScaleProgram(ExampleProgram(), 6), {}), std::nullopt);
    EXPECT_EQ(FindRampTooFast(ScaleProgram(ExampleProgram(), 7), {}),
              (ProgramWarning{WarningKind::RampFasterThanOven, std::nullopt, 140, 120, 2}));
}

}  // namespace
}  // namespace ostrel::testing
