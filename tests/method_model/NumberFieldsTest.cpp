// What the oven program window's number fields hold: the exact value of a method opened or put in,
// what the user types read whole, and the same limits as the method files.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "OpenMethodWindow.h"
#include "method_model/MethodDocument.h"
#include "tests/support/TestFolder.h"

namespace ostrel::testing {
namespace {

using namespace method_ids;

constexpr int kOtherOutletChoice = 2;
constexpr int kSpeedGainChoice = 1;

class NumberFieldsTest : public OpenMethodWindow {
protected:
    void TypeText(int boxId, const std::string& text) {
        controls.EnterText(boxId, text);
        model->OnNumberChanged(boxId);
    }

    // A method file of text, opened as the user opens one.
    void OpenFile(const std::string& text) {
        const std::filesystem::path path = folder / "method.ostrel-method";
        std::ofstream(path, std::ios::binary) << text;
        controls.SetChosenPath(path.string());
        Click(kOpenMethodButton);
    }

    std::string SavedMethod() {
        const std::filesystem::path path = folder / "saved.ostrel-method";
        std::filesystem::remove(path);
        controls.SetChosenPath(path.string());
        Click(kSaveMethodButton);
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The refusal stands as any other: the message, no figures, nothing to save.
    void ExpectRefused(const std::string& status) {
        EXPECT_EQ(Status(), status);
        EXPECT_TRUE(Rows().empty());
        for (const int button :
             {kSaveCsvButton, kSavePngButton, kSaveSvgButton, kSaveMethodButton}) {
            EXPECT_FALSE(controls.IsEnabled(button)) << button;
        }
        EXPECT_EQ(SavedMethod(), "");
    }

    TestFolder folder;
};

struct TypedCase {
    const char* name;
    int boxId;
    std::string text;
    std::string status;
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << c.name;
}

class TypedNumberTest : public NumberFieldsTest, public ::testing::WithParamInterface<TypedCase> {};

// A text that is no number, or a number beyond what a method file holds, is refused by name; the
// figures of the value before it are not kept behind it, and correcting the text brings them back.
TEST_P(TypedNumberTest, RefusesByNameAndHoldsNoValueBehindTheText) {
    const TypedCase& c = GetParam();
    Open();
    Choose(kProgramColumn.outletCombo, kOtherOutletChoice);
    const auto rowsBefore = Rows();
    ASSERT_FALSE(rowsBefore.empty());
    const std::string before = controls.NumberText(c.boxId);
    TypeText(c.boxId, c.text);
    EXPECT_EQ(controls.NumberText(c.boxId), c.text);
    ExpectRefused(c.status);
    TypeText(c.boxId, before);
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(Rows(), rowsBefore);
}

const std::string kComma = "a decimal comma is not read: use a point as the decimal separator";

INSTANTIATE_TEST_SUITE_P(
    Boxes, TypedNumberTest,
    ::testing::Values(
        TypedCase{"Letters", kProgramColumn.lengthBox, "abc", "Column length: not a number"},
        TypedCase{"LettersAfterDigits", kProgramColumn.lengthBox, "27abc",
                  "Column length: not a number"},
        TypedCase{"Emptied", kInletPressureBox, "", "Inlet pressure or flow: not a number"},
        TypedCase{"DecimalComma", kProgramColumn.diameterBox, "0,32", "Inner diameter: " + kComma},
        TypedCase{"CommaInTheFilm", kProgramColumn.filmBox, "0,25", "Film thickness: " + kComma},
        TypedCase{"CommaInTheOutlet", kProgramColumn.outletPressureBox, "101,3",
                  "Outlet pressure: " + kComma},
        TypedCase{"CommaInTheHold", kInitialHoldBox, "1,5", "Initial hold: " + kComma},
        TypedCase{"StepNotANumber", kTableStepBox, "x", "Table step: not a number"},
        TypedCase{"LongerThanAFileHolds", kProgramColumn.lengthBox, "5000",
                  "Column length: must not be above 1000 m"},
        TypedCase{"WiderThanAFileHolds", kProgramColumn.diameterBox, "10.5",
                  "Inner diameter: must not be above 10 mm"},
        TypedCase{"InletBeyondWhatAFileHolds", kInletPressureBox, "2000000",
                  "Inlet pressure or flow: must not be above 1000000.0 kPa"},
        TypedCase{"HoldLongerThanAFileHolds", kInitialHoldBox, "2000000",
                  "Initial hold: must not be above 1000000 min"},
        TypedCase{"HotterThanAFileHolds", kInitialTemperatureBox, "1e7",
                  "Initial temperature: must not be above 1000000 °C"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CellCase {
    const char* name;
    int column;
    std::string text;
    std::string status;
};

void PrintTo(const CellCase& c, std::ostream* out) {
    *out << c.name;
}

class TypedCellTest : public NumberFieldsTest, public ::testing::WithParamInterface<CellCase> {};

// The ramp table reads its cells by the boxes' rule and limits.
TEST_P(TypedCellTest, RefusesByNameWhatAMethodFileWouldNotHold) {
    const CellCase& c = GetParam();
    Open();
    EditRamp(0, c.column, c.text);
    ExpectRefused(c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, TypedCellTest,
    ::testing::Values(CellCase{"RateWithAComma", 0, "7,5", "Rate of ramp 1: " + kComma},
                      CellCase{"FinalTemperatureInLetters", 1, "hot",
                               "Final temperature of ramp 1: not a number"},
                      CellCase{"RateBeyondTheFiles", 0, "2000000",
                               "Rate of ramp 1: must not be above 1000000 °C/min"},
                      CellCase{"HoldBeyondTheFiles", 2, "2000000",
                               "Hold of ramp 1: must not be above 1000000 min"}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest values the window takes are saved and opened again as they were.
TEST_F(NumberFieldsTest, WhatTheWindowTakesAtItsLimitsItsFilesReadBack) {
    Open();
    Type(kProgramColumn.lengthBox, 1000);
    Type(kTableStepBox, 100000);
    EditRamp(0, 0, "1000000");
    EditRamp(1, 2, "1000000");
    ASSERT_EQ(Status(), "");
    const std::string saved = SavedMethod();
    ASSERT_NE(saved, "");
    const MethodReading reading = ReadMethodDocument(saved);
    ASSERT_TRUE(std::holds_alternative<MethodDocument>(reading));
    const MethodDocument& method = std::get<MethodDocument>(reading);
    EXPECT_EQ(method.setup.lengthM, 1000);
    EXPECT_EQ(method.program.ramps[0].rateCPerMin, 1e6);
    EXPECT_EQ(method.program.ramps[1].holdMin, 1e6);
}

// The method's values exactly, the boxes showing them at their decimals: the figures are those
// of the method, and Save writes it back as it was.
TEST_F(NumberFieldsTest, AMethodOpensWithItsValuesExactly) {
    Open();
    MethodDocument method = model->CurrentMethod();
    method.setup.lengthM = 29.996;
    method.setup.innerDiameterMm = 0.1804;
    method.setup.filmUm = 0.1234;
    method.control.setPoint = 123.456 * PressureUnitFactor(PressureUnit::Kpa);
    method.program.initialHoldMin = 1.005;
    method.tableStepMin = 0.004;
    const std::string text = WriteMethodDocument(method);
    OpenFile(text);
    ASSERT_EQ(Status(), "");
    EXPECT_EQ(controls.NumberText(kProgramColumn.lengthBox), "30.00");
    EXPECT_EQ(controls.NumberText(kProgramColumn.diameterBox), "0.180");
    EXPECT_EQ(controls.NumberText(kInitialHoldBox), "1.00");
    EXPECT_EQ(controls.NumberText(kTableStepBox), "0.00");
    EXPECT_EQ(controls.NumberValue(kProgramColumn.lengthBox), 29.996);
    EXPECT_EQ(controls.NumberValue(kTableStepBox), 0.004);
    // A row every 0.004 min, not the breakpoints alone: 2.000 min of hold gives 501 rows first.
    ASSERT_GT(Rows().size(), 500u);
    EXPECT_EQ(Rows()[1][0], "0.00");
    EXPECT_EQ(Rows()[250][0], "1.00");
    EXPECT_EQ(SavedMethod(), text);
}

// A method beyond what the boxes take is refused by the member that is, and the window keeps
// what it showed.
TEST_F(NumberFieldsTest, AMethodBeyondTheLimitsIsRefusedByField) {
    Open();
    const MethodDocument before = model->CurrentMethod();
    const auto rowsBefore = Rows();
    MethodDocument method = before;
    method.setup.lengthM = 5000;
    OpenFile(WriteMethodDocument(method));
    ASSERT_EQ(controls.Warnings().size(), 1u);
    const std::string path = (folder / "method.ostrel-method").string();
    EXPECT_EQ(controls.Warnings()[0], "The method " + path +
                                          " was not opened: “column.lengthM”: Column length: must "
                                          "not be above 1000 m");
    EXPECT_EQ(controls.NumberValue(kProgramColumn.lengthBox), 30);
    EXPECT_EQ(Rows(), rowsBefore);
}

// Beyond what the window takes, in the window's words: the rate of a ramp, the new column's
// length of the translation kept with the method.
TEST_F(NumberFieldsTest, AFileBeyondTheLimitsIsRefusedInTheWindowsWords) {
    Open();
    MethodDocument method = model->CurrentMethod();
    method.program.ramps[1].rateCPerMin = 2e6;
    OpenFile(WriteMethodDocument(method));
    ASSERT_EQ(controls.Warnings().size(), 1u);
    EXPECT_NE(controls.Warnings()[0].find(" was not opened: “program.ramps[2].rateCPerMin”: Rate "
                                          "of ramp 2: must not be above 1000000 °C/min"),
              std::string::npos)
        << controls.Warnings()[0];
    method = model->CurrentMethod();
    TranslationSettings translation;
    translation.column = method.setup;
    translation.column.lengthM = 1200;
    method.translation = translation;
    OpenFile(WriteMethodDocument(method));
    ASSERT_EQ(controls.Warnings().size(), 2u);
    EXPECT_NE(controls.Warnings()[1].find(": New column: Column length: must not be above 1000 m"),
              std::string::npos)
        << controls.Warnings()[1];
}

// A gain that would ramp past what a method file holds is refused on the translation page; Apply
// has nothing to put in.
TEST_F(NumberFieldsTest, ATranslationBeyondTheLimitsIsRefusedAndNotApplied) {
    Open();
    controls.SetVisible(kTranslationPage, true);
    model->OnTranslationShown();
    Choose(kCriterionCombo, kSpeedGainChoice);
    Type(kCriterionValueBox, 200000);
    EXPECT_EQ(controls.ControlText(kTranslationResultText),
              "New column: Rate of ramp 1: must not be above 1000000 °C/min");
    EXPECT_FALSE(controls.IsEnabled(kApplyTranslationButton));
    const MethodDocument before = model->CurrentMethod();
    Click(kApplyTranslationButton);
    EXPECT_EQ(WriteMethodDocument(model->CurrentMethod()), WriteMethodDocument(before));
    TypeText(kCriterionValueBox, "1,5");
    EXPECT_EQ(controls.ControlText(kTranslationResultText), "Speed gain G: " + kComma);
}

// The calculator's column as the calculator holds it, not as the boxes show it.
TEST_F(NumberFieldsTest, TheCalculatorsColumnIsTakenExactly) {
    MethodWindowStart now = ExampleStart();
    now.setup.lengthM = 29.996;
    now.inletGaugeDyn = 91.8374 * PressureUnitFactor(PressureUnit::Kpa);
    Open(ExampleStart(), [now] { return now; });
    Click(kTakeCalculatorButton);
    EXPECT_EQ(controls.NumberText(kInletPressureBox), "91.8");
    const MethodDocument method = model->CurrentMethod();
    EXPECT_EQ(method.setup.lengthM, 29.996);
    EXPECT_EQ(method.control.setPoint, now.inletGaugeDyn);
}

// Applied, a translation's holds and rates are its own to the last digit, and so are the figures
// and peaks of the program they make (rounded, 1/1.5 min came in as 0.67).
TEST_F(NumberFieldsTest, AnAppliedTranslationKeepsEveryDigit) {
    Open();
    controls.SetVisible(kTranslationPage, true);
    model->OnTranslationShown();
    Choose(kCriterionCombo, kSpeedGainChoice);
    Type(kCriterionValueBox, 1.5);
    ASSERT_TRUE(controls.IsEnabled(kApplyTranslationButton));
    const TemperatureProgram original = model->CurrentMethod().program;
    Click(kApplyTranslationButton);
    ASSERT_EQ(Status(), "");
    const TemperatureProgram applied = model->CurrentMethod().program;
    EXPECT_EQ(applied.initialHoldMin, original.initialHoldMin / 1.5);
    ASSERT_EQ(applied.ramps.size(), original.ramps.size());
    for (std::size_t i = 0; i < applied.ramps.size(); ++i) {
        EXPECT_EQ(applied.ramps[i].rateCPerMin, original.ramps[i].rateCPerMin * 1.5) << i;
        EXPECT_EQ(applied.ramps[i].holdMin, original.ramps[i].holdMin / 1.5) << i;
    }
    EXPECT_EQ(controls.TableRows(kRampTable)[0][2], "0.6666666666666666");
}

}  // namespace
}  // namespace ostrel::testing
