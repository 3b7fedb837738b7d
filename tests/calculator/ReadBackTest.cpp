// Values the program rendered read back exactly: actions that change no input change no result.
#include <string>
#include <vector>

#include "StartedCalculator.h"
#include "UserSteps.h"
#include "display/NumberText.h"
#include "flow/FlowEquations.h"

namespace ostrel {
namespace {

// Each row tells a session in two halves: setUp brings the calculator to a state, and
// nothingChanged acts on it in a way that must lead back to exactly that state. The literal
// watchedText keeps the row honest, because it proves that setUp reached the intended figures.
struct ReadBackCase {
    const char* name;
    std::vector<Step> setUp;  // after the 30 m column
    std::vector<Step> nothingChanged;
    // The edit whose text is checked against a fixed value; the other edits are only compared with
    // their own earlier texts.
    int watchedEdit;
    const char* watchedText;  // what it shows before and after
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure;
// without it the raw bytes of the struct would be dumped.
void PrintTo(const ReadBackCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadBack : public StartedCalculator, public ::testing::WithParamInterface<ReadBackCase> {};

// The thirteen texts and the two unrounded pressures are recorded between the halves of the
// session and compared after the second half. The texts alone would not do, since a drift smaller
// than the last shown digit leaves them as they are.
TEST_P(ReadBack, ActionsThatChangeNoInputChangeNoResult) {
    const ReadBackCase& c = GetParam();
    EnterColumnOf30m();
    Perform(user, controls, c.setUp);
    // An assertion, so that a row whose setUp went wrong stops here and does not go on to compare
    // a wrong state with itself.
    ASSERT_EQ(Text(c.watchedEdit), c.watchedText);
    const auto before = ShownTexts(controls);
    const double inletDyn = state.inletPressureDyn;
    const double outletDyn = state.outletPressureDyn;

    // Retype sends one notification per key, so "30" makes the column 3 m long before it is 30 m
    // again. Whatever was recomputed for 3 m has to come back unchanged.
    Perform(user, controls, c.nothingChanged);

    EXPECT_EQ(ShownTexts(controls), before);
    EXPECT_EQ(Text(c.watchedEdit), c.watchedText);
    // A unit switch rounds once each way; nothing else may move the pressures.
    EXPECT_DOUBLE_EQ(state.inletPressureDyn, inletDyn);
    // Exact equality, with none of the few units in the last place that EXPECT_DOUBLE_EQ allows
    // the inlet: the outlet is not worked back from a rounded quotient.
    EXPECT_EQ(state.outletPressureDyn, outletDyn);
}

// clang-format off
const ReadBackCase kReadBackCases[] = {
    {"UnitRoundTripAroundARetypedLength",
     {Retype(ids::kInletPressureEdit, "103.0")},
     {Click(ids::kPsiRadio), Retype(ids::kColumnLengthEdit, "30"), Click(ids::kKpaRadio)},
     ids::kInletPressureEdit, "103.0"},
    {"EveryUnitAroundRetypedLengths",
     {Retype(ids::kInletPressureEdit, "103.0")},
     {Click(ids::kBarRadio), Retype(ids::kColumnLengthEdit, "30"),
      Click(ids::kKgfPerCm2Radio), Retype(ids::kColumnLengthEdit, "30"),
      Click(ids::kPsiRadio), Retype(ids::kColumnLengthEdit, "30"), Click(ids::kKpaRadio)},
     ids::kOutletPressureEdit, "101.3"},
    {"VelocitySolvedThenLengthRetyped",
     {Retype(ids::kAverageVelocityEdit, "30")},
     {Retype(ids::kColumnLengthEdit, "30")},
     ids::kOutletFlowEdit, "1.126"},
    {"FlowSolvedInPsiThenLengthRetyped",
     {Click(ids::kPsiRadio), Retype(ids::kOutletFlowEdit, "1")},
     {Retype(ids::kColumnLengthEdit, "30")},
     ids::kOutletFlowEdit, "1.000"},
    {"VelocitySolvedAtVacuumThenLengthRetyped",
     {Click(ids::kVacuumRadio), Retype(ids::kAverageVelocityEdit, "30")},
     {Retype(ids::kColumnLengthEdit, "30")},
     ids::kAverageVelocityEdit, "30.0"},
    // The same characters as the program wrote: the value behind them, not their rounding.
    {"SolvedPressureRetypedAsShown",
     {Retype(ids::kAverageVelocityEdit, "30")},
     {RetypeShown(ids::kInletPressureEdit), RetypeShown(ids::kOutletFlowEdit)},
     ids::kOutletFlowEdit, "1.126"},
    {"SplitRatioThenTemperatureRetyped",
     {},
     {Retype(ids::kColumnTemperatureEdit, "100")},
     ids::kSplitFlowEdit, "50.052"},
    {"LengthSpunUpAndDown",
     {Retype(ids::kAverageVelocityEdit, "30")},
     {Spin(ids::kColumnLengthSpin, -1), Spin(ids::kColumnLengthSpin, 1)},
     ids::kOutletFlowEdit, "1.126"},
    {"AnotherGasAndBack",
     {Click(ids::kBarRadio), Retype(ids::kOutletFlowEdit, "1.5")},
     {Gas(2), Gas(0)},
     ids::kInletPressureEdit, "1.345"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sessions, ReadBack, ::testing::ValuesIn(kReadBackCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FixedOutletCase {
    const char* name;
    int unitRadio;
    int outletRadio;
    // The expected pressure in the unit of state.outletPressureDyn. Both values used, 1013250 and
    // 0, are whole numbers that a double holds exactly, so they can be compared with ==.
    double outletDyn;
};

void PrintTo(const FixedOutletCase& c, std::ostream* out) {
    *out << c.name;
}

class FixedOutlet : public StartedCalculator,
                    public ::testing::WithParamInterface<FixedOutletCase> {};

// Whatever the unit's rounding of the shown pressure, and in either order of the choices.
TEST_P(FixedOutlet, IsExactlyOneAtmosphereOrZeroThroughTypedChanges) {
    const FixedOutletCase& c = GetParam();
    EnterColumnOf30m();
    // The unit and the outlet are chosen in both orders, because a unit switch after the outlet
    // choice converts a pressure that is already fixed, while the other order fixes it under the
    // new unit.
    for (const std::vector<Step>& choices :
         {std::vector<Step>{Click(c.unitRadio), Click(c.outletRadio)},
          std::vector<Step>{Click(c.outletRadio), Click(c.unitRadio)}}) {
        Perform(user, controls, choices);
        EXPECT_EQ(state.outletPressureDyn, c.outletDyn);
        // The last edit typed is the flow, so the inlet pressure is now the solved quantity and
        // the outlet must have stayed a fixed input.
        Perform(user, controls,
                {Retype(ids::kColumnLengthEdit, "30"), Retype(ids::kOutletFlowEdit, "1")});
        EXPECT_EQ(state.outletPressureDyn, c.outletDyn);
        // The expected value comes from one division of the exact pressure. A value read back from
        // the rounded text, such as 101.3 for 101.325 in kPa, would fail here.
        EXPECT_EQ(state.outletPressureInUnit, c.outletDyn / PressureUnitFactor(state.pressureUnit));
        // The inlet pressure was solved for a flow of 1, so putting it back into the flow equation
        // gives 1 up to the rounding of the last places.
        EXPECT_DOUBLE_EQ(ComputeOutletFlow(state.Conditions(), state.inletPressureDyn), 1.0);
        Perform(user, controls, {Retype(ids::kInletPressureEdit, "100")});
        EXPECT_EQ(state.outletPressureDyn, c.outletDyn);
        // With the inlet pressure typed, the flow follows directly from it. The same function on
        // the same inputs must give the same bits, hence no tolerance.
        EXPECT_EQ(state.outletFlowMlMin,
                  ComputeOutletFlow(state.Conditions(), state.inletPressureDyn));
        // Puts the unit and the outlet back to their start-up choices, so that the second order
        // does not begin with its own choices already made. The column itself is not entered
        // again.
        Perform(user, controls, {Click(ids::kKpaRadio), Click(ids::kOneAtmosphereRadio)});
    }
}

// clang-format off
const FixedOutletCase kFixedOutletCases[] = {
    {"OneAtmosphereInKpa", ids::kKpaRadio, ids::kOneAtmosphereRadio, 1013250},
    {"OneAtmosphereInPsi", ids::kPsiRadio, ids::kOneAtmosphereRadio, 1013250},
    {"OneAtmosphereInBar", ids::kBarRadio, ids::kOneAtmosphereRadio, 1013250},
    {"OneAtmosphereInKgfPerCm2", ids::kKgfPerCm2Radio, ids::kOneAtmosphereRadio, 1013250},
    {"VacuumInPsi", ids::kPsiRadio, ids::kVacuumRadio, 0},
    {"VacuumInKgfPerCm2", ids::kKgfPerCm2Radio, ids::kVacuumRadio, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Units, FixedOutlet, ::testing::ValuesIn(kFixedOutletCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Key by key, the characters the program showed: each key made a new text, so it is an input.
using TypedOverShown = StartedCalculator;

// The counterpart of the SolvedPressureRetypedAsShown row: there the shown text is pasted whole
// and the hidden digits survive, here the same characters arrive key by key and the rounded number
// replaces them.
TEST_F(TypedOverShown, IsReadAsTypedWhereTheProgramKeptMoreDigits) {
    EnterColumnOf30m();
    Perform(user, controls, {Retype(ids::kAverageVelocityEdit, "30")});
    const std::string shown = Text(ids::kInletPressureEdit);
    const double typed = ParseLeadingNumber(shown);
    // The solved pressure must really carry more digits than its text, otherwise keeping it and
    // reading it again would give the same number and the last check would prove nothing.
    ASSERT_NE(state.inletPressureInUnit, typed);
    Perform(user, controls, {Retype(ids::kInletPressureEdit, shown)});
    EXPECT_EQ(state.inletPressureInUnit, typed);
}

}  // namespace
}  // namespace ostrel
