/*
 * Feeds ComputeProgramTable inputs that make no physical sense and inputs just inside the bounds,
 * and checks that the former are refused with the exact error while the latter give finite
 * figures. Both tests start from a valid set of inputs and let a small function alter it, so a
 * refusal can be traced to that alteration. The error is compared as a whole: which input, which
 * fault and, for ramps, which ramp.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "MethodFixtures.h"
#include "method/ProgramTable.h"

namespace ostrel {
namespace {

using testing::ExampleProgram;
using testing::ExampleSetup;
using testing::Kpa;

// The defaults form a valid method. The set point is a gauge pressure, so 100 kPa over an outlet
// of one atmosphere means an absolute inlet of 201.325 kPa, the figure the outlet cases are built
// around.
struct Inputs {
    ColumnSetup setup = ExampleSetup();
    TemperatureProgram program = ExampleProgram();
    CarrierControl control{ControlMode::ConstantPressure, Kpa(100)};
};

struct RefusalCase {
    std::string name;
    std::function<void(Inputs&)> change;
    InputError expected;
};

// Some cases also fix which fault wins when two apply. A final temperature of -280 is both out of
// reach for a heating ramp and below absolute zero, and the latter is expected; NaN is reported as
// not finite, not as not positive.
std::vector<RefusalCase> RefusalCases() {
    using I = MethodInput;
    using F = InputFault;
    // Ramp errors have to spell out the side because the ramp number follows it in the
    // initialiser. Ramp numbers count from 1, so ramps[0] is reported as ramp 1.
    const auto original = SetupSide::Original;
    // A bore of 0.25 mm has a radius of 125 um, so a film of 125 um leaves no opening. An outlet
    // of 201.325 kPa equals the absolute inlet, which shows that equality is refused as well.
    return {
        {"zero length",
         [](Inputs& in) { in.setup.lengthM = 0; },
         {I::ColumnLength, F::NotPositive}},
        {"negative length",
         [](Inputs& in) { in.setup.lengthM = -30; },
         {I::ColumnLength, F::NotPositive}},
        {"NaN length", [](Inputs& in) { in.setup.lengthM = NAN; }, {I::ColumnLength, F::NotFinite}},
        {"zero diameter",
         [](Inputs& in) { in.setup.innerDiameterMm = 0; },
         {I::InnerDiameter, F::NotPositive}},
        {"infinite diameter",
         [](Inputs& in) { in.setup.innerDiameterMm = INFINITY; },
         {I::InnerDiameter, F::NotFinite}},
        {"film as thick as the radius",
         [](Inputs& in) { in.setup.filmUm = 125; },
         {I::FilmThickness, F::FilmFillsBore}},
        {"negative film",
         [](Inputs& in) { in.setup.filmUm = -0.1; },
         {I::FilmThickness, F::Negative}},
        {"negative outlet",
         [](Inputs& in) { in.setup.outletAbsDyn = -1; },
         {I::OutletPressure, F::Negative}},
        {"outlet at the inlet",
         [](Inputs& in) { in.setup.outletAbsDyn = Kpa(201.325); },
         {I::SetPoint, F::InletNotAboveOutlet}},
        {"outlet above the inlet",
         [](Inputs& in) { in.setup.outletAbsDyn = Kpa(300); },
         {I::SetPoint, F::InletNotAboveOutlet}},
        {"absolute inlet of 0 into vacuum",
         [](Inputs& in) {
             // The set point is relative to the atmosphere, so minus one atmosphere is an absolute
             // inlet of 0, equal to the vacuum outlet.
             in.setup.outletAbsDyn = 0;
             in.control.setPoint = -kStandardAtmosphereDyn;
         },
         {I::SetPoint, F::InletNotAboveOutlet}},
        {"inlet at absolute zero",
         [](Inputs& in) { in.setup.inletTempC = -273.15; },
         {I::InletTemperature, F::AtOrBelowAbsoluteZero}},
        {"oven at absolute zero",
         [](Inputs& in) { in.program.initialTempC = -273.15; },
         {I::InitialTemperature, F::AtOrBelowAbsoluteZero}},
        {"oven below absolute zero",
         [](Inputs& in) { in.program.initialTempC = -300; },
         {I::InitialTemperature, F::AtOrBelowAbsoluteZero}},
        {"negative initial hold",
         [](Inputs& in) { in.program.initialHoldMin = -1; },
         {I::InitialHold, F::Negative}},
        {"empty program",
         [](Inputs& in) {
             // No ramps and no hold give a run of zero length. A program without ramps is accepted
             // once it has a hold, as the edge case {40, 5, {}} below shows.
             in.program = {50, 0, {}};
         },
         {I::Program, F::EmptyProgram}},
        {"ramp of zero rate",
         [](Inputs& in) { in.program.ramps[0].rateCPerMin = 0; },
         {I::RampRate, F::NeverReachesFinal, original, 1}},
        {"ramp cooling at a heating rate",
         [](Inputs& in) { in.program.ramps[1].finalTempC = 150; },
         {I::RampFinalTemperature, F::NeverReachesFinal, original, 2}},
        {"ramp to absolute zero",
         [](Inputs& in) { in.program.ramps[1].finalTempC = -280; },
         {I::RampFinalTemperature, F::AtOrBelowAbsoluteZero, original, 2}},
        {"negative ramp hold",
         [](Inputs& in) { in.program.ramps[1].holdMin = -5; },
         {I::RampHold, F::Negative, original, 2}},
        {"infinite ramp hold",
         [](Inputs& in) { in.program.ramps[0].holdMin = INFINITY; },
         {I::RampHold, F::NotFinite, original, 1}},
        {"zero flow",
         [](Inputs& in) {
             // The mode is replaced together with the value, because flow and velocity must be
             // above zero while a pressure is judged against the outlet.
             in.control = {ControlMode::ConstantFlow, 0};
         },
         {I::SetPoint, F::NotPositive}},
        {"negative velocity",
         [](Inputs& in) {
             in.control = {ControlMode::ConstantVelocity, -5};
         },
         {I::SetPoint, F::NotPositive}},
        {"NaN pressure",
         [](Inputs& in) { in.control.setPoint = NAN; },
         {I::SetPoint, F::NotFinite}},
    };
}

TEST(InputCheckTest, EachSenselessInputIsRefusedByName) {
    for (const RefusalCase& c : RefusalCases()) {
        // Built anew for each case so that one alteration does not carry over into the next.
        Inputs inputs;
        c.change(inputs);
        const auto table = ComputeProgramTable(inputs.setup, inputs.program, inputs.control,
                                               {StepKind::Minutes, 1});
        // Stops the test here, since Error() is only meaningful for a refused table.
        ASSERT_FALSE(table.IsOk()) << c.name;
        EXPECT_EQ(table.Error(), c.expected) << c.name;
    }
}

bool AllFinite(const ColumnPoint& point) {
    return std::isfinite(point.inletGaugeDyn) && std::isfinite(point.outletFlowMlMin) &&
           std::isfinite(point.averageVelocityCmS) && std::isfinite(point.holdupTimeMin) &&
           std::isfinite(point.inletFlowMlMin);
}

// Inputs at the edge of sense still give finite figures in every mode.
TEST(InputCheckTest, EdgeInputsStillComputeFiniteFigures) {
    // Each edge sits just on the accepted side of a refusal: a film of 124.9 um against a radius
    // of 125, or a vacuum outlet against a negative one. The ramp to 50 ends at the temperature it
    // starts from, so it takes no time, and the next ramp then climbs from 50 to 300.
    const std::vector<std::function<void(Inputs&)>> edges = {
        [](Inputs& in) { in.setup.outletAbsDyn = 0; },
        [](Inputs& in) { in.setup.filmUm = 0; },
        [](Inputs& in) { in.setup.filmUm = 124.9; },
        [](Inputs& in) {
            in.program = {40, 5, {}};
        },
        [](Inputs& in) { in.program.ramps[0].finalTempC = 50; },
        [](Inputs& in) { in.setup.lengthM = 0.01; },
    };
    // The pressure is 1 dyn/cm2 gauge, barely above an outlet at one atmosphere, so the flow is
    // close to nothing without being refused.
    const CarrierControl controls[] = {{ControlMode::ConstantPressure, 1},
                                       {ControlMode::ConstantFlow, 0.01},
                                       {ControlMode::ConstantVelocity, 100}};
    // The edges have no names, so failures are told apart by their position, counted from 1.
    int edgeNumber = 0;
    for (const auto& edge : edges) {
        ++edgeNumber;
        for (const CarrierControl& control : controls) {
            Inputs inputs;
            edge(inputs);
            // Set after the edge has run, so an edge that altered the control would have no
            // effect; edges may only alter the setup or the program.
            inputs.control = control;
            const auto table = ComputeProgramTable(inputs.setup, inputs.program, inputs.control,
                                                   {StepKind::Degrees, 25});
            ASSERT_TRUE(table.IsOk()) << "edge " << edgeNumber;
            for (const ProgramRow& row : table.Value()) {
                EXPECT_TRUE(AllFinite(row.point)) << "edge " << edgeNumber << " at " << row.timeMin;
            }
        }
    }
}

}  // namespace
}  // namespace ostrel
