/*
 * Checks how switching the pressure unit and the outlet mode affects the held pressures, the
 * texts, the sliders and the labels. The pressures exist twice in the state, in dyn/cm^2 and in
 * the unit in force, and the tests follow both through simulated clicks and typing to show that
 * rounding for display does not leak back into them. A parameterized suite runs the same checks
 * for four units, and another one feeds odd resource strings into the label text. PressureUnits
 * and OutletModes are aliases of one fixture, which gives the plain tests two suite names.
 */
#include <string>

#include "StartedCalculator.h"

namespace ostrel {
namespace {

using PressureUnits = StartedCalculator;
using OutletModes = StartedCalculator;

// Expected display of the start-up pressures, 1 kPa at the inlet and one atmosphere at the outlet,
// in one unit. Slider positions are tenths of the unit cut off, while texts are rounded: one
// atmosphere is 14.696 psi, hence position 146 but text "14.7".
struct UnitCase {
    const char* name;
    int radioId;
    PressureUnit unit;
    const char* unitName;
    // Runs from 1 kPa to 1035 kPa in tenths of the unit, truncated. In psi these are 0.145 and
    // 150.11, giving 1 and 1501; in bar 0.01 and 10.35, giving 0 and 103.
    SliderRange inletRange;
    int highestPosition;
    int oneAtmospherePosition;
    const char* oneAtmosphereText;
    const char* inletText;  // 1 kPa
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UnitCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const UnitCase& c, std::ostream* out) {
    *out << c.name;
}

class UnitSwitch : public StartedCalculator, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitSwitch, ConvertsBothPressuresAndRescalesTheirSlidersAndLabels) {
    const UnitCase& c = GetParam();
    // Taken before the click, to be compared exactly with the values after it.
    const double flow = state.outletFlowMlMin;
    const double velocity = state.averageVelocityCmS;
    user.ClickRadio(c.radioId);

    EXPECT_EQ(state.pressureUnit, c.unit);
    EXPECT_EQ(Text(ids::kOutletPressureEdit), c.oneAtmosphereText);
    EXPECT_EQ(Text(ids::kInletPressureEdit), c.inletText);
    EXPECT_EQ(controls.GetSliderRange(ids::kInletPressureSlider), c.inletRange);
    EXPECT_EQ(controls.GetSliderRange(ids::kOutletPressureSlider),
              (SliderRange{0, c.highestPosition}));
    EXPECT_EQ(Position(ids::kOutletPressureSlider), c.oneAtmospherePosition);
    EXPECT_EQ(controls.ControlText(ids::kInletPressureLabel),
              std::string("Давление на входе в колонку, избыточное (") + c.unitName + ")");
    EXPECT_EQ(controls.ControlText(ids::kOutletPressureLabel),
              std::string("Давление на выходе из колонки, абсолютное (") + c.unitName + ")");
    // No recalculation: the flows stay as they were.
    EXPECT_EQ(state.outletFlowMlMin, flow);
    EXPECT_EQ(state.averageVelocityCmS, velocity);
}

// Exact in every unit, although 1.0332274527998857 kgf/cm^2 is not exactly one atmosphere.
TEST_P(UnitSwitch, RoundTripKeepsOneAtmosphere) {
    user.ClickRadio(GetParam().radioId);
    // One atmosphere is 101.325 kPa at 10000 dyn/cm^2 each, so 1013250. EXPECT_EQ on doubles asks
    // for the identical value, with no tolerance for drift from the conversion.
    EXPECT_EQ(state.outletPressureDyn, 1013250);
    user.ClickRadio(ids::kKpaRadio);
    EXPECT_EQ(state.outletPressureDyn, 1013250);
    EXPECT_EQ(Text(ids::kInletPressureEdit), "1.0");
    EXPECT_EQ(Text(ids::kOutletPressureEdit), "101.3");
    EXPECT_EQ(Position(ids::kOutletPressureSlider), 1013);
}

TEST_P(UnitSwitch, ClickingTheCheckedUnitAgainChangesNothingShown) {
    const UnitCase& c = GetParam();
    user.ClickRadio(c.radioId);
    const double inlet = state.inletPressureInUnit;
    const double outlet = state.outletPressureInUnit;
    user.ClickRadio(c.radioId);
    // EXPECT_DOUBLE_EQ leaves room for four units in the last place, since converting a second
    // time may round differently; the text and the slider must not differ at all.
    EXPECT_DOUBLE_EQ(state.inletPressureInUnit, inlet);
    EXPECT_DOUBLE_EQ(state.outletPressureInUnit, outlet);
    EXPECT_EQ(Text(ids::kOutletPressureEdit), c.oneAtmosphereText);
    EXPECT_EQ(Position(ids::kOutletPressureSlider), c.oneAtmospherePosition);
}

// clang-format off
const UnitCase kUnitCases[] = {
    {"Kpa", ids::kKpaRadio, PressureUnit::Kpa, "кПа", {10, 10350}, 10350, 1013, "101.3", "1.0"},
    {"Psi", ids::kPsiRadio, PressureUnit::Psi, "psi", {1, 1501}, 1501, 146, "14.7", "0.1"},
    {"Bar", ids::kBarRadio, PressureUnit::Bar, "бар", {0, 103}, 103, 10, "1.013", "0.010"},
    {"KgfPerCm2", ids::kKgfPerCm2Radio, PressureUnit::KgfPerCm2, "кгс/см²", {0, 105}, 105, 10,
     "1.033", "0.010"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Units, UnitSwitch, ::testing::ValuesIn(kUnitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PressureUnits, PsiRoundTripKeepsOneAtmosphereExact) {
    user.ClickRadio(ids::kPsiRadio);
    // The inlet's 1 kPa is 10000 dyn/cm^2, and 10000 / 68947.5 gives this psi value. Back in kPa
    // it has to be exactly 1.0 again.
    EXPECT_DOUBLE_EQ(state.inletPressureInUnit, 0.14503789114906268);
    EXPECT_EQ(state.outletPressureDyn, 1013250);
    user.ClickRadio(ids::kKpaRadio);
    EXPECT_EQ(state.outletPressureDyn, 1013250);
    EXPECT_EQ(state.inletPressureInUnit, 1.0);
}

// Not the rounded text (14.7 psi would be 1013528.25 dyn/cm^2, 1.013 bar 1013000).
TEST_F(PressureUnits, TypingAfterASwitchKeepsTheOutletAtOneAtmosphere) {
    for (const int radioId : {ids::kPsiRadio, ids::kBarRadio}) {
        user.ClickRadio(radioId);
        // Typing into an unrelated main edit makes its handler read the texts, including the
        // rounded outlet text. That is the moment at which the exact pressure could be replaced by
        // the shown one.
        user.Replace(ids::kColumnLengthEdit, "0.1");
        EXPECT_EQ(state.outletPressureDyn, 1013250) << radioId;
        EXPECT_TRUE(controls.IsChecked(ids::kOneAtmosphereRadio));
        // Clicks the mode again so that the next unit starts from one atmosphere.
        user.ClickRadio(ids::kOneAtmosphereRadio);
    }
}

// Leaving vacuum for the free mode must not bring back an earlier pressure: the outlet stays at 0,
// so the flow has to stay identical too, and the edit, slider and spin become usable.
TEST_F(OutletModes, VacuumThenOtherKeepsZeroAndEnablesTheOutletControls) {
    user.ClickRadio(ids::kVacuumRadio);
    EXPECT_EQ(state.outletPressureInUnit, 0);
    EXPECT_EQ(state.outletPressureDyn, 0);
    EXPECT_EQ(Position(ids::kOutletPressureSlider), 0);
    EXPECT_FALSE(controls.IsEnabled(ids::kOutletPressureEdit));
    const double vacuumFlow = state.outletFlowMlMin;

    user.ClickRadio(ids::kOtherOutletRadio);
    EXPECT_EQ(state.outletPressureInUnit, 0);
    EXPECT_EQ(state.outletFlowMlMin, vacuumFlow);
    EXPECT_EQ(Text(ids::kOutletPressureEdit), "0.0");
    EXPECT_TRUE(controls.IsEnabled(ids::kOutletPressureEdit));
    EXPECT_TRUE(controls.IsEnabled(ids::kOutletPressureSlider));
    EXPECT_TRUE(controls.IsSpinActive(ids::kOutletPressureSpin));
}

TEST_F(OutletModes, EachModeRecomputesFromTheOutletPressure) {
    EnterColumnOf30m();
    const double atmosphereFlow = state.outletFlowMlMin;
    user.ClickRadio(ids::kVacuumRadio);
    // The inlet pressure stays at 100.0 while the outlet drops from one atmosphere to 0, so the
    // larger pressure difference must give a larger flow. The edit and the slider are then checked
    // against that new flow.
    EXPECT_GT(state.outletFlowMlMin, atmosphereFlow);
    EXPECT_EQ(Text(ids::kInletPressureEdit), "100.0");
    EXPECT_EQ(Text(ids::kOutletFlowEdit), Fixed(state.outletFlowMlMin, 3));
    EXPECT_EQ(Position(ids::kOutletFlowSlider),
              ColumnState::SliderPosition(state.outletFlowMlMin, ColumnState::fineStep));
}

TEST_F(OutletModes, OneAtmosphereInBarIsTheExactQuotient) {
    user.ClickRadio(ids::kBarRadio);
    user.ClickRadio(ids::kOtherOutletRadio);
    // Moves the outlet away from one atmosphere first, so the value checked below must come from
    // the mode click and not from what was there before.
    user.Replace(ids::kOutletPressureEdit, "2");
    user.ClickRadio(ids::kOneAtmosphereRadio);
    // The .0 makes this a floating-point division; the result is 1.01325, while the edit shows
    // three decimals.
    EXPECT_EQ(state.outletPressureInUnit, 1013250 / 1000000.0);
    EXPECT_EQ(Text(ids::kOutletPressureEdit), "1.013");
}

// Each refused action is checked twice, by the false return of the simulated user and by the
// unchanged text.
TEST_F(OutletModes, FixedModesLeaveTheUserNoOutletControl) {
    for (const int radioId : {ids::kOneAtmosphereRadio, ids::kVacuumRadio}) {
        user.ClickRadio(radioId);
        // Read after the click, because the two modes show different pressures.
        const std::string shown = Text(ids::kOutletPressureEdit);
        EXPECT_FALSE(user.ClickSpin(ids::kOutletPressureSpin, -1));
        EXPECT_FALSE(user.DragSlider(ids::kOutletPressureSlider, 5000));
        EXPECT_FALSE(user.Type(ids::kOutletPressureEdit, "5"));
        EXPECT_EQ(Text(ids::kOutletPressureEdit), shown);
    }
}

TEST_F(OutletModes, OtherLetsTheUserSetTheOutletPressure) {
    user.ClickRadio(ids::kOtherOutletRadio);
    EXPECT_EQ(state.outletPressureInUnit, 101.325);  // what one atmosphere left
    // One step up from the exact 101.325 gives 101.425, shown as "101.4". Slider positions are
    // tenths of a kPa: 2000 means 200.0, and typing 50 puts the slider at 500.
    ASSERT_TRUE(user.ClickSpin(ids::kOutletPressureSpin, -1));
    EXPECT_EQ(Text(ids::kOutletPressureEdit), "101.4");
    ASSERT_TRUE(user.DragSlider(ids::kOutletPressureSlider, 2000));
    EXPECT_EQ(Text(ids::kOutletPressureEdit), "200.0");
    ASSERT_TRUE(user.Replace(ids::kOutletPressureEdit, "50"));
    EXPECT_EQ(Position(ids::kOutletPressureSlider), 500);
}

// One replaced or removed resource string and the inlet label that must result; stringId names
// either the kPa unit name or the label format.
struct LabelCase {
    const char* name;
    int stringId;
    const char* text;  // nullptr: the string is missing
    const char* inletLabel;
};

void PrintTo(const LabelCase& c, std::ostream* out) {
    *out << c.name;
}

class LabelFromResources : public StartedCalculator,
                           public ::testing::WithParamInterface<LabelCase> {};

// A language module's text is data: nothing but the first "%s" is ever interpreted.
TEST_P(LabelFromResources, TakesTheUnitNameInPlaceOfTheFirstPlaceholderOnly) {
    const LabelCase& c = GetParam();
    if (c.text == nullptr) {
        controls.RemoveString(c.stringId);
    } else {
        controls.SetString(c.stringId, c.text);
    }
    // The string has to be changed before this click, which builds the label anew even though kPa
    // is already the unit in force.
    user.ClickRadio(ids::kKpaRadio);
    EXPECT_EQ(controls.ControlText(ids::kInletPressureLabel), c.inletLabel);
}

// A missing unit name leaves empty parentheses, while a missing format leaves the whole label
// empty. In "%s/%s" the second placeholder stays as text, "%%" is not shortened to one percent
// sign, and a unit name that is itself "%s" is inserted without being searched again.
INSTANTIATE_TEST_SUITE_P(
    Strings, LabelFromResources,
    ::testing::Values(LabelCase{"MissingUnitName", ids::kKpaNameString, nullptr,
                                "Давление на входе в колонку, избыточное ()"},
                      LabelCase{"MissingFormat", ids::kInletPressureLabelFormat, nullptr, ""},
                      LabelCase{"NoPlaceholder", ids::kInletPressureLabelFormat, "Inlet", "Inlet"},
                      LabelCase{"TwoPlaceholders", ids::kInletPressureLabelFormat, "%s/%s",
                                "кПа/%s"},
                      LabelCase{"OtherDirectivesStayText", ids::kInletPressureLabelFormat,
                                "%d %n %s %%", "%d %n кПа %%"},
                      LabelCase{"NameWithPlaceholder", ids::kKpaNameString, "%s",
                                "Давление на входе в колонку, избыточное (%s)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel
