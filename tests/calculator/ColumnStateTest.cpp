#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "ColumnStateFields.h"
#include "calculator/ColumnState.h"
#include "flow/CarrierGasTable.h"
#include "flow/FlowEquations.h"

namespace ostrel {
namespace {

using testing::kFieldsOfState;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::int32_t kNoPosition = std::numeric_limits<std::int32_t>::min();

TEST(ColumnStateTest, StartsWithTheDefaultsAndNoTexts) {
    const ColumnState state;
    EXPECT_EQ(state.columnLength, 0.1);
    EXPECT_EQ(state.innerDiameter, 0.01);
    EXPECT_EQ(state.columnTemperature, -85);
    EXPECT_EQ(state.inletPressure, 1.0);
    EXPECT_EQ(state.outletPressure, 0);
    EXPECT_TRUE(state.splitRatioHeld);
    EXPECT_FALSE(state.sliderDriven);
    EXPECT_EQ(state.pressureUnit, PressureUnit::Kpa);
    EXPECT_EQ(state.carrierGas.nameId, 0);
    EXPECT_EQ(state.carrierGas.viscosityCoefficient, 0);
    for (const auto& field : kFieldsOfState) {
        EXPECT_TRUE((state.*field.text).empty()) << field.name;
    }
}

// The reference column: helium, 30 m, 0.25 mm, 0.25 um, 100 degrees C, outlet one atmosphere.
ColumnState ExampleColumnState(PressureUnit unit) {
    ColumnState state;
    state.carrierGas = CarrierGasTable::Entry(0);
    state.pressureUnit = unit;
    state.columnLength = 30;
    state.innerDiameter = 0.25;
    state.filmThickness = 0.25;
    state.columnTemperature = 100;
    state.inletPressure = 1000000 / PressureUnitFactor(unit);
    state.outletPressure = kStandardAtmosphereDyn / PressureUnitFactor(unit);
    state.inletTemperature = 250;
    state.splitRatio = 50;
    return state;
}

TEST(ColumnStateTest, RecalculateRunsTheFlowEquationsInEveryUnit) {
    for (const PressureUnit unit :
         {PressureUnit::Kpa, PressureUnit::Psi, PressureUnit::Bar, PressureUnit::KgfPerCm2}) {
        SCOPED_TRACE(static_cast<int>(unit));
        ColumnState state = ExampleColumnState(unit);
        const double inletShown = state.inletPressure;
        state.Recalculate();
        EXPECT_NEAR(state.inletPressureDyn, 1000000, 1e-9);
        EXPECT_NEAR(state.outletPressureDyn, kStandardAtmosphereDyn, 1e-9);
        EXPECT_NEAR(state.outletFlow, 1.0010428, 0.00000005);
        EXPECT_NEAR(state.averageVelocity, 27.593145, 0.0000005);
        EXPECT_NEAR(state.holdupTime, 1.8120, 0.00005);
        EXPECT_NEAR(state.inletFlow, 0.88402, 0.000005);
        EXPECT_EQ(state.splitFlow, state.outletFlow * 50);
        EXPECT_EQ(state.inletPressure, state.inletPressureDyn / PressureUnitFactor(unit));
        EXPECT_NEAR(state.inletPressure, inletShown, 1e-12 * inletShown);
        for (const auto& field : kFieldsOfState) {
            EXPECT_TRUE((state.*field.text).empty()) << field.name;
        }
    }
}

TEST(ColumnStateTest, RecalculateUsesTheFlowEquationsBitForBit) {
    ColumnState state = ExampleColumnState(PressureUnit::Psi);
    state.Recalculate();
    const double inlet = state.inletPressureDyn;
    const double outlet = state.outletPressureDyn;
    const ColumnConditions column{.lengthCm = 3000,
                                  .innerDiameterMm = 0.25,
                                  .filmUm = 0.25,
                                  .columnTempC = 100,
                                  .inletTempC = 250,
                                  .outletAbsDyn = outlet,
                                  .gas = state.carrierGas};
    EXPECT_EQ(state.outletFlow, ComputeOutletFlow(column, inlet));
    EXPECT_EQ(state.averageVelocity, ComputeAverageVelocity(column, inlet));
    EXPECT_EQ(state.holdupTime, ComputeHoldupTime(column, state.averageVelocity));
    EXPECT_EQ(state.inletFlow, ComputeInletFlow(column, inlet));
}

TEST(ColumnStateTest, RecalculateWithAVacuumOutlet) {
    ColumnState state = ExampleColumnState(PressureUnit::Kpa);
    state.outletPressure = 0;
    state.Recalculate();
    EXPECT_NEAR(state.outletFlow, 1.3406, 0.00005);
    EXPECT_NEAR(state.averageVelocity, 43.180, 0.0005);
    EXPECT_NEAR(state.holdupTime, 1.1579, 0.00005);
}

TEST(ColumnStateTest, RecalculateFollowsTheHeldSplitValue) {
    ColumnState state = ExampleColumnState(PressureUnit::Kpa);
    state.splitRatioHeld = false;
    state.splitFlow = 20;
    state.Recalculate();
    EXPECT_EQ(state.splitFlow, 20);
    EXPECT_EQ(state.splitRatio, 20 / state.outletFlow);
}

struct SplitCase {
    bool ratioHeld;
    double outletFlow;
    double splitFlow;
    double splitRatio;
    double expectedSplitFlow;
    double expectedSplitRatio;
};

class ApplySplitRuleTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ApplySplitRuleTest, WritesTheValueThatIsNotHeld) {
    const SplitCase& c = GetParam();
    ColumnState state;
    state.splitRatioHeld = c.ratioHeld;
    state.outletFlow = c.outletFlow;
    state.splitFlow = c.splitFlow;
    state.splitRatio = c.splitRatio;
    state.ApplySplitRule();
    EXPECT_DOUBLE_EQ(state.splitFlow, c.expectedSplitFlow);
    EXPECT_DOUBLE_EQ(state.splitRatio, c.expectedSplitRatio);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplySplitRuleTest,
    ::testing::Values(SplitCase{true, 1.2345, 0, 10, 12.345, 10}, SplitCase{false, 0, 5, 7, 5, 0},
                      SplitCase{false, 2, 100, 0, 100, 50}, SplitCase{false, -2, 100, 0, 100, -50},
                      SplitCase{false, 1e-10, 5, 7, 5, 0}, SplitCase{false, 2e-10, 5, 7, 5, 2.5e10},
                      SplitCase{false, -1e-11, 5, 7, 5, 0}, SplitCase{false, kNaN, 5, 7, 5, 0},
                      SplitCase{false, kInfinity, 5, 7, 5, 0}));

TEST(ColumnStateTest, HeldRatioCarriesNotANumberIntoTheSplitFlow) {
    ColumnState state;
    state.outletFlow = kNaN;
    state.splitRatio = 10;
    state.ApplySplitRule();
    EXPECT_TRUE(std::isnan(state.splitFlow));
}

TEST(ColumnStateTest, NotANumberInletIsCarriedAndShown) {
    ColumnState state = ExampleColumnState(PressureUnit::Kpa);
    state.inletPressure = kNaN;
    state.Recalculate();
    for (const double value :
         {state.inletPressure, state.inletPressureDyn, state.outletFlow, state.averageVelocity,
          state.holdupTime, state.inletFlow, state.splitFlow}) {
        EXPECT_TRUE(std::isnan(value));
    }
    state.FormatFields();
    EXPECT_NE(state.outletFlowText.find("nan"), std::string::npos) << state.outletFlowText;
    EXPECT_NE(state.holdupTimeText.find("nan"), std::string::npos) << state.holdupTimeText;
}

TEST(ColumnStateTest, InfiniteResultsAreCarriedAndShown) {
    ColumnState state = ExampleColumnState(PressureUnit::Kpa);
    state.filmThickness = 130;  // no free bore: no velocity, endless holdup time
    state.Recalculate();
    EXPECT_EQ(state.averageVelocity, 0);
    EXPECT_EQ(state.holdupTime, kInfinity);
    state.columnLength = 0;
    state.filmThickness = 0.25;
    state.inletPressure = -kInfinity;
    state.Recalculate();
    EXPECT_EQ(state.inletPressure, -kInfinity);
    state.FormatFields();
    EXPECT_EQ(state.inletPressureText, "-inf");
}

TEST(ColumnStateTest, NonFiniteTextsReadBackAsTheSameValues) {
    ColumnState state;
    state.columnLength = kInfinity;
    state.innerDiameter = -kInfinity;
    state.columnTemperature = kNaN;
    state.inletPressure = -kNaN;
    state.FormatFields();
    state.ParseFields();
    EXPECT_EQ(state.columnLength, kInfinity);
    EXPECT_EQ(state.innerDiameter, -kInfinity);
    EXPECT_TRUE(std::isnan(state.columnTemperature));
    EXPECT_TRUE(std::isnan(state.inletPressure));
}

struct SliderCase {
    double value;
    double step;
    std::int32_t position;
};

class SliderPositionTest : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderPositionTest, TruncatesTowardZeroOrGivesTheMinimum) {
    const SliderCase& c = GetParam();
    EXPECT_EQ(ColumnState::SliderPosition(c.value, c.step), c.position);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SliderPositionTest,
    ::testing::Values(
        SliderCase{0.7, ColumnState::coarseStep, 6}, SliderCase{1.001, ColumnState::fineStep, 1000},
        SliderCase{101.325, ColumnState::coarseStep, 1013},
        SliderCase{-0.7, ColumnState::coarseStep, -6},
        SliderCase{0.25, ColumnState::mediumStep, 25}, SliderCase{-85, 1, -85},
        SliderCase{kNaN, ColumnState::coarseStep, kNoPosition},
        SliderCase{kInfinity, ColumnState::coarseStep, kNoPosition},
        SliderCase{-kInfinity, ColumnState::coarseStep, kNoPosition}, SliderCase{1, 0, kNoPosition},
        SliderCase{0, 0, kNoPosition}, SliderCase{3e9, 1, kNoPosition},
        SliderCase{-3e9, 1, kNoPosition}, SliderCase{2147483647, 1, 2147483647},
        SliderCase{2147483647.9, 1, 2147483647}, SliderCase{2147483648, 1, kNoPosition},
        SliderCase{-2147483648, 1, -2147483648}, SliderCase{-2147483648.9, 1, -2147483648},
        SliderCase{-2147483649, 1, kNoPosition}));

}  // namespace
}  // namespace ostrel
