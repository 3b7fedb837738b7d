// The translation page of the oven program window.
#include <cmath>
#include <regex>

#include "OpenMethodWindow.h"
#include "method_model/MethodTexts.h"

namespace ostrel::testing {
namespace {

using namespace method_ids;

// Both constants are positions in a combo box's list, passed to Choose, so they depend on the
// order of the entries.
constexpr int kHydrogen = 1;
constexpr int kSpeedGainCriterion = 1;

class TranslationModelTest : public OpenMethodWindow {
protected:
    void ShowPage(bool shown) {
        // Visibility is set before the model is told. Hiding the page makes no call to the model
        // here, so whatever it showed last stays in the controls.
        controls.SetVisible(kTranslationPage, shown);
        if (shown) model->OnTranslationShown();
    }
    std::string Result() const { return controls.ControlText(kTranslationResultText); }
    std::string Warning() const { return controls.ControlText(kTranslationWarningText); }
    std::vector<std::vector<std::string>> Program() const {
        return controls.TableRows(kTranslatedProgramTable);
    }

    // The window open on its translation page: the method to a 20 m hydrogen column at a speed
    // gain of 2.
    void TranslateToAShorterHydrogenColumnTwiceAsFast() {
        Open();
        ShowPage(true);
        Choose(kNewColumnEditor.gasCombo, kHydrogen);
        Type(kNewColumnEditor.lengthBox, 20);
        Choose(kCriterionCombo, kSpeedGainCriterion);
        Type(kCriterionValueBox, 2);
    }
};

// What the program page holds: every box, choice and ramp cell as typed.
struct ProgramPage {
    // Numbers are compared as values but ramp cells as text, so a cell reformatted from " 7.25" to
    // "7.25" counts as a change.
    std::vector<double> numbers;
    std::vector<int> choices;
    bool outletTyped = false;
    std::vector<std::vector<std::string>> ramps;

    bool operator==(const ProgramPage&) const = default;
};

ProgramPage ReadProgramPage(const InMemoryMethodControls& controls) {
    ProgramPage page;
    for (const int box : {kProgramColumn.lengthBox, kProgramColumn.diameterBox,
                          kProgramColumn.filmBox, kProgramColumn.outletPressureBox,
                          kInletPressureBox, kInitialTemperatureBox, kInitialHoldBox}) {
        page.numbers.push_back(controls.NumberValue(box));
    }
    for (const int combo : {kProgramColumn.gasCombo, kProgramColumn.outletCombo}) {
        page.choices.push_back(controls.GetComboSelection(combo));
    }
    // The outlet box's enabled state tells whether the pressure in it is the user's own, which its
    // number alone would not show.
    page.outletTyped = controls.IsEnabled(kProgramColumn.outletPressureBox);
    page.ramps = controls.TableRows(kRampTable);
    return page;
}

// The number after label in a result text.
double NumberAfter(const std::string& text, const std::string& label) {
    std::smatch match;
    // A missing label gives NaN, and every near comparison with NaN fails, so a changed result
    // text cannot pass unnoticed. The label is used as a pattern, and the number is read without a
    // sign.
    if (!std::regex_search(text, match, std::regex(label + " ([0-9.]+)"))) return NAN;
    return std::stod(match[1]);
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

TEST_F(TranslationModelTest, IsWorkedOutWhenItsPageIsShown) {
    Open();
    EXPECT_EQ(Result(), "");
    ShowPage(true);
    // The new column starts out equal to the program's, so nothing is scaled: G is 1 and both run
    // times are 28 min, from 2 + 15 + 1 + 5 + 5 for the holds and ramps. The other figures must
    // equal the first row of the program's own table.
    EXPECT_EQ(Result(), "G = 1.0000; inlet pressure 100.0 kPa; flow " + Rows()[0][2] +
                            " mL/min; velocity " + Rows()[0][3] + " cm/s; holdup time " +
                            Rows()[0][4] +
                            " min\nRun time: 28.00 min → 28.00 min\nPhase ratio β: 250.0 → 250.0");
    EXPECT_EQ(Program(),
              (std::vector<std::vector<std::string>>{{"Initial", "", "50.0", "2.00"},
                                                     {"Ramp 1", "10.00", "200.0", "1.00"},
                                                     {"Ramp 2", "20.00", "300.0", "5.00"}}));
    EXPECT_EQ(controls.ColumnTitles(kTranslatedProgramTable),
              (std::vector<std::string>{"Segment", "Rate\n°C/min", "Final temperature\n°C",
                                        "Hold\nmin"}));
}

TEST_F(TranslationModelTest, TranslatesToHydrogenByLockOrBySpeedGain) {
    Open();
    ShowPage(true);
    Choose(kNewColumnEditor.gasCombo, kHydrogen);
    // Under the criterion chosen at the start, a change of gas leaves G at 1 and so the ramp rates
    // too. The value box has no use there and stays disabled.
    EXPECT_TRUE(StartsWith(Result(), "G = 1.0000;")) << Result();
    EXPECT_EQ(Program().at(1).at(1), "10.00");
    EXPECT_FALSE(controls.IsEnabled(kCriterionValueBox));

    Choose(kCriterionCombo, kSpeedGainCriterion);
    EXPECT_TRUE(controls.IsEnabled(kCriterionValueBox));
    Type(kCriterionValueBox, 2);
    EXPECT_TRUE(StartsWith(Result(), "G = 2.0000;")) << Result();
    // A gain of 2 doubles the rates, 10 to 20, and halves the holds, 1.00 to 0.50; the
    // temperatures stay.
    EXPECT_EQ(Program().at(1).at(1), "20.00");
    EXPECT_EQ(Program().at(1).at(3), "0.50");
    EXPECT_EQ(Warning(), "");

    // The phase ratio is the diameter over four film thicknesses, so changing the film alone makes
    // the two columns differ.
    Type(kNewColumnEditor.filmBox, 0.5);  // another phase ratio
    EXPECT_EQ(Warning(), "The phase ratios differ by more than 1 %: elution order may change");
}

// The program's fastest ramp, 20 C/min, times the gain against the oven's rate: 120 C/min unless
// set otherwise. The translated carrier's own warnings stand beside it (a gain of 6 asks more of
// the inlet than the instrument gives), so only the ramp's line is compared.
TEST_F(TranslationModelTest, WarnsWhenTheGainAsksTheOvenForMoreThanItCanRamp) {
    const std::string tooFast =
        "Speed gain G = %1 needs a ramp of %2 °C/min; the oven heats at "
        "most %3 °C/min";
    const struct {
        double gain;
        double maxRate;
        std::string expected;  // empty: no line of the ramp
    } cases[] = {
        {6, 120, ""},
        {6.5, 120, FillPlaceholders(tooFast, {"6.5000", "130.00", "120"})},
        {2, 35, FillPlaceholders(tooFast, {"2.0000", "40.00", "35"})},
        {1.5, 35, ""},
    };
    const auto rampLine = [this] {
        const std::string text = Warning();
        return StartsWith(text, "Speed gain") ? text.substr(0, text.find('\n')) : std::string();
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.gain);
        controls = InMemoryMethodControls();
        Open();
        WarningLimits limits;
        limits.maxOvenRateCPerMin = test.maxRate;
        model->SetWarningLimits(limits);
        ShowPage(true);
        Choose(kCriterionCombo, kSpeedGainCriterion);
        Type(kCriterionValueBox, test.gain);
        EXPECT_EQ(rampLine(), test.expected);
        EXPECT_EQ(Program().size(), 3u);  // the translation stands
    }
    // Then the phase ratios' warning, on a line of its own; at G = 1 the carrier's velocity is
    // the original's, within helium's range.
    Type(kCriterionValueBox, 1);
    Type(kNewColumnEditor.filmBox, 0.5);
    EXPECT_EQ(Warning(), "The phase ratios differ by more than 1 %: elution order may change");
    WarningLimits slowOven;
    slowOven.maxOvenRateCPerMin = 15;
    model->SetWarningLimits(slowOven);
    Type(kCriterionValueBox, 1);
    EXPECT_EQ(Warning(),
              FillPlaceholders(tooFast, {"1.0000", "20.00", "15"}) +
                  "\nThe phase ratios differ by more than 1 %: elution order may change");
}

// The page warns where ostrel-cli translate warns, with the same figure: helium at 50 kPa moved
// to hydrogen with retention times locked runs at 15.6 cm/s, below hydrogen's optimum range.
TEST_F(TranslationModelTest, WarnsOfTheTranslatedCarrierAsTheCommandLineDoes) {
    Open();
    Type(kInletPressureBox, 50);
    ShowPage(true);
    Choose(kNewColumnEditor.gasCombo, kHydrogen);
    ASSERT_TRUE(StartsWith(Result(), "G = 1.0000")) << Result();
    EXPECT_EQ(Warning(),
              "Constant pressure: average velocity as low as 15.6 cm/s is below the optimum range "
              "of Hydrogen, 21–62 cm/s");
    // Back on helium at 100 kPa the carrier is within its range: nothing to say.
    Choose(kNewColumnEditor.gasCombo, 0);
    Type(kInletPressureBox, 100);
    EXPECT_EQ(Warning(), "");
}

// A translated carrier past what laminar flow carries is warned on as on the program page.
TEST_F(TranslationModelTest, WarnsWhereTheLawDoesNotHoldForTheNewCarrier) {
    Open();
    Type(kInletPressureBox, 300000);
    ShowPage(true);
    Choose(kNewColumnEditor.gasCombo, kHydrogen);
    ASSERT_TRUE(StartsWith(Result(), "G = 1.0000")) << Result();
    EXPECT_NE(Warning().find("Constant pressure: the carrier would pass the speed of sound ("),
              std::string::npos)
        << Warning();
    EXPECT_NE(Warning().find("Constant pressure: Reynolds number as high as "), std::string::npos)
        << Warning();
    Type(kInletPressureBox, 100);
    EXPECT_EQ(Warning().find("laminar"), std::string::npos) << Warning();
}

TEST_F(TranslationModelTest, FollowsEditsMadeWhileItWasHidden) {
    Open();
    ShowPage(true);
    EXPECT_EQ(Program().at(0).at(3), "2.00");
    ShowPage(false);
    Type(kInitialHoldBox, 4);
    // An edit on the program page leaves the hidden translation as it was; showing the page brings
    // it up to date.
    EXPECT_EQ(Program().at(0).at(3), "2.00");
    ShowPage(true);
    EXPECT_EQ(Program().at(0).at(3), "4.00");
}

// A refusal of either column names it, and leaves no program of the inputs before.
TEST_F(TranslationModelTest, RefusalsNameTheirColumn) {
    Open();
    ShowPage(true);
    Type(kNewColumnEditor.lengthBox, 0);
    EXPECT_EQ(Result(), "New column: Column length: must be above zero");
    EXPECT_EQ(Warning(), "");
    EXPECT_TRUE(Program().empty());

    // A valid length has to bring the program back first, or the empty table after the next
    // refusal would prove nothing.
    Type(kNewColumnEditor.lengthBox, 30);
    ASSERT_EQ(Program().size(), 3u);
    Type(kProgramColumn.diameterBox, 0);
    // The program's own column is named by no prefix, unlike the new column above.
    EXPECT_EQ(Result(), "Inner diameter: must be above zero");
    EXPECT_TRUE(Program().empty());
}

// Applied, the program page runs the translated method: the new column, its pressure, and the
// program as the translation table shows it.
TEST_F(TranslationModelTest, ApplyPutsTheTranslatedMethodIntoTheProgram) {
    TranslateToAShorterHydrogenColumnTwiceAsFast();
    ASSERT_TRUE(controls.IsEnabled(kApplyTranslationButton));
    const std::string result = Result();
    const auto translated = Program();

    Click(kApplyTranslationButton);
    EXPECT_EQ(controls.GetComboSelection(kProgramColumn.gasCombo), kHydrogen);
    EXPECT_DOUBLE_EQ(controls.NumberValue(kProgramColumn.lengthBox), 20);
    EXPECT_NEAR(controls.NumberValue(kInletPressureBox), NumberAfter(result, "inlet pressure"),
                0.05);
    EXPECT_DOUBLE_EQ(controls.NumberValue(kInitialTemperatureBox), 50);
    EXPECT_DOUBLE_EQ(controls.NumberValue(kInitialHoldBox), 1);
    std::vector<std::vector<std::string>> ramps;
    for (std::size_t row = 1; row < translated.size(); ++row) {
        ramps.push_back({translated[row][1], translated[row][2], translated[row][3]});
    }
    EXPECT_EQ(controls.TableRows(kRampTable), ramps);
    // The pressure is kept to the box's tenth of a kPa: the flow within what half a tenth moves
    // it at this low pressure (up to some 0.15 %).
    const double flow = NumberAfter(result, "flow");
    EXPECT_NEAR(std::stod(Rows()[0][2]), flow, flow * 3e-3);
    EXPECT_EQ(Rows().back()[0], "14.00");  // 28 min run twice as fast
    EXPECT_EQ(Status(), "");
}

TEST_F(TranslationModelTest, UndoRestoresEachProgramExactlyAsTyped) {
    Open();
    const ProgramPage started = ReadProgramPage(controls);
    Choose(kProgramColumn.outletCombo, 2);  // "other", at one atmosphere
    Type(kProgramColumn.outletPressureBox, 101.325);
    EditRamp(0, 0, " 7.25");
    const ProgramPage typed = ReadProgramPage(controls);
    const auto typedRows = Rows();
    ShowPage(true);
    Choose(kNewColumnEditor.gasCombo, kHydrogen);
    const int criterion = controls.GetComboSelection(kCriterionCombo);
    Click(kApplyTranslationButton);
    const ProgramPage applied = ReadProgramPage(controls);
    ASSERT_NE(applied, typed);
    Choose(kCriterionCombo, kSpeedGainCriterion);
    Type(kCriterionValueBox, 2);
    Click(kApplyTranslationButton);  // the applied method twice as fast
    ASSERT_NE(ReadProgramPage(controls), applied);
    ASSERT_TRUE(controls.IsEnabled(kUndoButton));

    // Each step puts back the translation page as it was before it, too.
    Click(kUndoButton);
    EXPECT_EQ(ReadProgramPage(controls), applied);
    EXPECT_EQ(controls.GetComboSelection(kCriterionCombo), kSpeedGainCriterion);
    EXPECT_EQ(controls.NumberValue(kCriterionValueBox), 2);
    ASSERT_TRUE(controls.IsEnabled(kUndoButton));
    Click(kUndoButton);
    EXPECT_EQ(ReadProgramPage(controls), typed);
    EXPECT_EQ(controls.GetComboSelection(kNewColumnEditor.gasCombo), kHydrogen);
    EXPECT_EQ(controls.GetComboSelection(kCriterionCombo), criterion);
    EXPECT_EQ(Rows(), typedRows);
    // Then the ramp's edit: only the ramps go back, the outlet typed since stays.
    ASSERT_TRUE(controls.IsEnabled(kUndoButton));
    Click(kUndoButton);
    ProgramPage outletTyped = typed;
    outletTyped.ramps = started.ramps;
    EXPECT_EQ(ReadProgramPage(controls), outletTyped);
    EXPECT_FALSE(controls.IsEnabled(kUndoButton));
    Click(kUndoButton);
    EXPECT_EQ(ReadProgramPage(controls), outletTyped);
}

// Applied, the page shows the applied method as its own original: the new column is the applied
// one, retention times locked, G = 1, and the translated program is the applied program.
TEST_F(TranslationModelTest, AfterApplyThePageTranslatesTheAppliedMethodToItself) {
    TranslateToAShorterHydrogenColumnTwiceAsFast();
    ASSERT_TRUE(StartsWith(Result(), "G = 2.0000")) << Result();
    Click(kApplyTranslationButton);

    EXPECT_TRUE(StartsWith(Result(), "G = 1.0000")) << Result();
    EXPECT_EQ(controls.GetComboSelection(kCriterionCombo), 0);
    EXPECT_FALSE(controls.IsEnabled(kCriterionValueBox));
    EXPECT_EQ(controls.GetComboSelection(kNewColumnEditor.gasCombo), kHydrogen);
    EXPECT_EQ(controls.NumberValue(kNewColumnEditor.lengthBox), 20);
    std::vector<std::vector<std::string>> applied;
    for (const auto& ramp : controls.TableRows(kRampTable)) applied.push_back(ramp);
    const auto program = Program();
    ASSERT_EQ(program.size(), applied.size() + 1);
    for (std::size_t row = 0; row < applied.size(); ++row) {
        EXPECT_EQ(program[row + 1][1], applied[row][0]) << row;
        EXPECT_EQ(program[row + 1][3], applied[row][2]) << row;
    }
    EXPECT_EQ(Warning().find("Speed gain"), std::string::npos) << Warning();
}

TEST_F(TranslationModelTest, ARefusedTranslationCannotBeApplied) {
    Open();
    ShowPage(true);
    Type(kNewColumnEditor.lengthBox, 0);
    EXPECT_FALSE(controls.IsEnabled(kApplyTranslationButton));
    const ProgramPage before = ReadProgramPage(controls);
    // The click must leave the page as it was and record no undo step, since there is no
    // translated program to put in.
    Click(kApplyTranslationButton);
    EXPECT_EQ(ReadProgramPage(controls), before);
    EXPECT_FALSE(controls.IsEnabled(kUndoButton));
}

}  // namespace
}  // namespace ostrel::testing
