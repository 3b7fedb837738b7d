// The oven program window's number fields on Win32 controls: what the user types is read whole
// or refused by name, a method opens with its values exactly, and the window takes what its
// method files hold and no more.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ModalAnswerer.h"
#include "OpenMethodWindow.h"
#include "RealMethodWindow.h"
#include "ShownMethodWindow.h"
#include "method_model/MethodDocument.h"

namespace ostrel::win32 {
namespace {

using namespace method_ids;

const std::string kComma = "a decimal comma is not read: use a point as the decimal separator";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MethodWindowNumbersTest : public ShownMethodWindow {
protected:
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        std::filesystem::remove(saved, ignored);
    }

    // The refusal as any other: its words, no figures, no Save, and Ctrl+S asks nothing.
    void ExpectRefused(const std::string& status) {
        EXPECT_EQ(real.Text(kStatusText), status);
        EXPECT_TRUE(real.Rows(kFigureTable).empty());
        for (const int button :
             {kSaveCsvButton, kSavePngButton, kSaveSvgButton, kSaveMethodButton}) {
            EXPECT_FALSE(real.Enabled(button)) << button;
        }
        // Asked only while Save is off: a chooser answered would save.
        if (real.Enabled(kSaveMethodButton)) return;
        const ModalAnswerer answerer(saved.string());
        real.PressWindowKey(real.Control(kInitialHoldBox), 'S', true);
        EXPECT_EQ(answerer.ChoosersAnswered(), 0);
        EXPECT_FALSE(std::filesystem::exists(saved));
    }

    std::vector<std::string> OpenFile(const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
        const ModalAnswerer answerer(file.string());
        real.ClickButton(kOpenMethodButton);
        EXPECT_EQ(answerer.ChoosersAnswered(), 1);
        return answerer.Messages();
    }

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "ostrel-numbers.ostrel-method";
    const std::filesystem::path saved =
        std::filesystem::temp_directory_path() / "ostrel-numbers-saved.ostrel-method";
};

struct TypedCase {
    int boxId;
    std::string text;
    std::string status;
};

// Letters, a decimal comma or a length beyond what a method file holds: the field shows what was
// typed, and nothing of the value before it is shown, saved or applied.
TEST_F(MethodWindowNumbersTest, ATypedTextThatIsNoNumberIsRefusedByName) {
    const auto figures = real.Rows(kFigureTable);
    ASSERT_FALSE(figures.empty());
    const TypedCase cases[] = {
        {kProgramColumn.lengthBox, "abc", "Column length: not a number"},
        {kProgramColumn.lengthBox, "27abc", "Column length: not a number"},
        {kProgramColumn.diameterBox, "0,32", "Inner diameter: " + kComma},
        {kInletPressureBox, "", "Inlet pressure or flow: not a number"},
        {kProgramColumn.lengthBox, "5000", "Column length: must not be above 1000 m"},
        {kInitialHoldBox, "2000000", "Initial hold: must not be above 1000000 min"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string before = real.Text(c.boxId);
        // Backspace empties the selected text.
        real.TypeOver(c.boxId, c.text.empty() ? "\b" : c.text);
        EXPECT_EQ(real.Text(c.boxId), c.text);
        ExpectRefused(c.status);
        // The arrows do not step from a value the text no longer holds.
        real.ClickArrow(c.boxId, true);
        EXPECT_EQ(real.Text(c.boxId), c.text);
        real.TypeOver(c.boxId, before);
        EXPECT_EQ(real.Text(kStatusText), "");
        EXPECT_EQ(real.Rows(kFigureTable), figures);
    }
}

TEST_F(MethodWindowNumbersTest, ARampBeyondWhatAFileHoldsIsRefusedByName) {
    real.EditCell(kRampTable, 0, 0, "2000000");
    ExpectRefused("Rate of ramp 1: must not be above 1000000 °C/min");
    real.EditCell(kRampTable, 0, 0, "10");
    real.EditCell(kRampTable, 1, 2, "2000000");
    ExpectRefused("Hold of ramp 2: must not be above 1000000 min");
    real.EditCell(kRampTable, 1, 2, "7,5");
    ExpectRefused("Hold of ramp 2: " + kComma);
}

// 29.996 m shows as 30.00 and stays 29.996 in the figures and in the file saved; a table step of
// 0.004 min gives its rows.
TEST_F(MethodWindowNumbersTest, AMethodOpensWithItsValuesExactly) {
    MethodDocument method{testing::ExampleStart().setup,
                          {ControlMode::ConstantPressure, 123.456 * 10000.0},
                          {50, 1.005, {{10, 200, 1}}},
                          0.004};
    method.setup.lengthM = 29.996;
    method.setup.innerDiameterMm = 0.1804;
    const std::string text = WriteMethodDocument(method);
    EXPECT_TRUE(OpenFile(text).empty());
    EXPECT_EQ(real.Text(kProgramColumn.lengthBox), "30.00");
    EXPECT_EQ(real.Text(kProgramColumn.diameterBox), "0.180");
    EXPECT_EQ(real.Text(kInitialHoldBox), "1.00");
    EXPECT_EQ(real.Text(kTableStepBox), "0.00");
    EXPECT_EQ(real.Window().Controls().NumberValue(kProgramColumn.lengthBox), 29.996);
    EXPECT_GT(real.Rows(kFigureTable).size(), 500u);
    {
        const ModalAnswerer answerer(saved.string());
        real.ClickButton(kSaveMethodButton);
        EXPECT_EQ(answerer.ChoosersAnswered(), 1);
    }
    EXPECT_EQ(ReadFile(saved), text);
}

TEST_F(MethodWindowNumbersTest, AMethodBeyondTheLimitsIsRefusedByItsField) {
    const auto figures = real.Rows(kFigureTable);
    MethodDocument method{testing::ExampleStart().setup,
                          {ControlMode::ConstantPressure, 100 * 10000.0},
                          {50, 1, {{10, 200, 1}}},
                          1};
    method.setup.lengthM = 5000;
    const std::vector<std::string> messages = OpenFile(WriteMethodDocument(method));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(" was not opened: “column.lengthM”: Column length: must not be "
                               "above 1000 m"),
              std::string::npos)
        << messages[0];
    EXPECT_EQ(real.Text(kProgramColumn.lengthBox), "30.00");
    EXPECT_EQ(real.Rows(kFigureTable), figures);
}

// A gain of 200,000 would ramp faster than a method file holds: refused, and Apply is off.
TEST_F(MethodWindowNumbersTest, ATranslationBeyondTheLimitsIsNotApplied) {
    real.ClickTab(1);
    real.Choose(kCriterionCombo, 1);
    real.TypeOver(kCriterionValueBox, "200000");
    EXPECT_EQ(real.Text(kTranslationResultText),
              "New column: Rate of ramp 1: must not be above 1000000 °C/min");
    EXPECT_FALSE(real.Enabled(kApplyTranslationButton));
    real.TypeOver(kCriterionValueBox, "1,5");
    EXPECT_EQ(real.Text(kTranslationResultText), "Speed gain G: " + kComma);
}

// Applied, a gain of 1.5 holds the 1 min hold for 1/1.5 min to the last digit, not 0.67.
TEST_F(MethodWindowNumbersTest, AnAppliedTranslationKeepsEveryDigitOfItsHolds) {
    real.ClickTab(1);
    real.Choose(kCriterionCombo, 1);
    real.TypeOver(kCriterionValueBox, "1.5");
    ASSERT_TRUE(real.Enabled(kApplyTranslationButton));
    real.ClickButton(kApplyTranslationButton);
    const auto ramps = real.Rows(kRampTable);
    ASSERT_FALSE(ramps.empty());
    EXPECT_EQ(ramps[0][0], "15.00");
    EXPECT_EQ(ramps[0][2], "0.6666666666666666");
    EXPECT_EQ(real.Text(kStatusText), "");
}

}  // namespace
}  // namespace ostrel::win32
