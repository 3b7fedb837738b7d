/*
 * Translates a method from one column and carrier gas to another with TranslateMethod and checks
 * the new pressure, flow, velocity, temperature program and run time. One group compares the
 * results with published figures within one percent; the other checks relations that must hold
 * almost exactly, such as rates scaling up and holds scaling down by the speed gain. Requests pass
 * through Translate when they should succeed, while the refusal test calls TranslateMethod
 * directly to read the error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MethodFixtures.h"
#include "method/MethodTranslation.h"

namespace ostrel {
namespace {

using testing::ExampleProgram;
using testing::ExampleSetup;
using testing::Kpa;
using testing::Psi;

// Leaves room only for rounding. It is used as an absolute tolerance for program figures and
// multiplied by the set point where that value is large.
constexpr double kIdentity = 1e-12;

// The original method is fixed here, so a test varies only the new setup and the criterion. The
// default value of 0 suits LockRetention, whose callers give no value.
TranslationRequest RequestFor(const ColumnSetup& translated, TranslationCriterion criterion,
                              double value = 0) {
    return {ExampleSetup(),   {ControlMode::ConstantPressure, Kpa(100)},
            ExampleProgram(), translated,
            criterion,        value};
}

// A refusal is recorded as a failure and a default translation is returned, so the caller carries
// on and may report further failures. ASSERT_TRUE cannot be used here because it needs a function
// returning void.
MethodTranslation Translate(const TranslationRequest& request) {
    const Outcome<MethodTranslation> translation = TranslateMethod(request);
    EXPECT_TRUE(translation.IsOk());
    return translation.IsOk() ? translation.Value() : MethodTranslation{};
}

// The helium-to-hydrogen example of "Successfully Translating GC Methods from Helium to
// Hydrogen Carrier Gas", LCGC Europe 26(10), 598 (2013): a 50 m x 0.25 mm column at 100 C
// (film and outlet not given: 0.25 um and one atmosphere assumed). Its figures come from
// another viscosity model, so they hold to about one percent here.
class PublishedHeliumToHydrogen : public ::testing::Test {
protected:
    // The copy has to come after the length is set, or hydrogen would keep the 30 m of the example
    // column. From then on the two setups differ only in their gas.
    PublishedHeliumToHydrogen() {
        helium.lengthM = 50;
        hydrogen = helium;
        hydrogen.gas = CarrierGasTable::Entry(testing::kHydrogen);
    }

    MethodTranslation ToHydrogen(TranslationCriterion criterion, double value = 0) const {
        return Translate({helium,
                          {ControlMode::ConstantPressure, Psi(32.3)},
                          {100, 10, {}},
                          hydrogen,
                          criterion,
                          value});
    }

    ColumnSetup helium = ExampleSetup();
    ColumnSetup hydrogen;
};

// A relative tolerance: each check multiplies it by the expected figure, so 35 cm/s may be off by
// 0.35.
constexpr double kPublishedAgreement = 0.01;

// Only the point of the original helium method is read, so the criterion has no bearing on these
// figures.
TEST_F(PublishedHeliumToHydrogen, HeliumAt32Point3PsigGives35CmPerSecondAnd1Point88MlPerMin) {
    const MethodTranslation translation = ToHydrogen(TranslationCriterion::LockRetention);
    EXPECT_NEAR(translation.originalPoint.averageVelocityCmS, 35, 35 * kPublishedAgreement);
    EXPECT_NEAR(translation.originalPoint.outletFlowMlMin, 1.88, 1.88 * kPublishedAgreement);
}

TEST_F(PublishedHeliumToHydrogen, HydrogenAtTheSameVelocityNeeds13Point9Psig) {
    const MethodTranslation translation = ToHydrogen(TranslationCriterion::LockRetention);
    // Pressures are held in dyn/cm2, so dividing by Psi(1) turns the result back into psi before
    // it is compared.
    EXPECT_NEAR(translation.newPoint.inletGaugeDyn / Psi(1), 13.9, 13.9 * kPublishedAgreement);
    EXPECT_EQ(translation.speedGain, 1);
    EXPECT_NEAR(translation.newPoint.holdupTimeMin, translation.originalPoint.holdupTimeMin,
                translation.originalPoint.holdupTimeMin * 1e-9);
}

TEST_F(PublishedHeliumToHydrogen, HydrogenAtTheSameFlowNeeds18Point8Psig) {
    // The flow to match is taken from a first translation's original point instead of the rounded
    // 1.88, so the published rounding does not add to the error.
    const double heliumFlow =
        ToHydrogen(TranslationCriterion::LockRetention).originalPoint.outletFlowMlMin;
    const MethodTranslation translation = ToHydrogen(TranslationCriterion::Flow, heliumFlow);
    EXPECT_NEAR(translation.newPoint.inletGaugeDyn / Psi(1), 18.8, 18.8 * kPublishedAgreement);
}

TEST_F(PublishedHeliumToHydrogen, HydrogenAtTheSamePressureRuns77Point1CmPerSecond) {
    const MethodTranslation translation =
        ToHydrogen(TranslationCriterion::InletPressure, Psi(32.3));
    EXPECT_NEAR(translation.newPoint.averageVelocityCmS, 77.1, 77.1 * kPublishedAgreement);
    // Retention times shrink by the ratio of the velocities.
    EXPECT_NEAR(
        translation.speedGain,
        translation.newPoint.averageVelocityCmS / translation.originalPoint.averageVelocityCmS,
        kIdentity);
}

// The sizes are asserted before the loop so that it cannot read past the shorter program. A failed
// assertion leaves only this helper; the calling test goes on.
void ExpectSamePrograms(const TemperatureProgram& actual, const TemperatureProgram& expected) {
    EXPECT_NEAR(actual.initialTempC, expected.initialTempC, kIdentity);
    EXPECT_NEAR(actual.initialHoldMin, expected.initialHoldMin, kIdentity);
    ASSERT_EQ(actual.ramps.size(), expected.ramps.size());
    for (std::size_t i = 0; i < actual.ramps.size(); ++i) {
        EXPECT_NEAR(actual.ramps[i].rateCPerMin, expected.ramps[i].rateCPerMin, kIdentity);
        EXPECT_NEAR(actual.ramps[i].finalTempC, expected.ramps[i].finalTempC, kIdentity);
        EXPECT_NEAR(actual.ramps[i].holdMin, expected.ramps[i].holdMin, kIdentity);
    }
}

// Translating to an identical setup must change nothing, in each control mode. The new method also
// has to keep the original's mode.
TEST(MethodTranslationTest, LockingToTheSameSetupReturnsTheSameMethod) {
    for (const ControlMode mode : {ControlMode::ConstantPressure, ControlMode::ConstantFlow,
                                   ControlMode::ConstantVelocity}) {
        TranslationRequest request =
            RequestFor(ExampleSetup(), TranslationCriterion::LockRetention);
        // The set point's unit depends on the mode, so 1.0 means 1 mL/min for flow and 1 cm/s for
        // velocity.
        request.originalControl = {mode, mode == ControlMode::ConstantPressure ? Kpa(100) : 1.0};
        const MethodTranslation translation = Translate(request);
        ExpectSamePrograms(translation.program, ExampleProgram());
        EXPECT_NEAR(translation.newRunMin, translation.originalRunMin, kIdentity);
        EXPECT_EQ(translation.newControl.mode, mode);
        EXPECT_NEAR(translation.newControl.setPoint, request.originalControl.setPoint,
                    std::fabs(request.originalControl.setPoint) * kIdentity);
        EXPECT_FALSE(translation.phaseRatiosDiffer);
    }
}

// A gain of 2 turns 10 and 20 C/min into 20 and 40 and halves the holds 2, 1 and 5, while the
// temperatures stay. The run is then 1 + 7.5 + 0.5 + 2.5 + 2.5 = 14 min, half of the original 28.
TEST(MethodTranslationTest, SpeedGainScalesRatesUpAndHoldsDown) {
    const MethodTranslation translation =
        Translate(RequestFor(ExampleSetup(testing::kHydrogen), TranslationCriterion::SpeedGain, 2));
    EXPECT_EQ(translation.speedGain, 2);
    ExpectSamePrograms(translation.program, {50, 1, {{20, 200, 0.5}, {40, 300, 2.5}}});
    EXPECT_DOUBLE_EQ(translation.newRunMin, 14);
    EXPECT_NEAR(translation.newPoint.holdupTimeMin, translation.originalPoint.holdupTimeMin / 2,
                1e-9);
}

// The flow is the given quantity here and the gain follows from it, the reverse of the SpeedGain
// test. The requested 2.0 must come back exactly, not as a recomputed value.
TEST(MethodTranslationTest, AGivenFlowFixesTheGainFromTheHoldupTimes) {
    const MethodTranslation translation =
        Translate(RequestFor(ExampleSetup(testing::kHydrogen), TranslationCriterion::Flow, 2.0));
    EXPECT_EQ(translation.newPoint.outletFlowMlMin, 2.0);
    EXPECT_DOUBLE_EQ(translation.speedGain,
                     translation.originalPoint.holdupTimeMin / translation.newPoint.holdupTimeMin);
    EXPECT_DOUBLE_EQ(translation.newRunMin, translation.originalRunMin / translation.speedGain);
    // The original was run at constant pressure, so is the translation.
    EXPECT_EQ(translation.newControl.mode, ControlMode::ConstantPressure);
    EXPECT_EQ(translation.newControl.setPoint, translation.newPoint.inletGaugeDyn);
}

// Only the outlet changes, from one atmosphere to vacuum. Holding the same holdup time then takes
// a lower inlet pressure.
TEST(MethodTranslationTest, VacuumOutletKeepsTheHoldupWithLessPressure) {
    ColumnSetup toMs = ExampleSetup();
    toMs.outletAbsDyn = 0;
    const MethodTranslation translation =
        Translate(RequestFor(toMs, TranslationCriterion::LockRetention));
    EXPECT_LT(translation.newPoint.inletGaugeDyn, translation.originalPoint.inletGaugeDyn);
    EXPECT_NEAR(translation.newPoint.holdupTimeMin, translation.originalPoint.holdupTimeMin, 1e-9);
}

TEST(MethodTranslationTest, WarnsWhenThePhaseRatioChangesByMoreThanOnePercent) {
    const struct {
        double innerDiameterMm;
        double filmUm;
        bool warns;
    } cases[] = {
        {0.32, 0.32, false},     // 250, as the original
        {0.25, 0.25125, false},  // 0.5 % off
        {0.25, 0.2555, true},    // 2 % off
        {0.32, 0.25, true},      // 320
        {0.25, 0, true},         // an uncoated tube has none
    };
    for (const auto& c : cases) {
        ColumnSetup other = ExampleSetup();
        other.innerDiameterMm = c.innerDiameterMm;
        other.filmUm = c.filmUm;
        const MethodTranslation translation =
            Translate(RequestFor(other, TranslationCriterion::LockRetention));
        EXPECT_EQ(translation.phaseRatiosDiffer, c.warns) << c.innerDiameterMm << " " << c.filmUm;
        // A missing ratio becomes 0 and fails the comparison, instead of being read from an empty
        // optional.
        EXPECT_DOUBLE_EQ(translation.originalPhaseRatio.value_or(0), 250);
    }
}

// Errors about the new column or its set point carry SetupSide::New, which sets them apart from
// the same fault in the original method. The speed gain belongs to neither column, so its errors
// name no side. A pressure of -10 kPa gauge lies below an outlet at one atmosphere.
TEST(MethodTranslationTest, RefusesSenselessCriteriaAndNewSetups) {
    ColumnSetup noLength = ExampleSetup();
    noLength.lengthM = 0;
    const struct {
        const char* name;
        TranslationRequest request;
        InputError expected;
    } cases[] = {
        {"zero gain",
         RequestFor(ExampleSetup(), TranslationCriterion::SpeedGain, 0),
         {MethodInput::SpeedGain, InputFault::NotPositive}},
        {"NaN gain",
         RequestFor(ExampleSetup(), TranslationCriterion::SpeedGain, NAN),
         {MethodInput::SpeedGain, InputFault::NotFinite}},
        {"new pressure below the outlet",
         RequestFor(ExampleSetup(), TranslationCriterion::InletPressure, -Kpa(10)),
         {MethodInput::NewSetPoint, InputFault::InletNotAboveOutlet, SetupSide::New}},
        {"zero new velocity",
         RequestFor(ExampleSetup(), TranslationCriterion::Velocity, 0),
         {MethodInput::NewSetPoint, InputFault::NotPositive, SetupSide::New}},
        {"new column without length",
         RequestFor(noLength, TranslationCriterion::LockRetention),
         {MethodInput::ColumnLength, InputFault::NotPositive, SetupSide::New}},
    };
    for (const auto& c : cases) {
        const Outcome<MethodTranslation> translation = TranslateMethod(c.request);
        ASSERT_FALSE(translation.IsOk()) << c.name;
        EXPECT_EQ(translation.Error(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace ostrel
