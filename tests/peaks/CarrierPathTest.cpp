#include <gtest/gtest.h>

#include <cmath>

#include "flow/CarrierGasTable.h"
#include "peaks/CarrierPath.h"
#include "peaks/PeakRunCheck.h"

namespace ostrel {
namespace {

constexpr double kEndS = 100 * kSecondsPerMinute;

// 3 min at 40 C, 5 C/min to 200 C, 15 min, 20 C/min to 300 C, 5 min: a hold, two ramps of
// different pace and a hold at the end.
PeakRun ExampleRun(ControlMode mode, double setPoint, double outletDyn, ViscosityLaw law) {
    PeakRun run;
    run.column = {CarrierGasTable::Entry(0), 30, 0.25, 0.25, outletDyn, 250};
    run.program = {40, 3, {{5, 200, 15}, {20, 300, 5}}};
    run.carrier = {mode, {setPoint}};
    run.viscosity = law;
    return run;
}

// The inlet pressure's rate by a central difference of the carrier's own figures, inside
// one stretch of the example program.
double InletRateAt(const PeakRun& run, double timeS) {
    constexpr double kStepS = 1e-2;
    const auto inletAt = [&](double t) {
        return FlowStateAt(run, t / kSecondsPerMinute).inletAbsDyn;
    };
    return (inletAt(timeS + kStepS) - inletAt(timeS - kStepS)) / (2 * kStepS);
}

// A rate off by this much moves the inlet pressure by 1e-7 of itself in a minute.
double RateAllowance(const PeakRun& run) {
    return 1e-7 * FlowStateAt(run, 0).inletAbsDyn / kSecondsPerMinute;
}

// The path stands for the carrier at every moment, on holds and ramps, in every mode, with
// either viscosity law and either outlet, to far below the integration's tolerance.
TEST(CarrierPathTest, MeetsTheCarrierAtEveryMoment) {
    struct Case {
        const char* label;
        ControlMode mode;
        double setPoint;
    };
    const Case cases[] = {{"pressure", ControlMode::ConstantPressure, 1e6},
                          {"flow", ControlMode::ConstantFlow, 1.2},
                          {"velocity", ControlMode::ConstantVelocity, 35}};
    for (const Case& c : cases) {
        for (const double outletDyn : {0.0, kStandardAtmosphereDyn}) {
            for (const ViscosityLaw law : {ViscosityLaw::Calculator, ViscosityLaw::Reference}) {
                SCOPED_TRACE(testing::Message() << c.label << " outlet " << outletDyn << " law "
                                                << static_cast<int>(law));
                const PeakRun run = ExampleRun(c.mode, c.setPoint, outletDyn, law);
                ASSERT_FALSE(CheckPeakRun(run));
                const CarrierPath path(run, kEndS);
                for (double timeS = 0; timeS <= 70 * kSecondsPerMinute; timeS += 7.3) {
                    const FlowState expected = FlowStateAt(run, timeS / kSecondsPerMinute);
                    const CarrierMoment moment = path.At(timeS, kEndS);
                    const FlowState& state = moment.flow;
                    const double allowed = 1e-4 * run.relativeTolerance;
                    EXPECT_NEAR(state.tempC, expected.tempC, allowed * 300) << timeS;
                    EXPECT_NEAR(state.inletAbsDyn / expected.inletAbsDyn, 1, allowed) << timeS;
                    EXPECT_NEAR(moment.inletDynPerS, InletRateAt(run, timeS), RateAllowance(run))
                        << timeS;
                    EXPECT_NEAR(state.viscosityPoise / expected.viscosityPoise, 1, allowed)
                        << timeS;
                    EXPECT_EQ(state.outletAbsDyn, outletDyn);
                    EXPECT_NEAR(moment.logKelvin, std::log(expected.tempC + kKelvinOffset), 1e-14);
                }
            }
        }
    }
}

// The stretches end where the program changes course and at the path's end; before the start
// and after the end the carrier is the one there.
TEST(CarrierPathTest, StretchesFollowTheProgramAndTheEndsHold) {
    const PeakRun run = ExampleRun(ControlMode::ConstantVelocity, 35, kStandardAtmosphereDyn,
                                   ViscosityLaw::Calculator);
    const CarrierPath path(run, kEndS);
    const std::vector<double> expected = {180, 2100, 3000, 3300, 3600, kEndS};
    ASSERT_EQ(path.StretchEndsS().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(path.StretchEndsS()[i], expected[i], 1e-9);
    }
    EXPECT_NEAR(path.At(-5, kEndS).flow.inletAbsDyn / path.At(0, kEndS).flow.inletAbsDyn, 1, 1e-14);
    EXPECT_NEAR(path.At(kEndS + 100, kEndS).flow.tempC, 300, 1e-9);
}

// At a change of course the moment has the rates of the stretch it is seen from: the end of
// the first hold under a set flow has the hold's still inlet pressure, and the start of the ramp
// the ramp's rising one.
TEST(CarrierPathTest, AChangeOfCourseHasTheRatesOfTheStretchItIsSeenFrom) {
    const PeakRun run = ExampleRun(ControlMode::ConstantFlow, 1.2, kStandardAtmosphereDyn,
                                   ViscosityLaw::Calculator);
    const CarrierPath path(run, kEndS);
    const double holdEndS = path.StretchEndsS().at(0);
    const double rampEndS = path.StretchEndsS().at(1);
    const CarrierMoment endOfHold = path.At(holdEndS, holdEndS);
    const CarrierMoment startOfRamp = path.At(holdEndS, rampEndS);
    EXPECT_NEAR(endOfHold.inletDynPerS, 0, RateAllowance(run));
    EXPECT_NEAR(startOfRamp.inletDynPerS, InletRateAt(run, holdEndS + 0.02), RateAllowance(run));
    EXPECT_GT(startOfRamp.inletDynPerS, 100 * RateAllowance(run));
    EXPECT_NEAR(startOfRamp.flow.inletAbsDyn / endOfHold.flow.inletAbsDyn, 1, 1e-10);
}

}  // namespace
}  // namespace ostrel
