/*
 * Checks how a run's program and carrier settings become an inlet pressure, a viscosity and a
 * velocity at a given minute, and which runs are refused beforehand. The tests start from one
 * valid helium run with two ramps and alter what they need. Set flows, set velocities and average
 * velocities are compared with ComputeControlledPoint at the same temperature, while pressure
 * programs and the reference viscosity are compared with figures worked out by hand. CheckPeakRun
 * returns an empty result for a run that can be computed and otherwise the first error to report.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "flow/CarrierGasTable.h"
#include "method/ColumnPoint.h"
#include "peaks/CarrierSchedule.h"
#include "peaks/PeakRunCheck.h"

namespace ostrel {
namespace {

// Valid as it stands, with a single pressure for the whole program. The two ramps mean that a
// pressure program for this run needs three levels, one for each hold.
PeakRun ExampleRun() {
    PeakRun run;
    run.column = {CarrierGasTable::Entry(0), 30, 0.25, 0.25, kStandardAtmosphereDyn, 250};
    run.program = {40, 3, {{5, 200, 15}, {20, 300, 5}}};
    run.carrier = {ControlMode::ConstantPressure, {490000}};
    return run;
}

// Held with the temperature, linear across each ramp: 3 min at 40 C, 32 min of ramp, 15 min
// held, 5 min of ramp.
TEST(CarrierScheduleTest, APressureProgramFollowsTheOvenLevels) {
    const TemperatureProgram program = ExampleRun().program;
    const std::vector<double> levels = {100, 200, 600};
    // The first ramp takes (200 - 40) / 5 = 32 min, from minute 3 to 35, so minute 19 is halfway
    // between 100 and 200. The second runs from 50 to 55, so 52.5 is halfway between 200 and 600,
    // and after 55 the last level stays.
    const double cases[][2] = {{0, 100},  {3, 100},    {19, 150}, {35, 200},
                               {50, 200}, {52.5, 400}, {55, 600}, {90, 600}};
    for (const auto& [timeMin, gauge] : cases) {
        EXPECT_NEAR(ProgrammedInletGauge(program, levels, timeMin), gauge, 1e-9) << timeMin;
    }
    // A single level holds through the ramps as well. Minute 20 lies inside the first ramp, and
    // with nothing to interpolate the result must be exact.
    EXPECT_EQ(ProgrammedInletGauge(program, {250}, 20), 250);
}

// A flow or velocity set point gives the inlet pressure the calculator solves for, at every
// temperature of the program, with either outlet; pressures are read against the ambient.
TEST(CarrierScheduleTest, SetFlowsAndVelocitiesGiveTheCalculatorsInletPressure) {
    for (const double outletDyn : {0.0, kStandardAtmosphereDyn, 1.5e6}) {
        for (const ControlMode mode : {ControlMode::ConstantFlow, ControlMode::ConstantVelocity}) {
            PeakRun run = ExampleRun();
            run.column.outletAbsDyn = outletDyn;
            const CarrierControl control{mode, mode == ControlMode::ConstantFlow ? 1.3 : 35};
            run.carrier = {mode, {control.setPoint}};
            ASSERT_FALSE(CheckPeakRun(run));
            // These moments are at 40 C, at 40 + 17 * 5 = 125 C in the first ramp and at 200 + 2 *
            // 20 = 240 C in the second.
            for (const double timeMin : {0.0, 20.0, 52.0}) {
                const FlowState state = FlowStateAt(run, timeMin);
                const ColumnPoint point = ComputeControlledPoint(run.column, control, state.tempC);
                // The state holds an absolute pressure and the calculator's point a gauge one, so
                // the atmosphere is added before they are compared. It is the same atmosphere for
                // every outlet, as gauge pressure does not refer to the column's outlet.
                EXPECT_NEAR(state.inletAbsDyn, point.inletGaugeDyn + kStandardAtmosphereDyn,
                            1e-7 * state.inletAbsDyn)
                    << outletDyn << " " << timeMin;
            }
        }
    }
    PeakRun run = ExampleRun();
    run.ambientDyn = 0.8e6;  // a lab at altitude
    // The gauge set point is added to the run's own ambient pressure, giving 1290000, although the
    // outlet still stands at the standard atmosphere.
    EXPECT_EQ(FlowStateAt(run, 0).inletAbsDyn, 0.8e6 + 490000);
}

// A moment's velocity is the calculator's at the same inlet pressure, with either outlet.
TEST(CarrierScheduleTest, AMomentsVelocityIsTheCalculators) {
    for (const double outletDyn : {0.0, kStandardAtmosphereDyn, 1.5e6}) {
        PeakRun run = ExampleRun();
        run.column.outletAbsDyn = outletDyn;
        // The gauge pressure is above even the highest outlet of the loop, 1.5e6, so the carrier
        // flows forward in each case.
        run.carrier = {ControlMode::ConstantPressure, {1.6e6}};
        for (const double timeMin : {0.0, 20.0, 52.0}) {
            const FlowState state = FlowStateAt(run, timeMin);
            const ColumnPoint point = ComputeControlledPoint(
                run.column, {ControlMode::ConstantPressure, 1.6e6}, state.tempC);
            EXPECT_NEAR(AverageVelocityCmS(run, state), point.averageVelocityCmS,
                        1e-9 * point.averageVelocityCmS)
                << outletDyn << " " << timeMin;
        }
    }
}

TEST(CarrierScheduleTest, ReferenceViscosityFollowsTheLawOfPublishedSimulations) {
    // Helium at 0 C is the law's own reference figure; hydrogen at 100 C by hand.
    const CarrierGas helium = CarrierGasTable::Entry(0);
    const CarrierGas hydrogen = CarrierGasTable::Entry(1);
    EXPECT_NEAR(*CarrierViscosityPoise(helium, ViscosityLaw::Reference, 0), 18.63e-5, 1e-12);
    // The law works with the ratio of absolute temperatures, here about 1.366, which makes the
    // exponent 0.6892 + 0.005 * 0.366, about 0.691.
    const double reduced = 373.15 / 273.15;
    EXPECT_NEAR(*CarrierViscosityPoise(hydrogen, ViscosityLaw::Reference, 100),
                8.382e-5 * std::pow(reduced, 0.6892 + 0.005 * (reduced - 1)), 1e-15);
    // The same gas at the same temperature has a viscosity under the calculator's law, so the
    // empty result comes from the law and not from the gas or the temperature.
    EXPECT_FALSE(CarrierViscosityPoise(CarrierGasTable::Entry(3), ViscosityLaw::Reference, 100));
    EXPECT_TRUE(CarrierViscosityPoise(CarrierGasTable::Entry(3), ViscosityLaw::Calculator, 100));
}

// Each case spoils a valid run in one respect, so the error can have no other cause. The lambdas
// capture nothing, which lets them convert to the plain function pointer in Case.
TEST(CarrierScheduleTest, RunsThatHaveNoPhysicalAnswerAreRefused) {
    struct Case {
        const char* label;
        void (*spoil)(PeakRun&);
        PeakRunError error;
    };
    // The expected error is either a fault of the run as a whole or an InputError naming the
    // input. Ramps are counted from 1 in errors: the falling ramp spoils ramps[0] and expects 1.
    const Case cases[] = {
        {"ambient 0", [](PeakRun& r) { r.ambientDyn = 0; }, PeakRunFault::AmbientNotPositive},
        {"ambient NaN", [](PeakRun& r) { r.ambientDyn = std::nan(""); },
         PeakRunFault::AmbientNotPositive},
        {"two levels for three",
         [](PeakRun& r) {
             // With two ramps a pressure program has either one level or three, so two fit
             // neither.
             r.carrier.setPoints = {1e5, 2e5};
         },
         PeakRunFault::WrongSetPointCount},
        {"no set point", [](PeakRun& r) { r.carrier.setPoints.clear(); },
         PeakRunFault::WrongSetPointCount},
        {"two flows",
         [](PeakRun& r) {
             // A flow is one set point for the whole run, and a second is refused even though both
             // values are positive.
             r.carrier = {ControlMode::ConstantFlow, {1, 2}};
         },
         PeakRunFault::WrongSetPointCount},
        {"inlet below outlet",
         [](PeakRun& r) {
             // Only the last level is too low, so a check of the starting pressure alone would let
             // this run pass.
             r.carrier.setPoints = {1e5, 2e5, -1e5};
         },
         InputError{MethodInput::SetPoint, InputFault::InletNotAboveOutlet}},
        {"infinite level",
         [](PeakRun& r) {
             // The infinite level sits between two good ones, and it must be reported as not
             // finite rather than as a pressure out of order.
             r.carrier.setPoints = {1e5, INFINITY, 1e5};
         },
         InputError{MethodInput::SetPoint, InputFault::NotFinite}},
        {"no flow",
         [](PeakRun& r) {
             r.carrier = {ControlMode::ConstantFlow, {0}};
         },
         InputError{MethodInput::SetPoint, InputFault::NotPositive}},
        {"argon with the reference law",
         [](PeakRun& r) {
             r.column.gas = CarrierGasTable::Entry(3);
             r.viscosity = ViscosityLaw::Reference;
         },
         PeakRunFault::NoReferenceViscosity},
        {"tolerance 0", [](PeakRun& r) { r.relativeTolerance = 0; },
         PeakRunFault::ToleranceOutOfRange},
        {"zero length", [](PeakRun& r) { r.column.lengthM = 0; },
         InputError{MethodInput::ColumnLength, InputFault::NotPositive}},
        {"falling ramp", [](PeakRun& r) { r.program.ramps[0].finalTempC = 20; },
         InputError{MethodInput::RampFinalTemperature, InputFault::NeverReachesFinal, {}, 1}},
    };
    // The unspoiled run must pass first, or the errors below would prove nothing about the
    // spoiling.
    ASSERT_FALSE(CheckPeakRun(ExampleRun()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PeakRun run = ExampleRun();
        c.spoil(run);
        const auto error = CheckPeakRun(run);
        ASSERT_TRUE(error);
        // The whole error is compared, so the right fault reported for the wrong input or ramp
        // fails too.
        EXPECT_EQ(*error, c.error);
    }
}

}  // namespace
}  // namespace ostrel
