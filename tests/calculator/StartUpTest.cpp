/*
 * Checks what the calculator holds and shows right after start-up, before the user has done
 * anything. The fixture's constructor does all the acting, setting the slider ranges and then
 * starting the controller, so the tests only read the controls and the state. They go from the
 * edit texts through the sliders to the chosen gas, unit and outlet, and each test has a fixture
 * of its own.
 */
#include <string>
#include <vector>

#include "StartedCalculator.h"

namespace ostrel {
namespace {

using StartUp = StartedCalculator;

struct FieldText {
    int editId;
    const char* text;
};

// Texts are compared as strings, so the number of decimals counts as well: a film of "0.0" would
// fail where "0.00" is expected.
TEST_F(StartUp, ShowsTheFirstDisplay) {
    const FieldText firstDisplay[] = {
        {ids::kColumnLengthEdit, "0.1"},    {ids::kInnerDiameterEdit, "0.01"},
        {ids::kFilmThicknessEdit, "0.00"},  {ids::kColumnTemperatureEdit, "-85"},
        {ids::kInletPressureEdit, "1.0"},   {ids::kOutletFlowEdit, "0.000"},
        {ids::kAverageVelocityEdit, "0.2"}, {ids::kOutletPressureEdit, "101.3"},
        {ids::kSplitFlowEdit, "0.000"},     {ids::kSplitRatioEdit, "0.0"},
        {ids::kHoldupTimeEdit, "0.759"},    {ids::kInletTemperatureEdit, "0"},
        {ids::kInletFlowEdit, "0.000"},
    };
    for (const FieldText& field : firstDisplay) {
        EXPECT_EQ(Text(field.editId), field.text) << "edit " << field.editId;
    }
}

TEST_F(StartUp, SetsTheSliderRangesAndShowsEveryValue) {
    struct SliderAtStart {
        int sliderId;
        SliderRange range;
        int position;
    };
    // Slider positions are whole numbers and carry a scaled value: a length of 0.1 stands at 1, a
    // diameter of 0.01 at 10 and an outlet of 101.325 at 1013, while the temperature is taken one
    // to one. The velocity is a calculated figure, so its position is derived from the unrounded
    // state.
    const SliderAtStart sliders[] = {
        {ids::kColumnLengthSlider, {1, 1500}, 1},
        {ids::kInnerDiameterSlider, {0, 750}, 10},
        {ids::kFilmThicknessSlider, {0, 500}, 0},
        {ids::kColumnTemperatureSlider, {-85, 450}, -85},
        {ids::kInletPressureSlider, {10, 10350}, 10},
        {ids::kOutletFlowSlider, {10, 100000}, 10},
        {ids::kAverageVelocitySlider,
         {1, 2000},
         ColumnState::SliderPosition(state.averageVelocityCmS, ColumnState::coarseStep)},
        {ids::kOutletPressureSlider, {0, 10350}, 1013},
    };
    for (const SliderAtStart& slider : sliders) {
        EXPECT_EQ(controls.GetSliderRange(slider.sliderId), slider.range) << slider.sliderId;
        EXPECT_EQ(Position(slider.sliderId), slider.position) << slider.sliderId;
    }
    // The band marks the optimum velocities on the slider's scale of ten steps per cm/s: 16 and 38
    // become 160 and 380.
    EXPECT_EQ(controls.GetSliderBand(ids::kAverageVelocitySlider), (SliderRange{160, 380}));
}

TEST_F(StartUp, SelectsHeliumKpaAndAnOutletOfOneAtmosphere) {
    // The order matters beyond the display, since the other tests choose a gas by its index in
    // this list.
    EXPECT_EQ(controls.ComboItems(ids::kCarrierGasCombo),
              (std::vector<std::string>{"Гелий", "Водород", "Азот", "Аргон/Метан"}));
    EXPECT_EQ(controls.GetComboSelection(ids::kCarrierGasCombo), 0);
    EXPECT_EQ(state.carrierGas.nameId, 111);
    EXPECT_EQ(controls.ControlText(ids::kOptimumVelocityText), "16\t38");

    for (const int radioId : {ids::kKpaRadio, ids::kOneAtmosphereRadio}) {
        EXPECT_TRUE(controls.IsChecked(radioId)) << radioId;
    }
    for (const int radioId : {ids::kPsiRadio, ids::kBarRadio, ids::kKgfPerCm2Radio,
                              ids::kVacuumRadio, ids::kOtherOutletRadio}) {
        EXPECT_FALSE(controls.IsChecked(radioId)) << radioId;
    }
    EXPECT_EQ(controls.ControlText(ids::kInletPressureLabel),
              "Давление на входе в колонку, избыточное (кПа)");
    EXPECT_EQ(controls.ControlText(ids::kOutletPressureLabel),
              "Давление на выходе из колонки, абсолютное (кПа)");

    // The state keeps the full value although the edit shows 101.3; the next line holds the same
    // pressure times 10000.
    EXPECT_EQ(state.outletPressureInUnit, 101.325);
    EXPECT_EQ(state.outletPressureDyn, 1013250);
    // One atmosphere is a fixed outlet, so its slider, edit and spin take no input; the length's
    // spin serves as the contrast.
    EXPECT_FALSE(controls.IsEnabled(ids::kOutletPressureSlider));
    EXPECT_FALSE(controls.IsEnabled(ids::kOutletPressureEdit));
    EXPECT_FALSE(controls.IsSpinActive(ids::kOutletPressureSpin));
    EXPECT_TRUE(controls.IsSpinActive(ids::kColumnLengthSpin));
    // Start-up places the sliders itself, and that must not count as the user dragging one.
    EXPECT_FALSE(state.sliderDriven);
}

}  // namespace
}  // namespace ostrel
