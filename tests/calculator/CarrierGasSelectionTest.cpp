/*
 * Checks what choosing a carrier gas does to the calculator's fields, sliders and held state. The
 * user helper plays the dialog's input, controls shows or sets the raw control contents, and state
 * holds the unrounded numbers behind the texts. Choosing a gas sets its recommended velocity range
 * and recalculates the column from the current inputs. The inlet temperature tests cover a
 * narrower path, in which the inlet flow changes and the other results stay.
 */
#include <string>

#include "StartedCalculator.h"

namespace ostrel {
namespace {

using CarrierGasSelection = StartedCalculator;

// One gas with its expected results. The band holds the velocity range in slider steps, ten to a
// unit of the shown text: "16\t38" becomes {160, 380}.
struct GasCase {
    const char* name;
    int index;
    int nameId;
    const char* rangeText;
    SliderRange band;
    const char* flow;
    const char* velocity;
    const char* holdupTime;
};

// GoogleTest finds this by argument type and prints the gas name on failure instead of the raw
// bytes, so it must stay in the namespace of GasCase.
void PrintTo(const GasCase& c, std::ostream* out) {
    *out << c.name;
}

class GasChoice : public StartedCalculator, public ::testing::WithParamInterface<GasCase> {};

// The figures are those of an outlet of 101.3 kPa, typed key by key with "other": the field
// already shows 101.3 for one atmosphere, and that text stands for 101.325.
TEST_P(GasChoice, ShowsItsRangeAndRecomputesTheColumnAtTheShownInputs) {
    const GasCase& c = GetParam();
    EnterColumnOf30m();
    user.ClickRadio(ids::kOtherOutletRadio);
    controls.SelectAll(ids::kOutletPressureEdit);
    user.Type(ids::kOutletPressureEdit, "101.3");
    // Makes sure the typed figure is held as 101.3 and not as 101.325, since the expected results
    // depend on it.
    ASSERT_EQ(state.outletPressureInUnit, 101.3);
    user.ChooseGas(c.index);

    EXPECT_EQ(state.carrierGas.nameId, c.nameId);
    EXPECT_EQ(controls.ControlText(ids::kOptimumVelocityText), c.rangeText);
    EXPECT_EQ(controls.GetSliderBand(ids::kAverageVelocitySlider), c.band);
    EXPECT_EQ(Text(ids::kOutletFlowEdit), c.flow);
    EXPECT_EQ(Text(ids::kAverageVelocityEdit), c.velocity);
    EXPECT_EQ(Text(ids::kHoldupTimeEdit), c.holdupTime);
    // The inlet pressure is an input here: flow, velocity and holdup time change with the gas
    // while it stays.
    EXPECT_EQ(Text(ids::kInletPressureEdit), "100.0");
}

INSTANTIATE_TEST_SUITE_P(
    Gases, GasChoice,
    ::testing::Values(GasCase{"Helium", 0, 111, "16\t38", {160, 380}, "1.001", "27.6", "1.812"},
                      GasCase{"Hydrogen", 1, 112, "21\t62", {210, 620}, "2.207", "60.8", "0.822"},
                      GasCase{"Nitrogen", 2, 113, "5\t21", {50, 210}, "1.089", "30.0", "1.665"},
                      GasCase{
                          "ArgonMethane", 3, 114, "5\t18", {50, 180}, "0.848", "23.4", "2.140"}),
    [](const auto& info) { return std::string(info.param.name); });

// An index of -1 means that the combo box has no selection. Hydrogen stays, but the length is read
// from its edit again: 15 is held and the slider goes to 150, at ten steps to the metre.
TEST_F(CarrierGasSelection, NoSelectionKeepsTheGasAndStillRecomputes) {
    EnterColumnOf30m();
    user.ChooseGas(1);
    user.Replace(ids::kColumnLengthEdit, "30");
    controls.SetEditText(ids::kColumnLengthEdit, "15");  // not yet confirmed by a notification

    user.ChooseGas(-1);
    EXPECT_EQ(state.carrierGas.nameId, 112);
    EXPECT_EQ(controls.ControlText(ids::kOptimumVelocityText), "21\t62");
    EXPECT_EQ(controls.GetSliderBand(ids::kAverageVelocitySlider), (SliderRange{210, 620}));
    EXPECT_EQ(state.columnLengthM, 15);
    EXPECT_EQ(Position(ids::kColumnLengthSlider), 150);
}

TEST_F(CarrierGasSelection, KeepsTheLengthEditsCaretAndMovesItsSliderToTheHeldLength) {
    user.Replace(ids::kColumnLengthEdit, "30.05");  // shown as 30.0 (or 30.1), held as 30.05
    // Puts the slider out of step with the length, so that its later position proves that choosing
    // a gas moved it.
    controls.SetSliderPosition(ids::kColumnLengthSlider, 5);
    user.Select(ids::kColumnLengthEdit, {1, 3});

    user.ChooseGas(2);
    EXPECT_EQ(Position(ids::kColumnLengthSlider),
              ColumnState::SliderPosition(state.columnLengthM, ColumnState::coarseStep));
    // The rounded text must not replace the more exact length: 30.05 is still held after the
    // recalculation.
    EXPECT_EQ(state.columnLengthM, 30.05);
    EXPECT_EQ(Selection(ids::kColumnLengthEdit), (EditSelection{1, 3}));
}

TEST_F(CarrierGasSelection, InletTemperatureRecomputesTheInletFlowOnly) {
    EnterColumnOf30m();
    const std::string flow = Text(ids::kOutletFlowEdit);
    const std::string velocity = Text(ids::kAverageVelocityEdit);
    const std::string holdupTime = Text(ids::kHoldupTimeEdit);
    const int velocityPosition = Position(ids::kAverageVelocitySlider);

    struct Case {
        const char* typed;
        const char* inletFlow;
    };
    // The inlet flow grows with the absolute temperature: 0.884 at 250 °C times 273.15 / 523.15
    // gives about 0.462 at 0 °C.
    for (const Case c : {Case{"250", "0.884"}, Case{"0", "0.462"}}) {
        // The range reaches past the end of a short text, so typing replaces the whole content.
        user.Select(ids::kInletTemperatureEdit, {0, 10});
        user.Type(ids::kInletTemperatureEdit, c.typed);
        EXPECT_EQ(Text(ids::kInletFlowEdit), c.inletFlow) << c.typed;
        EXPECT_EQ(Text(ids::kInletTemperatureEdit), c.typed);
        EXPECT_EQ(Text(ids::kOutletFlowEdit), flow);
        EXPECT_EQ(Text(ids::kAverageVelocityEdit), velocity);
        EXPECT_EQ(Text(ids::kHoldupTimeEdit), holdupTime);
        EXPECT_EQ(Position(ids::kAverageVelocitySlider), velocityPosition);
    }
    // One kilopascal is 10000 dyn/cm², so the two held pressures must agree without any rounding
    // to the shown text.
    EXPECT_EQ(state.inletPressureInUnit, state.inletPressureDyn / 10000);
    // The last text typed was "0", so the caret stands after its single character.
    EXPECT_EQ(controls.SelectionAtLastCaretScroll(ids::kInletTemperatureEdit),
              (EditSelection{1, 1}));
}

// Entering the column temperature starts another recalculation, which has to use the held 250 for
// the inlet flow.
TEST_F(CarrierGasSelection, InletTemperatureEntersLaterRecalculations) {
    EnterColumnOf30m();
    user.Replace(ids::kInletTemperatureEdit, "250");
    user.Replace(ids::kColumnTemperatureEdit, "100");
    EXPECT_EQ(Text(ids::kInletFlowEdit), "0.884");
}

}  // namespace
}  // namespace ostrel
