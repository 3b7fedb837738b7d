/*
 * Checks that a pair of notification and control id reaches the right handler of the calculator's
 * controller. The tests put a text, selection or slider position into the controls first and then
 * call DispatchNotification, because the notification itself carries no more than the ids and, for
 * a spin, the delta. Its return value tells whether the pair is mapped, and the effect on the
 * state or the other controls tells which handler ran. The last test needs no running calculator
 * and walks the message map itself for duplicates, null handlers and entry counts.
 */
#include <map>
#include <set>
#include <string>
#include <utility>

#include "StartedCalculator.h"
#include "calculator/MessageMap.h"

namespace ostrel {
namespace {

using MessageMap = StartedCalculator;

// One row of the edit test: text is what the edit shows and value is the same number parsed, so
// both must be changed together.
struct EditRoute {
    int editId;
    const char* text;
    double value;
    int sliderId;
    // Amount of the quantity that one slider position stands for. With the coarse step of a tenth,
    // 12.5 belongs at position 125; the temperature moves in whole degrees, so 37 belongs at 37.
    double step;
};

// Each main edit's handler reads the texts and moves that edit's own slider, and only that one
// among the sliders it does not compute for.
TEST_F(MessageMap, RoutesEachMainEditToItsOwnHandler) {
    // The outlet pressure controls are enabled in this mode alone; in the other two the outlet
    // pressure is fixed and its row could not take 70.
    user.ClickRadio(ids::kOtherOutletRadio);
    const EditRoute routes[] = {
        {ids::kColumnLengthEdit, "12.5", 12.5, ids::kColumnLengthSlider, ColumnState::coarseStep},
        {ids::kInnerDiameterEdit, "0.25", 0.25, ids::kInnerDiameterSlider, ColumnState::fineStep},
        {ids::kFilmThicknessEdit, "2.5", 2.5, ids::kFilmThicknessSlider, ColumnState::coarseStep},
        {ids::kColumnTemperatureEdit, "37", 37, ids::kColumnTemperatureSlider, 1},
        {ids::kInletPressureEdit, "50", 50, ids::kInletPressureSlider, ColumnState::coarseStep},
        {ids::kOutletPressureEdit, "70", 70, ids::kOutletPressureSlider, ColumnState::coarseStep},
        {ids::kOutletFlowEdit, "2", 2, ids::kOutletFlowSlider, ColumnState::fineStep},
        {ids::kAverageVelocityEdit, "40", 40, ids::kAverageVelocitySlider, ColumnState::coarseStep},
    };
    for (const EditRoute& route : routes) {
        controls.SetEditText(route.editId, route.text);
        // ASSERT stops at the first unmapped edit, since the slider check after it would say
        // nothing about routing.
        ASSERT_TRUE(DispatchNotification(controller, Notification::EditChanged, route.editId));
        // Checked before the next row is dispatched, because a later edit may recalculate a
        // quantity whose slider was already verified.
        EXPECT_EQ(Position(route.sliderId), ColumnState::SliderPosition(route.value, route.step))
            << route.editId;
    }
}

// Both split edits get the same text "4", so the splitRatioHeld flag is what tells their handlers
// apart: the flow edit leaves it false and the ratio edit sets it. The flow goes first, so the
// flag has to change between the two checks.
TEST_F(MessageMap, RoutesTheSplitAndInletTemperatureEdits) {
    controls.SetEditText(ids::kSplitFlowEdit, "4");
    ASSERT_TRUE(DispatchNotification(controller, Notification::EditChanged, ids::kSplitFlowEdit));
    EXPECT_FALSE(state.splitRatioHeld);

    controls.SetEditText(ids::kSplitRatioEdit, "4");
    ASSERT_TRUE(DispatchNotification(controller, Notification::EditChanged, ids::kSplitRatioEdit));
    EXPECT_TRUE(state.splitRatioHeld);

    controls.SetEditText(ids::kInletTemperatureEdit, "250");
    ASSERT_TRUE(
        DispatchNotification(controller, Notification::EditChanged, ids::kInletTemperatureEdit));
    EXPECT_EQ(state.inletTemperatureC, 250);
}

// One row of the spin test; raised is the edit's text after a delta of -2 from the start-up value.
struct SpinRoute {
    int spinId;
    int editId;
    const char* raised;
};

// A negative delta raises the quantity, as with a Windows up-down control whose up arrow reports
// -1. The delta of -2 must count as two steps: the inlet pressure goes from 1.0 to 1.2, and the
// outlet pressure from 101.325 to 101.525, shown as "101.5".
TEST_F(MessageMap, RoutesEachSpinToItsQuantityWithTheDelta) {
    user.ClickRadio(ids::kOtherOutletRadio);
    const SpinRoute routes[] = {
        {ids::kColumnLengthSpin, ids::kColumnLengthEdit, "0.3"},
        {ids::kInnerDiameterSpin, ids::kInnerDiameterEdit, "0.03"},
        {ids::kFilmThicknessSpin, ids::kFilmThicknessEdit, "0.02"},
        {ids::kColumnTemperatureSpin, ids::kColumnTemperatureEdit, "-83"},
        {ids::kInletPressureSpin, ids::kInletPressureEdit, "1.2"},
        {ids::kOutletPressureSpin, ids::kOutletPressureEdit, "101.5"},
    };
    for (const SpinRoute& route : routes) {
        ASSERT_TRUE(DispatchNotification(controller, Notification::SpinStep, route.spinId, -2));
        EXPECT_EQ(Text(route.editId), route.raised) << route.spinId;
    }
    // Velocity and flow are results of the calculation, so their expected texts are built from the
    // state just before each spin instead of being fixed in the table. The flow is read after the
    // velocity step, which may have changed it.
    const double velocity = state.averageVelocityCmS;
    ASSERT_TRUE(
        DispatchNotification(controller, Notification::SpinStep, ids::kAverageVelocitySpin, -2));
    EXPECT_EQ(Text(ids::kAverageVelocityEdit), Fixed(velocity + 0.2, 1));
    const double flow = state.outletFlowMlMin;
    // A positive delta covers the other direction: one step down lowers the flow by 0.001.
    ASSERT_TRUE(DispatchNotification(controller, Notification::SpinStep, ids::kOutletFlowSpin, 1));
    EXPECT_EQ(Text(ids::kOutletFlowEdit), Fixed(flow - 0.001, 3));
}

TEST_F(MessageMap, RoutesTheRadioButtonsToTheirUnitAndMode) {
    // kPa has to stay last, because the outlet check further down expects one atmosphere as
    // 101.325, which in bar would be 1.01325.
    const std::pair<int, PressureUnit> units[] = {{ids::kPsiRadio, PressureUnit::Psi},
                                                  {ids::kBarRadio, PressureUnit::Bar},
                                                  {ids::kKgfPerCm2Radio, PressureUnit::KgfPerCm2},
                                                  {ids::kKpaRadio, PressureUnit::Kpa}};
    for (const auto& [radioId, unit] : units) {
        ASSERT_TRUE(DispatchNotification(controller, Notification::ButtonClicked, radioId));
        EXPECT_EQ(state.pressureUnit, unit) << radioId;
    }

    // The order vacuum, other, one atmosphere makes the enabled state of the outlet edit flip at
    // each step, so a radio routed to a neighbour's handler shows up.
    ASSERT_TRUE(DispatchNotification(controller, Notification::ButtonClicked, ids::kVacuumRadio));
    EXPECT_EQ(state.outletPressureInUnit, 0);
    EXPECT_FALSE(controls.IsEnabled(ids::kOutletPressureEdit));
    ASSERT_TRUE(
        DispatchNotification(controller, Notification::ButtonClicked, ids::kOtherOutletRadio));
    EXPECT_TRUE(controls.IsEnabled(ids::kOutletPressureEdit));
    ASSERT_TRUE(
        DispatchNotification(controller, Notification::ButtonClicked, ids::kOneAtmosphereRadio));
    EXPECT_EQ(state.outletPressureInUnit, 101.325);
    EXPECT_FALSE(controls.IsEnabled(ids::kOutletPressureEdit));
}

TEST_F(MessageMap, RoutesTheGasListAndEveryHorizontalScroll) {
    // The selection must be set before the dispatch, as the handler gets no index and has to read
    // it from the list.
    controls.SetComboSelection(ids::kCarrierGasCombo, 2);
    ASSERT_TRUE(DispatchNotification(controller, Notification::ComboSelectionChanged,
                                     ids::kCarrierGasCombo));
    EXPECT_EQ(state.carrierGas.nameId, 113);

    controls.SetSliderPosition(ids::kColumnLengthSlider, 50);
    // The map has a single scroll entry for all sliders, so the moved slider is named by the last
    // argument. Position 50 gives 5 m here, and a scroll naming control 0 still counts as mapped.
    ASSERT_TRUE(DispatchNotification(controller, Notification::HorizontalScroll,
                                     ids::kColumnLengthSlider, ids::kColumnLengthSlider));
    EXPECT_EQ(state.columnLengthM, 50 * ColumnState::coarseStep);
    EXPECT_TRUE(DispatchNotification(controller, Notification::HorizontalScroll, 0, 0));
}

// A match needs both halves of the pair. The column length edit is mapped for EditChanged but not
// for SpinStep, and the kPa radio for ButtonClicked but not for a list selection.
TEST_F(MessageMap, LeavesOtherControlsUnmapped) {
    const std::pair<Notification, int> unmapped[] = {
        {Notification::EditChanged, ids::kHoldupTimeEdit},
        {Notification::EditChanged, ids::kInletFlowEdit},
        {Notification::ButtonClicked, ids::kLanguageButton},
        {Notification::SpinStep, ids::kColumnLengthEdit},
        {Notification::ComboSelectionChanged, ids::kKpaRadio},
        {Notification::EditChanged, 0},
    };
    for (const auto& [notification, controlId] : unmapped) {
        EXPECT_FALSE(DispatchNotification(controller, notification, controlId)) << controlId;
    }
}

TEST(MessageMapTable, HasOneEntryPerNotificationAndControl) {
    std::set<std::pair<Notification, int>> seen;
    std::map<Notification, int> perNotification;
    for (const MessageMapEntry& entry : CalculatorMessageMap()) {
        // insert reports false in second when the pair is already in the set, which is how a
        // duplicate entry is found.
        EXPECT_TRUE(seen.insert({entry.notification, entry.controlId}).second) << entry.controlId;
        EXPECT_NE(entry.handler, nullptr);
        ++perNotification[entry.notification];
    }
    // The 11 edits are the eight main ones plus split flow, split ratio and inlet temperature; the
    // 7 buttons are four units and three outlet modes. A new map entry needs its count raised
    // here.
    EXPECT_EQ(perNotification[Notification::EditChanged], 11);
    EXPECT_EQ(perNotification[Notification::SpinStep], 8);
    EXPECT_EQ(perNotification[Notification::ButtonClicked], 7);
    EXPECT_EQ(perNotification[Notification::ComboSelectionChanged], 1);
    EXPECT_EQ(perNotification[Notification::HorizontalScroll], 1);
}

}  // namespace
}  // namespace ostrel
