/*
 * Drives the calculator with long random sequences of user actions and checks conditions that must
 * hold whatever was typed, dragged or clicked. Act performs one action and reports whether it
 * ended in a pressure conversion; ExpectInvariants uses that answer to decide whether the two
 * forms of the pressures can be compared. The second test uses the same actions without unit and
 * mode changes, and watches the outlet text. The random numbers come from a fixed seed in the
 * fixture, so each test starts its sequence from the same point.
 */
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <string>

#include "StartedCalculator.h"
#include "calculator/MessageMap.h"

namespace ostrel {
namespace {

constexpr std::array<int, 11> kUserEdits{
    ids::kColumnLengthEdit,      ids::kInnerDiameterEdit,    ids::kFilmThicknessEdit,
    ids::kColumnTemperatureEdit, ids::kInletPressureEdit,    ids::kOutletFlowEdit,
    ids::kAverageVelocityEdit,   ids::kOutletPressureEdit,   ids::kSplitFlowEdit,
    ids::kSplitRatioEdit,        ids::kInletTemperatureEdit,
};
constexpr std::array<int, 8> kSliders{
    ids::kColumnLengthSlider,      ids::kInnerDiameterSlider,  ids::kFilmThicknessSlider,
    ids::kColumnTemperatureSlider, ids::kInletPressureSlider,  ids::kOutletFlowSlider,
    ids::kAverageVelocitySlider,   ids::kOutletPressureSlider,
};
constexpr std::array<int, 8> kSpins{
    ids::kColumnLengthSpin,      ids::kInnerDiameterSpin,  ids::kFilmThicknessSpin,
    ids::kColumnTemperatureSpin, ids::kInletPressureSpin,  ids::kOutletFlowSpin,
    ids::kAverageVelocitySpin,   ids::kOutletPressureSpin,
};
constexpr std::array<int, 4> kUnitRadios{ids::kKpaRadio, ids::kPsiRadio, ids::kBarRadio,
                                         ids::kKgfPerCm2Radio};
constexpr std::array<int, 3> kOutletRadios{ids::kOneAtmosphereRadio, ids::kVacuumRadio,
                                           ids::kOtherOutletRadio};

// Pieces of what a user may type, from plain digits to text no number starts with.
constexpr std::array<const char*, 24> kTypedPieces{
    "0",      "1",     "2", "5",   "9", ".", ",",   "-",     "+",      "e",
    "E",      " ",     "x", "abc", "µ", "°", "кПа", "1e308", "-1e308", "99999999999999999999",
    "1e-320", "0x1p3", "😀", "\t",
};

// Count must stay last, since its value is the number of actions to draw from; a new action also
// needs a case in Act.
enum class Action { Type, Clear, Spin, Slide, OtherScroll, Unit, Outlet, Gas, Count };

class RandomUser : public StartedCalculator {
protected:
    // The distribution includes both ends, so the result lies in 0 to count - 1 and count must be
    // at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    template <typename Array>
    int PickFrom(const Array& ids) {
        return ids[static_cast<std::size_t>(Pick(static_cast<int>(ids.size())))];
    }

    // Split fields read the texts back without converting the pressures.
    static bool Converts(int editId) {
        return editId != ids::kSplitFlowEdit && editId != ids::kSplitRatioEdit;
    }

    bool TypeSomething() {
        const int editId = PickFrom(kUserEdits);
        // With two added, Pick yields positions from 0 to one past the end of the text, so an
        // empty edit can get 0 or 1. The two ends are drawn independently and may come out
        // reversed.
        const int length = static_cast<int>(controls.EditText(editId).size()) + 2;
        // The braces fix the order of the two draws from left to right, which keeps the sequence
        // repeatable.
        user.Select(editId, {Pick(length), Pick(length)});
        std::string text;
        for (int pieces = 1 + Pick(3); pieces > 0; --pieces) {
            text += kTypedPieces[static_cast<std::size_t>(Pick(kTypedPieces.size()))];
        }
        const bool typed = Pick(2) == 0 ? user.Paste(editId, text) : user.Type(editId, text);
        // An edit can refuse the input, as the outlet pressure does in a fixed mode; then no
        // handler ran and nothing was converted.
        return typed && Converts(editId);
    }

    // Returns whether the action ended by converting the pressures from dyn/cm^2: a
    // recalculation, a solve, a unit switch or the inlet flow.
    bool Act(Action action) {
        switch (action) {
            case Action::Type:
                return TypeSomething();
            case Action::Clear: {
                const int editId = PickFrom(kUserEdits);
                return user.Replace(editId, "") && Converts(editId);
            }
            case Action::Spin:
                // Deltas run from -2 to 2, including 0.
                return user.ClickSpin(PickFrom(kSpins), Pick(5) - 2);
            case Action::Slide:
                // Positions from -120000 to 119999 overshoot even the widest range, which ends at
                // 100000, on both sides.
                return user.DragSlider(PickFrom(kSliders), Pick(240000) - 120000);
            case Action::OtherScroll:
                DispatchNotification(controller, Notification::HorizontalScroll, 0, 0);
                return false;
            case Action::Unit:
                user.ClickRadio(PickFrom(kUnitRadios));
                return true;
            case Action::Outlet:
                user.ClickRadio(PickFrom(kOutletRadios));
                return true;
            case Action::Gas:
                // Indices run from -1, which is below the first entry of the list, to 4.
                user.ChooseGas(Pick(6) - 1);
                return true;
            case Action::Count:
                break;
        }
        return false;
    }

    // The ranges of start-up, the two pressure sliders' following the unit in force (1 kPa
    // and 1035 kPa in tenths of the unit, truncated).
    SliderRange ExpectedRange(int sliderId) const {
        const std::map<PressureUnit, std::pair<int, int>> pressureRanges = {
            {PressureUnit::Kpa, {10, 10350}},
            {PressureUnit::Psi, {1, 1501}},
            {PressureUnit::Bar, {0, 103}},
            {PressureUnit::KgfPerCm2, {0, 105}},
        };
        const auto [lowestInlet, highest] = pressureRanges.at(state.pressureUnit);
        switch (sliderId) {
            case ids::kInletPressureSlider:
                return {lowestInlet, highest};
            case ids::kOutletPressureSlider:
                return {0, highest};
            default:
                // at throws for a slider that is not in the map, so a slider added to kSliders
                // needs a start range or a case above.
                return startRanges.at(sliderId);
        }
    }

    void ExpectInvariants(bool computed, int step) {
        ASSERT_FALSE(state.sliderDriven) << step;
        for (const int sliderId : kSliders) {
            ASSERT_EQ(controls.GetSliderRange(sliderId), ExpectedRange(sliderId))
                << "slider " << sliderId << " step " << step;
        }
        // Without a conversion the value in the unit may be fresh from a text and not yet match
        // the one in dyn/cm^2, so the comparison is limited to actions that converted. It is
        // exact, because the same division must have produced the held value: 1013250 / 10000
        // gives 101.325 in kPa.
        if (computed) {
            const double factor = PressureUnitFactor(state.pressureUnit);
            ExpectSameOrBothNaN(state.inletPressureInUnit, state.inletPressureDyn / factor, step);
            ExpectSameOrBothNaN(state.outletPressureInUnit, state.outletPressureDyn / factor, step);
        }
    }

    static void ExpectSameOrBothNaN(double held, double converted, int step) {
        // NaN is unequal even to itself, so ASSERT_EQ would reject two matching NaNs; here they
        // pass only as a pair. Equal infinities need no special case.
        if (std::isnan(held) || std::isnan(converted)) {
            ASSERT_TRUE(std::isnan(held) && std::isnan(converted)) << step;
        } else {
            ASSERT_EQ(held, converted) << step;
        }
    }

    // Fixed so that a failing step number can be reached again by rerunning the test with the same
    // build.
    std::mt19937 random{20261215};
    const std::map<int, SliderRange> startRanges = {
        {ids::kColumnLengthSlider, {1, 1500}},  {ids::kInnerDiameterSlider, {0, 750}},
        {ids::kFilmThicknessSlider, {0, 500}},  {ids::kColumnTemperatureSlider, {-85, 450}},
        {ids::kOutletFlowSlider, {10, 100000}}, {ids::kAverageVelocitySlider, {1, 2000}},
    };
};

TEST_F(RandomUser, ActionsKeepTheStateInvariants) {
    constexpr int kActions = 20000;
    for (int step = 0; step < kActions; ++step) {
        const auto action = static_cast<Action>(Pick(static_cast<int>(Action::Count)));
        const bool computed = Act(action);
        ExpectInvariants(computed, step);
        // A failed ASSERT in a helper returns from that helper alone, so the loop has to ask and
        // stop by itself; otherwise one broken state would be reported for thousands of steps.
        if (HasFatalFailure()) {
            return;
        }
    }
}

// In the fixed outlet modes no control changes the shown outlet pressure.
TEST_F(RandomUser, FixedOutletPressureStaysAsShown) {
    constexpr int kActions = 3000;
    const std::string shown = Text(ids::kOutletPressureEdit);
    for (int step = 0; step < kActions; ++step) {
        // Gas is the last real action, so this draws from all eight.
        const Action action = static_cast<Action>(Pick(static_cast<int>(Action::Gas) + 1));
        // Both change the outlet text legitimately: a unit click turns "101.3" into "14.7", and a
        // mode click may release the pressure. Skipped draws still count as steps, so about a
        // quarter of the 3000 do nothing.
        if (action == Action::Unit || action == Action::Outlet) {
            continue;
        }
        Act(action);
        ASSERT_EQ(Text(ids::kOutletPressureEdit), shown) << step;
    }
}

}  // namespace
}  // namespace ostrel
