#include <gtest/gtest.h>

#include <cmath>

#include "flow/CarrierGasTable.h"
#include "method/ColumnPoint.h"
#include "method/MethodTranslation.h"
#include "peaks/CompoundLibrary.h"
#include "peaks/PeakRunCheck.h"
#include "peaks/PeakSimulation.h"

namespace ostrel {
namespace {

constexpr int kHeliumPosition = 0;
constexpr int kHydrogenPosition = 1;

ColumnSetup Column(int gas, double lengthM, double diameterMm, double filmUm, double outletDyn) {
    return {CarrierGasTable::Entry(gas), lengthM, diameterMm, filmUm, outletDyn, 250};
}

PeakRun Isothermal(const ColumnSetup& column, CarrierControl control, double tempC) {
    PeakRun run;
    run.column = column;
    run.program = {tempC, 500, {}};
    run.carrier = {control.mode, {control.setPoint}};
    // Tight, so that the identities show to many digits.
    run.relativeTolerance = 1e-10;
    return run;
}

Compound Decane() {
    return CompoundsOnPhase(*LoadShippedLibrary("Blumberg2017"), "SLB5ms").at(3);
}

// phi0 so large that k is 0 to the last bit of a retention time.
Compound Unretained() {
    Compound compound = Decane();
    compound.name = "unretained";
    compound.retention.phi0 = 1e300;
    return compound;
}

struct ControlCase {
    const char* label;
    ColumnSetup column;
    CarrierControl control;
};

const ControlCase kControls[] = {
    {"pressure, ambient outlet",
     Column(kHeliumPosition, 30, 0.25, 0.25, kStandardAtmosphereDyn),
     {ControlMode::ConstantPressure, 1e6}},
    {"flow, vacuum outlet",
     Column(kHeliumPosition, 30, 0.25, 0.25, 0),
     {ControlMode::ConstantFlow, 1.2}},
    {"velocity, ambient outlet",
     Column(kHydrogenPosition, 15, 0.1, 0.1, kStandardAtmosphereDyn),
     {ControlMode::ConstantVelocity, 45}},
    {"velocity, vacuum outlet",
     Column(kHydrogenPosition, 15, 0.1, 0.1, 0),
     {ControlMode::ConstantVelocity, 45}},
    {"flow, outlet above ambient",
     Column(kHeliumPosition, 10, 0.32, 1, 2e6),
     {ControlMode::ConstantFlow, 3}},
};

// tR = tM (1 + k) with the holdup time the calculator shows at the same conditions, to the
// integration's tolerance.
TEST(PeakIdentityTest, IsothermalRunsGiveTheClosedForm) {
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.label);
        for (const double tempC : {60.0, 120.0, 200.0}) {
            const PeakRun run = Isothermal(c.column, c.control, tempC);
            ASSERT_FALSE(CheckPeakRun(run));
            const double holdupMin =
                ComputeControlledPoint(c.column, c.control, tempC).holdupTimeMin;
            const Compound decane = Decane();
            const double filmRatio = c.column.filmUm / (c.column.innerDiameterMm * 1000);
            const double k = RetentionFactor(decane.retention, filmRatio, tempC);
            const Peak unretained = SimulatePeak(run, Unretained());
            const Peak retained = SimulatePeak(run, decane);
            ASSERT_TRUE(unretained.eluted && retained.eluted);
            EXPECT_NEAR(unretained.retentionMin / holdupMin, 1, 1e-9);
            EXPECT_NEAR(retained.retentionMin / (holdupMin * (1 + k)), 1, 1e-9);
            EXPECT_NEAR(retained.retentionFactorAtElution, k, 1e-12 * k);
        }
    }
}

// A hold that ends just after, or just before, the compound leaves: integration that stops at
// the end of the hold and at the outlet must meet the closed form, whichever comes first, and
// the width must not depend on how long the hold would have gone on.
TEST(PeakIdentityTest, APeakLeavingAtTheEndOfAHoldKeepsTheClosedForm) {
    const Compound decane = Decane();
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.label);
        const double tempC = 120;
        const double filmRatio = c.column.filmUm / (c.column.innerDiameterMm * 1000);
        const double closedMin = ComputeControlledPoint(c.column, c.control, tempC).holdupTimeMin *
                                 (1 + RetentionFactor(decane.retention, filmRatio, tempC));
        PeakRun run = Isothermal(c.column, c.control, tempC);
        const Peak isothermal = SimulatePeak(run, decane);
        struct Case {
            double holdShare;
            double allowed;
        };
        // Ending the hold a millionth early lets the ramp speed up only the last millionth.
        for (const Case hold : {Case{1.01, 1e-9}, Case{1 + 1e-6, 1e-9}, Case{1 - 1e-6, 1e-6}}) {
            SCOPED_TRACE(hold.holdShare);
            run.program = {tempC, closedMin * hold.holdShare, {{20, 300, 1}}};
            const Peak peak = SimulatePeak(run, decane);
            ASSERT_TRUE(peak.eluted && isothermal.sigmaS && peak.sigmaS);
            EXPECT_NEAR(peak.retentionMin / closedMin, 1, hold.allowed);
            EXPECT_NEAR(*peak.sigmaS / *isothermal.sigmaS, 1, 1e-6);
        }
    }
}

// Under a program the holdup time moves with the temperature; the unretained compound still
// leaves at the holdup time of the temperature it met, which a hold at the start fixes.
TEST(PeakIdentityTest, UnretainedCompoundElutesAtTheHoldupTimeUnderAProgram) {
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.label);
        PeakRun run = Isothermal(c.column, c.control, 50);
        run.program = {50, 100, {{10, 250, 5}}};
        const Peak peak = SimulatePeak(run, Unretained());
        ASSERT_TRUE(peak.eluted);
        EXPECT_NEAR(
            peak.retentionMin / ComputeControlledPoint(c.column, c.control, 50).holdupTimeMin, 1,
            1e-7);
        EXPECT_EQ(peak.elutionTempC, 50);
    }
}

// A translation with speed gain G and the phase ratio kept runs every compound G times faster.
// Under a constant pressure the holdup time of either column follows the viscosity, under a
// constant velocity it is constant, so G holds at every temperature. Under a constant flow it
// does not: the inlet pressure that keeps the flow rises differently with the outlet's share of
// it, and the times drift by up to 2 % from 1/G between these columns.
TEST(PeakIdentityTest, TranslationScalesRetentionTimesByTheSpeedGain) {
    const auto compounds = CompoundsOnPhase(*LoadShippedLibrary("Blumberg2017"), "SLB5ms");
    struct Case {
        const char* label;
        ColumnSetup translated;
        TranslationCriterion criterion;
        double value;
    };
    const Case cases[] = {
        {"shorter and narrower on hydrogen",
         Column(kHydrogenPosition, 15, 0.18, 0.18, kStandardAtmosphereDyn),
         TranslationCriterion::SpeedGain, 2.5},
        {"same column to vacuum", Column(kHeliumPosition, 30, 0.25, 0.25, 0),
         TranslationCriterion::SpeedGain, 1.6},
    };
    for (const ControlMode mode : {ControlMode::ConstantPressure, ControlMode::ConstantVelocity}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            TranslationRequest request;
            request.original = Column(kHeliumPosition, 30, 0.25, 0.25, kStandardAtmosphereDyn);
            request.originalControl = ControlAtPoint(
                mode,
                ComputeControlledPoint(request.original, {ControlMode::ConstantPressure, 1e6}, 50));
            request.program = {50, 2, {{10, 300, 5}}};
            request.translated = c.translated;
            request.criterion = c.criterion;
            request.value = c.value;
            const Outcome<MethodTranslation> translation = TranslateMethod(request);
            ASSERT_TRUE(translation.IsOk());
            const MethodTranslation& t = translation.Value();
            PeakRun before;
            before.column = request.original;
            before.program = request.program;
            before.carrier = {mode, {request.originalControl.setPoint}};
            PeakRun after = before;
            after.column = c.translated;
            after.program = t.program;
            after.carrier = {mode, {t.newControl.setPoint}};
            const std::vector<Peak> original = SimulatePeaks(before, compounds);
            const std::vector<Peak> translated = SimulatePeaks(after, compounds);
            ASSERT_EQ(original.size(), translated.size());
            for (std::size_t i = 0; i < original.size(); ++i) {
                SCOPED_TRACE(original[i].name);
                ASSERT_EQ(original[i].name, translated[i].name);
                ASSERT_EQ(original[i].eluted, translated[i].eluted);
                if (original[i].eluted) {
                    EXPECT_NEAR(translated[i].retentionMin * t.speedGain / original[i].retentionMin,
                                1, 0.005);
                }
            }
            // All but glyceryl trioctanoate, which 300 C does not move.
            EXPECT_TRUE(original[original.size() - 2].eluted);
        }
    }
}

// Halving the step tolerance moves no retention time by more than 1e-6 of itself and no width
// by more than 1e-4, early or late, under every control mode (5.7e-8 and 1.8e-5 at most).
TEST(PeakIdentityTest, RetentionTimesConvergeWithTheTolerance) {
    const auto alkanes = *LoadShippedLibrary("Leppert2020b");
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.label);
        PeakRun run = Isothermal(c.column, c.control, 40);
        run.program = {40, 1, {{10, 300, 3}}};
        run.relativeTolerance = PeakRun().relativeTolerance;
        const std::vector<Peak> coarse = SimulatePeaks(run, alkanes);
        run.relativeTolerance /= 2;
        const std::vector<Peak> fine = SimulatePeaks(run, alkanes);
        for (std::size_t i = 0; i < coarse.size(); ++i) {
            SCOPED_TRACE(coarse[i].name);
            ASSERT_TRUE(coarse[i].eluted && fine[i].eluted);
            EXPECT_NEAR(coarse[i].retentionMin / fine[i].retentionMin, 1, 1e-6);
            EXPECT_NEAR(*coarse[i].sigmaS / *fine[i].sigmaS, 1, 1e-4);
        }
    }
}

// A width to within 1e-4 of itself, what three figures need.
constexpr double kWidthAccuracy = 1e-4;

// The run at the default tolerance against the same run ten thousand times tighter: every
// retention time within that tolerance and, where asked, every width within kWidthAccuracy.
void ExpectTheToleranceKept(PeakRun run, bool widths) {
    const auto alkanes = *LoadShippedLibrary("Leppert2020b");
    run.relativeTolerance = PeakRun().relativeTolerance * 1e-4;
    const std::vector<Peak> exact = SimulatePeaks(run, alkanes);
    run.relativeTolerance = PeakRun().relativeTolerance;
    const std::vector<Peak> usual = SimulatePeaks(run, alkanes);
    for (std::size_t i = 0; i < usual.size(); ++i) {
        SCOPED_TRACE(usual[i].name);
        ASSERT_TRUE(usual[i].eluted && exact[i].eluted);
        EXPECT_NEAR(usual[i].retentionMin / exact[i].retentionMin, 1, run.relativeTolerance);
        if (widths) {
            ASSERT_TRUE(usual[i].sigmaS && exact[i].sigmaS);
            EXPECT_NEAR(*usual[i].sigmaS / *exact[i].sigmaS, 1, kWidthAccuracy);
        }
    }
}

// No step, however long the stretch to the outlet, passes its error test with more error than
// it allows, in any carrier control.
TEST(PeakIdentityTest, RetentionTimesAndWidthsKeepTheToleranceAskedFor) {
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.label);
        PeakRun run = Isothermal(c.column, c.control, 40);
        run.program = {40, 1, {{10, 300, 3}}};
        ExpectTheToleranceKept(run, true);
    }
}

// The inlet driven from 5 to 90 kPa within two minutes and back to 10 kPa, so that xi's own
// errors, not the band's, set the steps; some alkanes elute long after the program's end.
TEST(PeakIdentityTest, RetentionTimesKeepTheToleranceUnderASteepPressureProgram) {
    PeakRun run = Isothermal(Column(kHeliumPosition, 30, 0.25, 0.25, kStandardAtmosphereDyn),
                             {ControlMode::ConstantPressure, 5e4}, 40);
    run.program = {40, 0.5, {{40, 120, 0.2}, {30, 320, 2}}};
    run.carrier.setPoints = {5e4, 9e5, 1e5};
    ExpectTheToleranceKept(run, false);
}

TEST(PeakIdentityTest, ACompoundThatNeverLeavesTheColumnIsSaidSo) {
    PeakRun run = Isothermal(kControls[0].column, kControls[0].control, 40);
    run.program = {40, 1, {}};
    Compound heavy = Decane();
    heavy.retention.tcharC = 400;
    const std::vector<Peak> peaks = SimulatePeaks(run, {heavy, Unretained()});
    ASSERT_EQ(peaks.size(), 2u);
    EXPECT_EQ(peaks[0].name, "unretained");
    EXPECT_TRUE(peaks[0].eluted);
    EXPECT_FALSE(peaks[1].eluted);
    EXPECT_FALSE(peaks[0].resolutionToNext);
}

// Parameters far outside any phase's (a user's file may hold them): the band's variance runs
// out of range, and the peak keeps its retention time but reports no width rather than NaN.
TEST(PeakIdentityTest, AWidthThatCannotBeComputedIsNoneNotNaN) {
    PeakRun run;
    run.column = Column(kHeliumPosition, 5, 0.25, 0.25, 1013250);
    run.program = {100, 1, {{50, 300, 1}}};
    run.carrier = {ControlMode::ConstantPressure, {100000}};
    run.relativeTolerance = 1e-4;
    // The first's thermal constant is a thousandth of a real one's, and the band's figures run
    // out of range during the ramp; the second's retention factor overflows at the start, and
    // so do its band's figures. Each still elutes, without a width.
    for (const RetentionParameters& parameters :
         {RetentionParameters{272.3227, 0.155, 6629.6, 0.002},
          RetentionParameters{136, 0.05, 0, 0.002}}) {
        Compound odd = Decane();
        odd.retention = parameters;
        const Peak peak = SimulatePeak(run, odd);
        SCOPED_TRACE(parameters.thetacharC);
        ASSERT_TRUE(peak.eluted);
        EXPECT_TRUE(std::isfinite(peak.retentionMin));
        EXPECT_GT(peak.retentionMin, 0);
        EXPECT_FALSE(peak.sigmaS);
    }
}

}  // namespace
}  // namespace ostrel
