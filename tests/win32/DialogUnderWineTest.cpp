// The real Win32 dialog against the calculator on in-memory controls: the same user actions must
// leave every text, slider position, range and band, enabled state, label and check the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RealDialog.h"
#include "ids/ResourceIds.h"
#include "tests/support/SimulatedUser.h"

namespace ostrel::win32 {
namespace {

using namespace ostrel::ids;

// ExpectSameDisplay walks this list and the four below it. An edit, slider, spin, radio or label
// missing from its list is not compared, so a new control has to be added here to be covered.
constexpr int kEdits[] = {kColumnLengthEdit,      kInnerDiameterEdit,  kFilmThicknessEdit,
                          kColumnTemperatureEdit, kInletPressureEdit,  kOutletFlowEdit,
                          kAverageVelocityEdit,   kOutletPressureEdit, kSplitFlowEdit,
                          kSplitRatioEdit,        kHoldupTimeEdit,     kInletTemperatureEdit,
                          kInletFlowEdit};
constexpr int kSliders[] = {kColumnLengthSlider,      kInnerDiameterSlider, kFilmThicknessSlider,
                            kColumnTemperatureSlider, kInletPressureSlider, kOutletFlowSlider,
                            kAverageVelocitySlider,   kOutletPressureSlider};
constexpr int kSpins[] = {kColumnLengthSpin,      kInnerDiameterSpin, kFilmThicknessSpin,
                          kColumnTemperatureSpin, kInletPressureSpin, kOutletFlowSpin,
                          kAverageVelocitySpin,   kOutletPressureSpin};
constexpr int kRadios[] = {kKpaRadio,           kPsiRadio,    kBarRadio,        kKgfPerCm2Radio,
                           kOneAtmosphereRadio, kVacuumRadio, kOtherOutletRadio};
constexpr int kLabels[] = {kInletPressureLabel, kOutletPressureLabel, kOptimumVelocityText};

// GasUpThen...: the list opened, Up pressed in it (Windows shows that gas at once), and the list
// closed without a choice.
enum class Act {
    Type,
    SliderRight,
    SliderLeft,
    SpinRaise,
    SpinLower,
    Radio,
    Gas,
    GasUpThenEscape,
    GasUpThenClickAway
};

// The meaning of id depends on act: a control id for most actions, the index in the gas list for
// Gas, and unused for the two GasUpThen actions, which pass 0. Only Type reads text.
struct Action {
    Act act;
    int id;
    std::string text = {};
};

// Each script runs on a fresh fixture, since gtest builds one per test. Within a script the
// actions add up, so moving or removing one changes the state that the later ones start from.
struct Script {
    const char* name;
    std::vector<Action> actions;
};

class DialogUnderWineTest : public ::testing::TestWithParam<Script> {
protected:
    // A failed ASSERT here keeps the test body from running, so nothing is compared against a
    // dialog that was not created. The in-memory side is then brought up by hand, slider ranges
    // first and StartUp after them.
    void SetUp() override {
        ASSERT_TRUE(real.Dialog().Create());
        controller.SetStartSliderRanges();
        controller.StartUp();
    }

    // Carries out one action on both sides. The results of the user's calls are ignored on
    // purpose: an action refused by a disabled control changes nothing in memory, and the
    // comparison that follows shows whether the real dialog refused it too.
    void Perform(const Action& action) {
        switch (action.act) {
            case Act::Type:
                // Selects from 0 to the end of the text, so that the first typed character
                // replaces the old number as TypeOver does. With "30" in the edit the selection is
                // 0 to 2; without it "25" would be inserted into the old text.
                user.Select(action.id, {0, static_cast<int>(memory.EditText(action.id).size())});
                user.Type(action.id, action.text);
                real.TypeOver(action.id, action.text);
                break;
            case Act::SliderRight:
            case Act::SliderLeft: {
                const int step = action.act == Act::SliderRight ? 1 : -1;
                // The simulated user has no slider keys, so an arrow key becomes a drag by one
                // position. At an end of the range the slider pins the thumb, just as a key press
                // there leaves it in place.
                user.DragSlider(action.id, memory.GetSliderPosition(action.id) + step);
                real.PressKey(action.id, step > 0 ? VK_RIGHT : VK_LEFT);
                break;
            }
            case Act::SpinRaise:
            case Act::SpinLower: {
                const bool raise = action.act == Act::SpinRaise;
                user.ClickSpin(action.id, raise ? -1 : 1);
                real.ClickSpinArrow(action.id, raise);
                break;
            }
            case Act::Radio:
                user.ClickRadio(action.id);
                real.ClickButton(action.id);
                break;
            case Act::Gas:
                user.ChooseGas(action.id);
                real.ChooseGas(action.id);
                break;
            case Act::GasUpThenEscape:
            case Act::GasUpThenClickAway:
                // The in-memory combo has no open list to imitate, so here the real dialog acts
                // first and the memory side follows its outcome.
                real.OpenGasListAndPressUp();
                if (action.act == Act::GasUpThenEscape) {
                    real.PressEscapeInGasList();
                } else {
                    real.ClickAwayFromGasList();
                }
                FollowClosedGasList();
                break;
        }
        real.Pump();
    }

    // A list closed without a choice puts its old gas back or keeps the highlighted one (Wine
    // keeps it on Escape): either way the figures must be those of the gas it shows.
    void FollowClosedGasList() {
        const int shown = real.GasSelection();
        // Chosen only when the two differ, so that a restored gas causes no extra notification in
        // memory. With gas 1 selected, Up highlights 0: if the closed list keeps 0, memory chooses
        // 0; if it returns to 1, memory is left alone.
        if (shown != memory.GetComboSelection(kCarrierGasCombo)) user.ChooseGas(shown);
    }

    // Uses EXPECT throughout, so one wrong control does not hide the others. The trace adds the
    // moment to each failure and the ids name the control.
    void ExpectSameDisplay(const std::string& when) {
        SCOPED_TRACE(when);
        for (const int id : kEdits) {
            EXPECT_EQ(real.Text(id), memory.EditText(id)) << "edit " << id;
            EXPECT_EQ(real.Enabled(id), memory.IsEnabled(id)) << "edit " << id;
        }
        for (const int id : kSliders) {
            EXPECT_EQ(real.SliderPosition(id), memory.GetSliderPosition(id)) << "slider " << id;
            const SliderRange range = memory.GetSliderRange(id);
            EXPECT_EQ(real.SliderMinimum(id), range.minimum) << "slider " << id;
            EXPECT_EQ(real.SliderMaximum(id), range.maximum) << "slider " << id;
            EXPECT_EQ(real.Enabled(id), memory.IsEnabled(id)) << "slider " << id;
        }
        // Only this slider has its band compared. The band comes back as a SliderRange, whose
        // minimum and maximum are its start and end.
        const SliderRange band = memory.GetSliderBand(kAverageVelocitySlider);
        EXPECT_EQ(real.BandStart(kAverageVelocitySlider), band.minimum);
        EXPECT_EQ(real.BandEnd(kAverageVelocitySlider), band.maximum);
        // An up-down is drawn enabled exactly while its arrows take clicks.
        for (const int id : kSpins) {
            EXPECT_EQ(real.Enabled(id), memory.IsSpinActive(id)) << "spin " << id;
        }
        for (const int id : kRadios) {
            EXPECT_EQ(real.Checked(id), memory.IsChecked(id)) << "radio " << id;
        }
        for (const int id : kLabels) {
            EXPECT_EQ(real.Text(id), memory.ControlText(id)) << "label " << id;
        }
        EXPECT_EQ(real.GasSelection(), memory.GetComboSelection(kCarrierGasCombo));
    }

    // 1049 is the Windows language id of Russian. The order of these members matters: real is
    // built from languages, controller from state and memory, and user from memory and controller,
    // so each must come after what it refers to. They are destroyed in reverse.
    FixedLanguage languages{1049};
    RealDialog real{languages};
    InMemoryControls memory;
    ColumnState state;
    CalculatorController controller{state, memory};
    SimulatedUser user{memory, controller};
};

TEST_P(DialogUnderWineTest, ShowsWhatTheCalculatorShows) {
    // Compared before any action, so that a difference already present at start-up is not blamed
    // on the first one.
    ExpectSameDisplay("first display");
    const Script& script = GetParam();
    for (std::size_t i = 0; i < script.actions.size(); ++i) {
        Perform(script.actions[i]);
        // Counts from 1, so "after action 3" is the third entry of the script. A mismatch does not
        // stop the loop, and later failures may only follow from it: read the first one first.
        ExpectSameDisplay("after action " + std::to_string(i + 1));
    }
}

// Hydrogen at 30 m x 0.25 mm x 0.25 um, 40 degrees C, 100 kPa, then edits of every kind.
const Script kScripts[] = {
    {"TypedColumn",
     {{Act::Type, kColumnLengthEdit, "30"},
      {Act::Type, kInnerDiameterEdit, "0.25"},
      {Act::Type, kFilmThicknessEdit, "0.25"},
      {Act::Type, kColumnTemperatureEdit, "40"},
      {Act::Type, kInletPressureEdit, "100"},
      {Act::Type, kSplitRatioEdit, "50"},
      {Act::Type, kInletTemperatureEdit, "250"}}},
    {"FlowAndVelocitySolveThePressure",
     {{Act::Type, kColumnLengthEdit, "30"},
      {Act::Type, kInnerDiameterEdit, "0.32"},
      {Act::Type, kOutletFlowEdit, "1.5"},
      {Act::Type, kAverageVelocityEdit, "35"},
      {Act::Type, kSplitFlowEdit, "20"}}},
    {"SliderKeys",
     {{Act::SliderRight, kColumnLengthSlider},
      {Act::SliderRight, kInnerDiameterSlider},
      {Act::SliderRight, kInletPressureSlider},
      {Act::SliderLeft, kInletPressureSlider},
      {Act::SliderRight, kAverageVelocitySlider},
      {Act::SliderRight, kOutletFlowSlider}}},
    {"SpinArrows",
     {{Act::SpinRaise, kColumnLengthSpin},
      {Act::SpinRaise, kColumnLengthSpin},
      {Act::SpinLower, kFilmThicknessSpin},
      {Act::SpinRaise, kColumnTemperatureSpin},
      {Act::SpinRaise, kInletPressureSpin},
      {Act::SpinLower, kAverageVelocitySpin}}},
    {"UnitsAndOutlet",
     {{Act::Type, kInletPressureEdit, "150"},
      {Act::Radio, kPsiRadio},
      {Act::Radio, kBarRadio},
      {Act::Radio, kKgfPerCm2Radio},
      {Act::Radio, kOtherOutletRadio},
      {Act::Type, kOutletPressureEdit, "2"},
      {Act::Radio, kVacuumRadio},
      {Act::Radio, kKpaRadio},
      {Act::Radio, kOneAtmosphereRadio}}},
    {"Gases", {{Act::Type, kColumnLengthEdit, "25"}, {Act::Gas, 1}, {Act::Gas, 2}, {Act::Gas, 3}}},
    {"GasListClosedWithoutAChoice",
     {{Act::Gas, 1},
      {Act::GasUpThenClickAway, 0},
      {Act::GasUpThenEscape, 0},
      {Act::Gas, 3},
      {Act::GasUpThenClickAway, 0},
      {Act::GasUpThenEscape, 0}}},
};

// Names each test after its script instead of a number. gtest accepts only letters, digits and
// underscores here and wants each name once, so a new script needs a unique name without spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(Scripts, DialogUnderWineTest, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::win32
