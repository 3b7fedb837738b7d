// The translation page of the oven program window.
#include "OpenMethodWindow.h"

namespace ostrel::testing {
namespace {

using namespace method_ids;

constexpr int kHydrogen = 1;
constexpr int kSpeedGainCriterion = 1;

class TranslationModelTest : public OpenMethodWindow {
protected:
    void ShowPage(bool shown) {
        controls.SetVisible(kTranslationPage, shown);
        if (shown) model->OnTranslationShown();
    }
    std::string Result() const { return controls.ControlText(kTranslationResultText); }
    std::string Warning() const { return controls.ControlText(kTranslationWarningText); }
    std::vector<std::vector<std::string>> Program() const {
        return controls.TableRows(kTranslatedProgramTable);
    }
};

bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

TEST_F(TranslationModelTest, IsWorkedOutWhenItsPageIsShown) {
    Open();
    EXPECT_EQ(Result(), "");
    ShowPage(true);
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
    EXPECT_TRUE(StartsWith(Result(), "G = 1.0000;")) << Result();
    EXPECT_EQ(Program().at(1).at(1), "10.00");
    EXPECT_FALSE(controls.IsEnabled(kCriterionValueBox));

    Choose(kCriterionCombo, kSpeedGainCriterion);
    EXPECT_TRUE(controls.IsEnabled(kCriterionValueBox));
    Type(kCriterionValueBox, 2);
    EXPECT_TRUE(StartsWith(Result(), "G = 2.0000;")) << Result();
    EXPECT_EQ(Program().at(1).at(1), "20.00");
    EXPECT_EQ(Program().at(1).at(3), "0.50");
    EXPECT_EQ(Warning(), "");

    Type(kNewColumnEditor.filmBox, 0.5);  // another phase ratio
    EXPECT_EQ(Warning(), "The phase ratios differ by more than 1 %: elution order may change");
}

TEST_F(TranslationModelTest, FollowsEditsMadeWhileItWasHidden) {
    Open();
    ShowPage(true);
    EXPECT_EQ(Program().at(0).at(3), "2.00");
    ShowPage(false);
    Type(kInitialHoldBox, 4);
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

    Type(kNewColumnEditor.lengthBox, 30);
    ASSERT_EQ(Program().size(), 3u);
    Type(kProgramColumn.diameterBox, 0);
    EXPECT_EQ(Result(), "Inner diameter: must be above zero");
    EXPECT_TRUE(Program().empty());
}

}  // namespace
}  // namespace ostrel::testing
