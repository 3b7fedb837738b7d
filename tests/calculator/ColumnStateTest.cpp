/*
 * Checks the arithmetic of ColumnState with no controls involved: a test fills in the numeric
 * members, runs a calculation step and compares the members afterwards. The Recalculate tests
 * start from ExampleColumnState, which describes one physical column in whichever pressure unit is
 * asked for, so the unit must not change the results. Other tests call ApplySplitRule and
 * SliderPosition directly with values a real column would hardly give. Recalculate leaves the
 * texts empty, so FormatFields has to run before a result can be checked as text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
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
// SliderPosition returns this for a quotient that has no 32-bit position. It is also the true
// position for -2147483648 in steps of 1, so the value alone does not tell the two cases apart.
constexpr std::int32_t kNoPosition = std::numeric_limits<std::int32_t>::min();

// A new state has numbers but an empty text for every field until FormatFields runs. Its gas is a
// zeroed entry, so a calculation needs one from CarrierGasTable first.
TEST(ColumnStateTest, StartsWithTheDefaultsAndNoTexts) {
    const ColumnState state;
    EXPECT_EQ(state.columnLengthM, 0.1);
    EXPECT_EQ(state.innerDiameterMm, 0.01);
    EXPECT_EQ(state.columnTemperatureC, -85);
    EXPECT_EQ(state.inletPressureInUnit, 1.0);
    EXPECT_EQ(state.outletPressureInUnit, 0);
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
    state.columnLengthM = 30;
    state.innerDiameterMm = 0.25;
    state.filmThicknessUm = 0.25;
    state.columnTemperatureC = 100;
    // Both pressures are fixed in the absolute unit and then divided by the unit's factor, so
    // every unit describes the same column. In kPa, with a factor of 10000, the inlet becomes
    // 1000000 / 10000 = 100.
    state.inletPressureInUnit = 1000000 / PressureUnitFactor(unit);
    state.outletPressureInUnit = kStandardAtmosphereDyn / PressureUnitFactor(unit);
    state.inletTemperatureC = 250;
    // splitRatioHeld keeps its default of true, so this ratio is the input and the split flow is
    // derived from it.
    state.splitRatio = 50;
    return state;
}

TEST(ColumnStateTest, RecalculateRunsTheFlowEquationsInEveryUnit) {
    for (const PressureUnit unit :
         {PressureUnit::Kpa, PressureUnit::Psi, PressureUnit::Bar, PressureUnit::KgfPerCm2}) {
        SCOPED_TRACE(static_cast<int>(unit));
        ColumnState state = ExampleColumnState(unit);
        // Recalculate writes the inlet pressure back from its absolute value. The entered number
        // is kept here because that round trip may change its last bits, which the relative
        // tolerance of 1e-12 below allows for.
        const double inletShown = state.inletPressureInUnit;
        state.Recalculate();
        EXPECT_NEAR(state.inletPressureDyn, 1000000, 1e-9);
        EXPECT_NEAR(state.outletPressureDyn, kStandardAtmosphereDyn, 1e-9);
        EXPECT_NEAR(state.outletFlowMlMin, 1.0010428, 0.00000005);
        EXPECT_NEAR(state.averageVelocityCmS, 27.593145, 0.0000005);
        // Agrees with the velocity above: 3000 cm at 27.593145 cm/s take 108.72 s, which is 1.8120
        // min.
        EXPECT_NEAR(state.holdupTimeMin, 1.8120, 0.00005);
        EXPECT_NEAR(state.inletFlowMlMin, 0.88402, 0.000005);
        // Compared exactly, because the split flow is one multiplication of the stored outlet flow
        // by the held ratio of 50.
        EXPECT_EQ(state.splitFlowMlMin, state.outletFlowMlMin * 50);
        EXPECT_EQ(state.inletPressureInUnit, state.inletPressureDyn / PressureUnitFactor(unit));
        EXPECT_NEAR(state.inletPressureInUnit, inletShown, 1e-12 * inletShown);
        for (const auto& field : kFieldsOfState) {
            EXPECT_TRUE((state.*field.text).empty()) << field.name;
        }
    }
}

// The direct calls must give the very doubles that Recalculate stored. A change in the order of
// the arithmetic, or a value taken from a rounded text, shows here even if it stays within the
// tolerances of the test above.
TEST(ColumnStateTest, RecalculateUsesTheFlowEquationsBitForBit) {
    ColumnState state = ExampleColumnState(PressureUnit::Psi);
    state.Recalculate();
    // The pressures are taken from the state after the calculation and not written as 1000000,
    // because the conversion from psi may leave them a last bit away from it.
    const double inlet = state.inletPressureDyn;
    const double outlet = state.outletPressureDyn;
    // The flow equations take the length in centimetres, so 30 m is given as 3000. The other
    // column values keep the units of the state.
    const ColumnConditions column{.lengthCm = 3000,
                                  .innerDiameterMm = 0.25,
                                  .filmUm = 0.25,
                                  .columnTempC = 100,
                                  .inletTempC = 250,
                                  .outletAbsDyn = outlet,
                                  .gas = state.carrierGas};
    EXPECT_EQ(state.outletFlowMlMin, ComputeOutletFlow(column, inlet));
    EXPECT_EQ(state.averageVelocityCmS, ComputeAverageVelocity(column, inlet));
    EXPECT_EQ(state.holdupTimeMin, ComputeHoldupTime(column, state.averageVelocityCmS));
    EXPECT_EQ(state.inletFlowMlMin, ComputeInletFlow(column, inlet));
}

// An outlet pressure of zero is a valid input. The same inlet pressure then drives more gas than
// against one atmosphere: 43.180 cm/s instead of 27.593, and so a holdup time of 1.1579 min
// instead of 1.8120.
TEST(ColumnStateTest, RecalculateWithAVacuumOutlet) {
    ColumnState state = ExampleColumnState(PressureUnit::Kpa);
    state.outletPressureInUnit = 0;
    state.Recalculate();
    EXPECT_NEAR(state.outletFlowMlMin, 1.3406, 0.00005);
    EXPECT_NEAR(state.averageVelocityCmS, 43.180, 0.0005);
    EXPECT_NEAR(state.holdupTimeMin, 1.1579, 0.00005);
}

// With the split flow held, the 20 stays as entered and the ratio of 50 from the example is
// overwritten by 20 / 1.0010428, about 19.98.
TEST(ColumnStateTest, RecalculateFollowsTheHeldSplitValue) {
    ColumnState state = ExampleColumnState(PressureUnit::Kpa);
    state.splitRatioHeld = false;
    state.splitFlowMlMin = 20;
    state.Recalculate();
    EXPECT_EQ(state.splitFlowMlMin, 20);
    EXPECT_EQ(state.splitRatio, 20 / state.outletFlowMlMin);
}

// The inputs of one ApplySplitRule call, followed by both split values expected after it. The held
// value is listed again as an expectation, so a rule that overwrote its own input would fail.
struct SplitCase {
    bool ratioHeld;
    double outletFlowMlMin;
    double splitFlowMlMin;
    double splitRatio;
    double expectedSplitFlow;
    double expectedSplitRatio;
};

// Only the held value is printed, since the other one is overwritten by the rule and does not
// affect the outcome.
void PrintTo(const SplitCase& c, std::ostream* out) {
    if (c.ratioHeld) {
        *out << "ratio " << c.splitRatio;
    } else {
        *out << "split flow " << c.splitFlowMlMin;
    }
    *out << " held, outlet flow " << c.outletFlowMlMin;
}

class ApplySplitRuleTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ApplySplitRuleTest, WritesTheValueThatIsNotHeld) {
    const SplitCase& c = GetParam();
    ColumnState state;
    state.splitRatioHeld = c.ratioHeld;
    state.outletFlowMlMin = c.outletFlowMlMin;
    state.splitFlowMlMin = c.splitFlowMlMin;
    state.splitRatio = c.splitRatio;
    state.ApplySplitRule();
    EXPECT_DOUBLE_EQ(state.splitFlowMlMin, c.expectedSplitFlow);
    EXPECT_DOUBLE_EQ(state.splitRatio, c.expectedSplitRatio);
}

// A held ratio multiplies: 1.2345 * 10 = 12.345. A held flow divides and keeps the sign: 100 / -2
// = -50. An outlet flow of 1e-10 or closer to zero gives a ratio of 0 instead of a huge quotient,
// while 2e-10 is still divided: 5 / 2e-10 = 2.5e10. NaN and infinity also give 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplySplitRuleTest,
    ::testing::Values(SplitCase{true, 1.2345, 0, 10, 12.345, 10}, SplitCase{false, 0, 5, 7, 5, 0},
                      SplitCase{false, 2, 100, 0, 100, 50}, SplitCase{false, -2, 100, 0, 100, -50},
                      SplitCase{false, 1e-10, 5, 7, 5, 0}, SplitCase{false, 2e-10, 5, 7, 5, 2.5e10},
                      SplitCase{false, -1e-11, 5, 7, 5, 0}, SplitCase{false, kNaN, 5, 7, 5, 0},
                      SplitCase{false, kInfinity, 5, 7, 5, 0}));

// The replacement by 0 belongs to the division only. With the ratio held, which is the default,
// the outlet flow is multiplied and its NaN reaches the split flow.
TEST(ColumnStateTest, HeldRatioCarriesNotANumberIntoTheSplitFlow) {
    ColumnState state;
    state.outletFlowMlMin = kNaN;
    state.splitRatio = 10;
    state.ApplySplitRule();
    EXPECT_TRUE(std::isnan(state.splitFlowMlMin));
}

TEST(ColumnStateTest, NotANumberInletIsCarriedAndShown) {
    ColumnState state = ExampleColumnState(PressureUnit::Kpa);
    state.inletPressureInUnit = kNaN;
    state.Recalculate();
    for (const double value : {state.inletPressureInUnit, state.inletPressureDyn,
                               state.outletFlowMlMin, state.averageVelocityCmS, state.holdupTimeMin,
                               state.inletFlowMlMin, state.splitFlowMlMin}) {
        EXPECT_TRUE(std::isnan(value));
    }
    state.FormatFields();
    // Searched for as a part of the text, because a NaN may be printed with a sign in front.
    EXPECT_NE(state.outletFlowText.find("nan"), std::string::npos) << state.outletFlowText;
    EXPECT_NE(state.holdupTimeText.find("nan"), std::string::npos) << state.holdupTimeText;
}

TEST(ColumnStateTest, InfiniteResultsAreCarriedAndShown) {
    ColumnState state = ExampleColumnState(PressureUnit::Kpa);
    // The film lies on both sides of the bore: twice 0.13 mm is 0.26 mm, more than the inner
    // diameter of 0.25 mm.
    state.filmThicknessUm = 130;  // no free bore: no velocity, endless holdup time
    state.Recalculate();
    EXPECT_EQ(state.averageVelocityCmS, 0);
    EXPECT_EQ(state.holdupTimeMin, kInfinity);
    state.columnLengthM = 0;
    state.filmThicknessUm = 0.25;
    // The second half reuses the state with an infinite input. It must survive the conversion to
    // the absolute unit and back before it is rendered as "-inf".
    state.inletPressureInUnit = -kInfinity;
    state.Recalculate();
    EXPECT_EQ(state.inletPressureInUnit, -kInfinity);
    state.FormatFields();
    EXPECT_EQ(state.inletPressureText, "-inf");
}

// FormatFields and ParseFields run on the same state, so the values can only return by way of the
// texts. NaN is unequal to itself and needs isnan; its sign is not checked.
TEST(ColumnStateTest, NonFiniteTextsReadBackAsTheSameValues) {
    ColumnState state;
    state.columnLengthM = kInfinity;
    state.innerDiameterMm = -kInfinity;
    state.columnTemperatureC = kNaN;
    state.inletPressureInUnit = -kNaN;
    state.FormatFields();
    state.ParseFields();
    EXPECT_EQ(state.columnLengthM, kInfinity);
    EXPECT_EQ(state.innerDiameterMm, -kInfinity);
    EXPECT_TRUE(std::isnan(state.columnTemperatureC));
    EXPECT_TRUE(std::isnan(state.inletPressureInUnit));
}

struct SliderCase {
    double value;
    double step;
    std::int32_t position;
};

// Enough digits to tell 2147483647.9 from 2147483648.
void PrintTo(const SliderCase& c, std::ostream* out) {
    *out << std::setprecision(12) << c.value << " in steps of " << c.step;
}

class SliderPositionTest : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderPositionTest, TruncatesTowardZeroOrGivesTheMinimum) {
    const SliderCase& c = GetParam();
    EXPECT_EQ(ColumnState::SliderPosition(c.value, c.step), c.position);
}

// Positions are truncated, not rounded: 0.7 / 0.1 is 6.999... in binary and gives 6. The range is
// tested on the truncated value, so 2147483647.9 still fits while 2147483648 does not. A step of 0
// makes the quotient infinite or NaN, and both give kNoPosition.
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
