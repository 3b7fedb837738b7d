/*
 * Checks the behaviour of InMemoryControls, a dialog kept in memory: sliders and selections are
 * limited to what exists, radio buttons exclude each other and spins depend on their edit. Some
 * calls act for the program, such as SetEditText, and others for the user, such as TypeText and
 * ClickRadio; the two kinds move the caret differently. Each test creates its own controls and so
 * starts from their initial state.
 */
#include <gtest/gtest.h>

#include "ids/ResourceIds.h"
#include "tests/support/InMemoryControls.h"

namespace ostrel {
namespace {

constexpr int kSlider = ids::kColumnLengthSlider;
constexpr int kEdit = ids::kColumnLengthEdit;

TEST(InMemorySlider, PinsPositionsAndBandToItsRange) {
    InMemoryControls controls;
    controls.SetSliderPosition(kSlider, 150);
    EXPECT_EQ(controls.GetSliderPosition(kSlider), 100);  // a new slider's range is 0 to 100
    controls.SetSliderPosition(kSlider, -5);
    EXPECT_EQ(controls.GetSliderPosition(kSlider), 0);

    controls.SetSliderPosition(kSlider, 80);
    // The new range takes effect on the position already set: 80 moves to 50 without another call.
    controls.SetSliderRange(kSlider, 10, 50);
    EXPECT_EQ(controls.GetSliderPosition(kSlider), 50);
    // ColumnState::SliderPosition gives this number for values without a position. The slider then
    // stands at the lower end of its range.
    controls.SetSliderPosition(kSlider, INT32_MIN);
    EXPECT_EQ(controls.GetSliderPosition(kSlider), 10);
    // Both ends lie outside the range of 10 to 50 and are pinned separately.
    controls.SetSliderBand(kSlider, 0, 60);
    EXPECT_EQ(controls.GetSliderBand(kSlider), (SliderRange{10, 50}));
}

TEST(InMemoryEdit, LimitsTheSelectionToTheTextInCharacters) {
    InMemoryControls controls;
    controls.SetEditText(kEdit, "1µ3");  // three characters, four bytes
    // The end of 9 is cut to 3, the number of characters. Counting bytes would give 4 and put the
    // caret behind the text.
    controls.SetEditSelection(kEdit, {2, 9});
    EXPECT_EQ(controls.GetEditSelection(kEdit), (EditSelection{2, 3}));
    controls.SetEditSelection(kEdit, {-4, 1});
    EXPECT_EQ(controls.GetEditSelection(kEdit), (EditSelection{0, 1}));
    controls.SetEditSelection(kEdit, {3, 1});  // made backwards
    EXPECT_EQ(controls.GetEditSelection(kEdit), (EditSelection{1, 3}));
}

TEST(InMemoryEdit, TypingReplacesTheSelectionAndMovesTheCaret) {
    InMemoryControls controls;
    controls.SetEditText(kEdit, "1µ3");
    // Selects the µ alone. The two typed characters replace it, which leaves the caret at 1 + 2 =
    // 3.
    controls.SetEditSelection(kEdit, {1, 2});
    controls.TypeText(kEdit, "°C");
    EXPECT_EQ(controls.EditText(kEdit), "1°C3");
    EXPECT_EQ(controls.GetEditSelection(kEdit), (EditSelection{3, 3}));

    controls.SetEditText(kEdit, "0.1");  // a program write puts the caret at the start
    EXPECT_EQ(controls.GetEditSelection(kEdit), (EditSelection{0, 0}));
    controls.SelectAll(kEdit);
    // Typing nothing over a selection deletes the selected text.
    controls.TypeText(kEdit, "");
    EXPECT_EQ(controls.EditText(kEdit), "");
}

// The outlet and the unit buttons form separate groups. The vacuum button is checked first, so
// that the two calls for the units would show if they cleared a button outside their range.
TEST(InMemoryRadio, CheckingClearsTheOthersOfTheRangeOnly) {
    InMemoryControls controls;
    controls.CheckRadioButton(ids::kOneAtmosphereRadio, ids::kOtherOutletRadio, ids::kVacuumRadio);
    controls.CheckRadioButton(ids::kKpaRadio, ids::kKgfPerCm2Radio, ids::kBarRadio);
    controls.CheckRadioButton(ids::kKpaRadio, ids::kKgfPerCm2Radio, ids::kKgfPerCm2Radio);
    EXPECT_TRUE(controls.IsChecked(ids::kKgfPerCm2Radio));
    EXPECT_FALSE(controls.IsChecked(ids::kBarRadio));
    EXPECT_TRUE(controls.IsChecked(ids::kVacuumRadio));

    // A click names no range, so the controls must know themselves which buttons belong together.
    controls.ClickRadio(ids::kOtherOutletRadio);
    EXPECT_TRUE(controls.IsChecked(ids::kOtherOutletRadio));
    EXPECT_FALSE(controls.IsChecked(ids::kVacuumRadio));
    EXPECT_TRUE(controls.IsChecked(ids::kKgfPerCm2Radio));
}

// A spin has no enabled state of its own here: disabling the edit switches it off and enabling the
// edit brings it back, while the spin of another edit stays active.
TEST(InMemorySpin, IsInactiveWhileItsBuddyIsDisabled) {
    InMemoryControls controls;
    EXPECT_TRUE(controls.IsSpinActive(ids::kOutletPressureSpin));
    controls.EnableControl(ids::kOutletPressureEdit, false);
    EXPECT_FALSE(controls.IsSpinActive(ids::kOutletPressureSpin));
    EXPECT_TRUE(controls.IsSpinActive(ids::kFilmThicknessSpin));
    controls.EnableControl(ids::kOutletPressureEdit, true);
    EXPECT_TRUE(controls.IsSpinActive(ids::kOutletPressureSpin));
    EXPECT_FALSE(controls.IsSpinActive(ids::kOutletPressureEdit));  // not a spin
}

TEST(InMemoryCombo, KeepsInsertionOrderAndSelectsOnlyItems) {
    InMemoryControls controls;
    // Added in reverse alphabetical order, so a sorted list would fail the check.
    controls.AppendComboItem(ids::kCarrierGasCombo, "b");
    controls.AppendComboItem(ids::kCarrierGasCombo, "a");
    EXPECT_EQ(controls.ComboItems(ids::kCarrierGasCombo), (std::vector<std::string>{"b", "a"}));
    controls.SetComboSelection(ids::kCarrierGasCombo, 1);
    EXPECT_EQ(controls.GetComboSelection(ids::kCarrierGasCombo), 1);
    // Index 2 is one past the last item. The request clears the earlier selection instead of
    // leaving item 1 selected.
    controls.SetComboSelection(ids::kCarrierGasCombo, 2);
    EXPECT_EQ(controls.GetComboSelection(ids::kCarrierGasCombo), -1);
    controls.ResetCombo(ids::kCarrierGasCombo);
    EXPECT_TRUE(controls.ComboItems(ids::kCarrierGasCombo).empty());
}

TEST(InMemoryStrings, StartAsTheBuiltInTableWithoutTheAboutItem) {
    InMemoryControls controls;
    EXPECT_EQ(controls.LoadString(ids::kKpaNameString), "кПа");
    EXPECT_EQ(controls.LoadString(ids::kKgfPerCm2NameString), "кгс/см²");
    constexpr int kAboutMenuString = 101;  // the window's, which the calculator never loads
    EXPECT_EQ(controls.LoadString(kAboutMenuString), "");
    // A removed string reads as empty, just like an id that is not in the table, so a test can
    // stage a missing resource.
    controls.RemoveString(ids::kKpaNameString);
    EXPECT_EQ(controls.LoadString(ids::kKpaNameString), "");
}

}  // namespace
}  // namespace ostrel
