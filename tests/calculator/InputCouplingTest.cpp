/*
 * Operates a started calculator through its controls and checks how one input changes the other
 * fields, sliders and values. The user object types, pastes, drags and clicks; the outcome is read
 * from the texts, the slider positions and the unrounded members of state. Many checks depend on
 * the difference between a text and the value behind it, which usually has more digits. Typing a
 * flow or velocity reverses the calculation: the entry is kept and the inlet pressure is solved
 * for it. DispatchNotification is called directly where a notification has to arrive without a
 * user action.
 */
#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <string>

#include "StartedCalculator.h"
#include "calculator/MessageMap.h"
#include "flow/FlowEquations.h"

namespace ostrel {
namespace {

class InputCoupling : public StartedCalculator {
protected:
    // The column that EnterColumnOf30m types, with the outlet the state holds now.
    ColumnConditions Column30m() const {
        // The typed dimensions are written out and not read from the state, so an entry that never
        // reached the state leads to a different result. The length is in centimetres, 3000 for 30
        // m.
        return {.lengthCm = 3000,
                .innerDiameterMm = 0.25,
                .filmUm = 0.25,
                .columnTempC = 100,
                .inletTempC = state.inletTemperatureC,
                .outletAbsDyn = state.outletPressureDyn,
                .gas = state.carrierGas};
    }
    // Where the slider shows a value: its position, pinned to its range.
    int ShownPosition(int sliderId, double value, double step) const {
        // The range is read at the time of the check. A value beyond it shows at the nearer end,
        // and one without a position, such as NaN, at the minimum.
        const SliderRange range = controls.GetSliderRange(sliderId);
        return std::clamp(ColumnState::SliderPosition(value, step), range.minimum, range.maximum);
    }

    // Flow and velocity follow from the other inputs, so their sliders must move whenever those
    // change. The positions are derived from the unrounded values: steps of 0.001 for the flow and
    // 0.1 for the velocity.
    void ExpectFollowersShowValues() const {
        EXPECT_EQ(
            Position(ids::kOutletFlowSlider),
            ShownPosition(ids::kOutletFlowSlider, state.outletFlowMlMin, ColumnState::fineStep));
        EXPECT_EQ(Position(ids::kAverageVelocitySlider),
                  ShownPosition(ids::kAverageVelocitySlider, state.averageVelocityCmS,
                                ColumnState::coarseStep));
    }
};

TEST_F(InputCoupling, TypingPastTheShownPrecisionComputesWithTheDigitAndDropsItFromTheField) {
    ASSERT_EQ(Text(ids::kColumnLengthEdit), "0.1");
    // Puts the caret behind "0.1", so the next key makes "0.12".
    user.Select(ids::kColumnLengthEdit, {3, 3});
    user.Type(ids::kColumnLengthEdit, "2");

    EXPECT_EQ(state.columnLengthM, 0.12);
    EXPECT_EQ(Text(ids::kColumnLengthEdit), "0.1");
    // Kept to show below that a second notification does not fall back to the holdup time for 0.1.
    const std::string holdupFor012 = Text(ids::kHoldupTimeEdit);
    EXPECT_EQ(holdupFor012,
              Fixed(ComputeHoldupTime(state.Conditions(), state.averageVelocityCmS), 3));
    // The caret was after the 2 (position 4); the field is one character shorter now.
    EXPECT_EQ(Selection(ids::kColumnLengthEdit), (EditSelection{3, 3}));
    // The caret must be placed before it is scrolled into view; in the other order the recorded
    // selection would be an older one.
    EXPECT_EQ(controls.SelectionAtLastCaretScroll(ids::kColumnLengthEdit), (EditSelection{3, 3}));

    // The field shows what the program wrote: the next handler keeps the 0.12 behind it.
    DispatchNotification(controller, Notification::EditChanged, ids::kColumnLengthEdit);
    EXPECT_EQ(state.columnLengthM, 0.12);
    EXPECT_EQ(Text(ids::kHoldupTimeEdit), holdupFor012);
}

TEST_F(InputCoupling, ClearingTheLengthComputesWithZeroAndRetypingKeepsTheCaret) {
    // The empty text reads as 0 and is rewritten as "0.0" with the caret in front.
    user.Replace(ids::kColumnLengthEdit, "");
    EXPECT_EQ(state.columnLengthM, 0);
    EXPECT_EQ(Text(ids::kColumnLengthEdit), "0.0");
    EXPECT_EQ(Selection(ids::kColumnLengthEdit), (EditSelection{0, 0}));

    // The key lands in front of the rewritten text and makes "30.0". One key therefore gives 30
    // and not 3, and the caret stays behind the 3.
    user.Type(ids::kColumnLengthEdit, "3");
    EXPECT_EQ(state.columnLengthM, 30);
    EXPECT_EQ(Text(ids::kColumnLengthEdit), "30.0");
    EXPECT_EQ(Selection(ids::kColumnLengthEdit), (EditSelection{1, 1}));
    EXPECT_EQ(Position(ids::kColumnLengthSlider), 300);
}

// The field is rewritten with two decimals after each key, while the caret moves on by one. It
// shows "0.00" after the 0 and again after the point, then "0.20" and at last "0.25", so the
// digits still end up where they were meant to go.
TEST_F(InputCoupling, KeyByKeyEntryBuildsTheNumberThroughTheRewrites) {
    user.Select(ids::kInnerDiameterEdit, {0, 4});
    user.Type(ids::kInnerDiameterEdit, "0.25");
    EXPECT_EQ(Text(ids::kInnerDiameterEdit), "0.25");
    EXPECT_EQ(state.innerDiameterMm, 0.25);
    EXPECT_EQ(Selection(ids::kInnerDiameterEdit), (EditSelection{4, 4}));
    EXPECT_EQ(Position(ids::kInnerDiameterSlider), 250);
}

// One entry into one field. before is entered first and is itself rewritten, so selection refers
// to the rewritten text: an empty inner diameter becomes "0.00" and is selected whole by {0, 4}.
// value names the member that must hold the expected number.
struct TypingCase {
    const char* name;
    int editId;
    const char* before;
    EditSelection selection;
    const char* typed;
    const char* after;
    double ColumnState::*value;
    double expected;
};

void PrintTo(const TypingCase& c, std::ostream* out) {
    *out << c.name;
}

class TypedText : public InputCoupling, public ::testing::WithParamInterface<TypingCase> {};

// What stands in the field when the handler runs: a paste, or one key.
TEST_P(TypedText, IsReadAsItsLeadingNumberAndRewritten) {
    const TypingCase& c = GetParam();
    user.Replace(c.editId, c.before);
    user.Select(c.editId, c.selection);
    // The whole text arrives in one change. Typed key by key, "1,5" would be rewritten after each
    // character and the handler would never see it complete.
    user.Paste(c.editId, c.typed);
    EXPECT_EQ(Text(c.editId), c.after);
    EXPECT_EQ(state.*c.value, c.expected);
}

// clang-format off
const TypingCase kTypingCases[] = {
    {"CommaEndsTheNumber", ids::kInnerDiameterEdit, "", {0, 4}, "1,5", "1.00",
     &ColumnState::innerDiameterMm, 1},
    {"PointInWholeDegreesVanishes", ids::kColumnTemperatureEdit, "100", {3, 3}, ".", "100",
     &ColumnState::columnTemperatureC, 100},
    {"InletTemperaturePointVanishes", ids::kInletTemperatureEdit, "25", {2, 2}, ".", "25",
     &ColumnState::inletTemperatureC, 25},
    {"LoneMinusReadsAsZero", ids::kInletTemperatureEdit, "25", {0, 2}, "-", "0",
     &ColumnState::inletTemperatureC, 0},
    {"MinusInFrontOfDigits", ids::kInletTemperatureEdit, "25", {0, 0}, "-", "-25",
     &ColumnState::inletTemperatureC, -25},
    {"LettersReadAsZero", ids::kInletPressureEdit, "", {0, 3}, "abc", "0.0",
     &ColumnState::inletPressureInUnit, 0},
    {"ExponentIsTaken", ids::kColumnLengthEdit, "", {0, 3}, "1e2", "100.0",
     &ColumnState::columnLengthM, 100},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, TypedText, ::testing::ValuesIn(kTypingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A negative delta raises the value and a positive one lowers it; its size is the number of steps.
// text and position are what the edit and its slider show afterwards.
struct SpinCase {
    const char* name;
    int spinId;
    int delta;
    int editId;
    const char* text;
    int sliderId;
    int position;
};

void PrintTo(const SpinCase& c, std::ostream* out) {
    *out << c.name;
}

class SpinStep : public InputCoupling, public ::testing::WithParamInterface<SpinCase> {};

// An arrow can take a value out of the slider's range. The edit then shows the true value while
// the slider stays at its end: -86 degrees is shown as such with the slider at -85.
TEST_P(SpinStep, StepsTheShownValueWithoutLimits) {
    const SpinCase& c = GetParam();
    ASSERT_TRUE(user.ClickSpin(c.spinId, c.delta));
    EXPECT_EQ(Text(c.editId), c.text);
    EXPECT_EQ(Position(c.sliderId), c.position);
    ExpectFollowersShowValues();
}

// The step of an arrow is not always the step of the slider. The inner diameter rises by 0.01 per
// click, but its slider counts thousandths, so 0.02 is position 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpinStep,
    ::testing::Values(SpinCase{"LengthRaised", ids::kColumnLengthSpin, -1, ids::kColumnLengthEdit,
                               "0.2", ids::kColumnLengthSlider, 2},
                      SpinCase{"FilmLoweredBelowZero", ids::kFilmThicknessSpin, 1,
                               ids::kFilmThicknessEdit, "-0.01", ids::kFilmThicknessSlider, 0},
                      SpinCase{"InnerDiameterRaisedByHundredths", ids::kInnerDiameterSpin, -1,
                               ids::kInnerDiameterEdit, "0.02", ids::kInnerDiameterSlider, 20},
                      SpinCase{"TemperatureLoweredBelowSliderRange", ids::kColumnTemperatureSpin, 1,
                               ids::kColumnTemperatureEdit, "-86", ids::kColumnTemperatureSlider,
                               -85},
                      // 1.2 / 0.1 is 11.999..., and positions truncate.
                      SpinCase{"InletPressureRaisedTwoSteps", ids::kInletPressureSpin, -2,
                               ids::kInletPressureEdit, "1.2", ids::kInletPressureSlider, 11}),
    [](const auto& info) { return std::string(info.param.name); });

// The value is not raised to zero for the calculation, although the slider can only show 0.
TEST_F(InputCoupling, LoweredFilmIsComputedWithTheNegativeValueShown) {
    user.ClickSpin(ids::kFilmThicknessSpin, 1);
    EXPECT_EQ(state.filmThicknessUm, -0.01);
}

TEST_F(InputCoupling, DraggingTheLengthSliderRecomputesAtEveryPositionAtFullPrecision) {
    // The inlet pressure is an input, so changing the length must leave its slider where it is.
    const int inletPosition = Position(ids::kInletPressureSlider);
    // Starts at 2 because the default length of 0.1 m already stands at position 1.
    for (int position = 2; position <= 300; ++position) {
        user.DragSlider(ids::kColumnLengthSlider, position);
        // Exact, because the value is the position times the step. A value read back from the text
        // would differ in the last bits at some positions, such as 7.
        ASSERT_EQ(state.columnLengthM, position * ColumnState::coarseStep);
        ASSERT_EQ(state.holdupTimeMin,
                  ComputeHoldupTime(state.Conditions(), state.averageVelocityCmS));
        // The flag may be set only while a slider move is handled and must be down again
        // afterwards.
        ASSERT_FALSE(state.sliderDriven);
        ExpectFollowersShowValues();
        ASSERT_EQ(Position(ids::kInletPressureSlider), inletPosition);
    }
    EXPECT_EQ(Text(ids::kColumnLengthEdit), "30.0");
    EXPECT_EQ(Position(ids::kColumnLengthSlider), 300);
}

TEST_F(InputCoupling, SliderMoveComputesWithHeldValuesNotTheTexts) {
    user.DragSlider(ids::kColumnLengthSlider, 7);
    EXPECT_NE(state.columnLengthM, 0.7);  // 7 * 0.1 is 0.7000000000000001

    // A text the user never confirmed is not read by a slider move, and is rendered over.
    controls.SetEditText(ids::kInnerDiameterEdit, "0.5");
    // Moves the length slider again, so the inner diameter is a field the move has no reason to
    // read.
    user.DragSlider(ids::kColumnLengthSlider, 8);
    EXPECT_EQ(state.innerDiameterMm, 0.01);
    EXPECT_EQ(Text(ids::kInnerDiameterEdit), "0.01");
}

// The text grows from "0.1" to "12.3" when it is rewritten, yet the selection stays at the same
// character positions.
TEST_F(InputCoupling, ADragKeepsTheCaretOfTheSlidersEdit) {
    user.Select(ids::kColumnLengthEdit, {1, 2});
    user.DragSlider(ids::kColumnLengthSlider, 123);
    EXPECT_EQ(Text(ids::kColumnLengthEdit), "12.3");
    EXPECT_EQ(Selection(ids::kColumnLengthEdit), (EditSelection{1, 2}));
}

TEST_F(InputCoupling, TypedFlowIsKeptAndTheInletPressureSolvedForIt) {
    EnterColumnOf30m();
    user.Replace(ids::kOutletFlowEdit, "200");

    // The entry stays exactly 200. It is not replaced by the flow calculated from the solved
    // pressure, which meets it only to about one part in a million.
    EXPECT_EQ(state.outletFlowMlMin, 200);
    EXPECT_EQ(Text(ids::kOutletFlowEdit), "200.000");
    // 200 in steps of 0.001 would be position 200000.
    EXPECT_EQ(Position(ids::kOutletFlowSlider), 100000);  // the end of its range
    const double flow = ComputeOutletFlow(Column30m(), state.inletPressureDyn);
    EXPECT_NEAR(flow, 200, 200 * 1e-6);
    // The 30 m column gives about 1 ml/min at 100 kPa, so a flow of 200 needs a higher pressure.
    EXPECT_GT(state.inletPressureInUnit, 100);
    EXPECT_EQ(Text(ids::kInletPressureEdit), Fixed(state.inletPressureInUnit, 1));
    EXPECT_EQ(Position(ids::kInletPressureSlider),
              ShownPosition(ids::kInletPressureSlider, state.inletPressureInUnit,
                            ColumnState::coarseStep));
    EXPECT_EQ(Position(ids::kAverageVelocitySlider),
              ShownPosition(ids::kAverageVelocitySlider, state.averageVelocityCmS,
                            ColumnState::coarseStep));
    // 10000 is the factor of kPa, the unit in use. The absolute pressure is the solved one and the
    // shown pressure is derived from it exactly.
    EXPECT_EQ(state.inletPressureInUnit, state.inletPressureDyn / 10000);
}

TEST_F(InputCoupling, TypedVelocityIsKeptAndTheInletPressureSolvedForIt) {
    EnterColumnOf30m();
    user.Replace(ids::kAverageVelocityEdit, "40");

    EXPECT_EQ(state.averageVelocityCmS, 40);
    EXPECT_EQ(Text(ids::kAverageVelocityEdit), "40.0");
    // 40 in steps of 0.1.
    EXPECT_EQ(Position(ids::kAverageVelocitySlider), 400);
    const double velocity = ComputeAverageVelocity(Column30m(), state.inletPressureDyn);
    EXPECT_NEAR(velocity, 40, 40 * 1e-6);
    EXPECT_EQ(Text(ids::kHoldupTimeEdit), "1.250");  // 3000 cm at 40 cm/s
    EXPECT_EQ(Position(ids::kInletPressureSlider),
              ShownPosition(ids::kInletPressureSlider, state.inletPressureInUnit,
                            ColumnState::coarseStep));
    // The flow is now a result of the solved pressure, so its text and slider follow the
    // calculated value, while the velocity stays as typed.
    EXPECT_EQ(Position(ids::kOutletFlowSlider),
              ShownPosition(ids::kOutletFlowSlider, state.outletFlowMlMin, ColumnState::fineStep));
    EXPECT_EQ(Text(ids::kOutletFlowEdit), Fixed(state.outletFlowMlMin, 3));
    EXPECT_EQ(state.inletPressureInUnit, state.inletPressureDyn / 10000);
}

// The flow behind its text 1.001 is 1.0010...: the split flow is 50.052 at once and stays so.
TEST_F(InputCoupling, SplitRatioUsesTheFlowAsComputed) {
    EnterColumnOf30m();
    EXPECT_EQ(Text(ids::kOutletFlowEdit), "1.001");
    EXPECT_EQ(Text(ids::kSplitFlowEdit), "50.052");
    EXPECT_EQ(state.splitFlowMlMin, 50 * state.outletFlowMlMin);

    // The click makes the program read the fields and calculate again. If the flow were taken from
    // its text, the split flow would drop to 50 * 1.001 = 50.050.
    user.ClickRadio(ids::kOneAtmosphereRadio);
    EXPECT_EQ(Text(ids::kSplitFlowEdit), "50.052");
    EXPECT_EQ(Text(ids::kSplitRatioEdit), "50.0");

    // Entering the same temperature starts another calculation, which must not let the split flow
    // drift either.
    user.Replace(ids::kColumnTemperatureEdit, "100");
    EXPECT_EQ(Text(ids::kSplitFlowEdit), "50.052");
}

TEST_F(InputCoupling, TypedSplitFlowStaysTheInputThroughColumnChanges) {
    EnterColumnOf30m();
    // Typing the split flow makes it the held value. The ratio becomes 25 / 1.0010 = 24.97, shown
    // as "25.0".
    user.Replace(ids::kSplitFlowEdit, "25");
    EXPECT_EQ(Text(ids::kSplitRatioEdit), "25.0");
    EXPECT_FALSE(state.splitRatioHeld);

    user.Replace(ids::kColumnLengthEdit, "20");
    EXPECT_EQ(Text(ids::kSplitFlowEdit), "25.000");
    EXPECT_EQ(Text(ids::kSplitRatioEdit), Fixed(25 / state.outletFlowMlMin, 1));
    // Shows that the shorter column really changed the ratio, so the check above is not met by a
    // text left from before.
    EXPECT_NE(Text(ids::kSplitRatioEdit), "25.0");

    // Typing the ratio makes it the held value again, so the next change of length moves the split
    // flow instead.
    user.Replace(ids::kSplitRatioEdit, "10");
    EXPECT_TRUE(state.splitRatioHeld);
    user.Replace(ids::kColumnLengthEdit, "30");
    EXPECT_EQ(Text(ids::kSplitRatioEdit), "10.0");
    EXPECT_EQ(Text(ids::kSplitFlowEdit), Fixed(10 * state.outletFlowMlMin, 3));
}

TEST_F(InputCoupling, SplitEditsMoveNoSliderAndKeepTheirCaret) {
    EnterColumnOf30m();
    const int flowPosition = Position(ids::kOutletFlowSlider);
    user.Replace(ids::kSplitRatioEdit, "7");
    EXPECT_EQ(Text(ids::kSplitRatioEdit), "7.0");
    // The caret stays behind the typed 7, although the text was extended to "7.0".
    EXPECT_EQ(Selection(ids::kSplitRatioEdit), (EditSelection{1, 1}));
    EXPECT_EQ(Position(ids::kOutletFlowSlider), flowPosition);
}

// The window's toolkit switches to the user's locale at start; the texts keep the point.
TEST_F(InputCoupling, TextsKeepThePointUnderACommaLocale) {
    // Copied into a string because a later setlocale call may overwrite the text that the returned
    // pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A failed call leaves the current locale in place, so the test can stop here without
    // restoring anything.
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) {
        GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    }
    user.Replace(ids::kInnerDiameterEdit, "0.25");
    user.Replace(ids::kColumnLengthEdit, "12.5");
    // The results are copied while the comma locale is active and compared after the old one is
    // back, so the comparisons and later tests do not run under it.
    const double diameter = state.innerDiameterMm;
    const std::string diameterText = Text(ids::kInnerDiameterEdit);
    const std::string lengthText = Text(ids::kColumnLengthEdit);
    const std::string outletText = Text(ids::kOutletPressureEdit);
    std::setlocale(LC_ALL, previous.c_str());

    EXPECT_EQ(diameter, 0.25);
    EXPECT_EQ(diameterText, "0.25");
    EXPECT_EQ(lengthText, "12.5");
    EXPECT_EQ(outletText, "101.3");
}

// The parameter is the id of the control that sends the scroll notification.
class ScrollFromOtherControl : public InputCoupling, public ::testing::WithParamInterface<int> {};

TEST_P(ScrollFromOtherControl, OnlyRendersTheTextsAgain) {
    EnterColumnOf30m();
    const ColumnState before = state;
    // Written without a notification, so the calculator does not know of it. Its return to "30.0"
    // shows that the texts were rendered, and the unchanged length shows that this one was not
    // read, which would have given 0.
    controls.SetEditText(ids::kColumnLengthEdit, "unconfirmed");

    DispatchNotification(controller, Notification::HorizontalScroll, GetParam(), GetParam());

    EXPECT_EQ(state.columnLengthM, before.columnLengthM);
    EXPECT_EQ(state.inletPressureInUnit, before.inletPressureInUnit);
    EXPECT_EQ(state.outletFlowMlMin, before.outletFlowMlMin);
    EXPECT_EQ(state.averageVelocityCmS, before.averageVelocityCmS);
    EXPECT_EQ(state.holdupTimeMin, before.holdupTimeMin);
    EXPECT_EQ(state.splitFlowMlMin, before.splitFlowMlMin);
    EXPECT_EQ(Text(ids::kColumnLengthEdit), "30.0");
}

// None of these senders is a slider: 0 stands for no control, and the others are two spins and an
// edit.
INSTANTIATE_TEST_SUITE_P(Senders, ScrollFromOtherControl,
                         ::testing::Values(0, ids::kColumnLengthSpin, ids::kOutletPressureSpin,
                                           ids::kColumnLengthEdit),
                         [](const auto& info) {
                             return info.param == 0 ? std::string("NoSender")
                                                    : "Control" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace ostrel
