// The oven program window on real Win32 controls against its model on in-memory controls: the
// same user actions must leave the same figure table, status, ramps, plot series and ranges,
// translation, and the same CSV and SVG files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "InMemoryMethodControls.h"
#include "OpenMethodWindow.h"
#include "RealMethodWindow.h"
#include "display/NumberText.h"
#include "flow/CarrierGasTable.h"
#include "ids/MethodWindowIds.h"

namespace ostrel::win32 {
namespace {

using namespace method_ids;

// The user's gestures a script can hold. A new value needs its own case in Perform: the switch has
// no default, so without one neither window would change and the comparison would still pass.
enum class Act {
    Type,
    ArrowUp,
    Choose,
    ListDownThenClickAway,
    EditRamp,
    SelectRamp,
    Click,
    UndoKey,
    ShowTranslation,
    ShowProgram
};

// The text comes before the index, so an action that needs an index but no text writes {} in its
// place: {Act::Choose, kQuantityCombo, {}, 2} picks the third item. Actions on the pages and the
// undo key pass 0 as id, which Perform does not use for them.
struct Action {
    Act act;
    int id;
    std::string text = {};
    int index = 0;   // a list's item, a ramp's row
    int column = 0;  // a ramp's cell
};

struct Script {
    // Becomes the last part of the test's name, so it must be unique among the scripts and made of
    // characters that GoogleTest accepts there, without spaces.
    const char* name;
    std::vector<Action> actions;
};

// The calculator's column by the time the user takes it: another column, gas and pressure than
// the window opened with.
MethodWindowStart CalculatorNow() {
    // Starts from the same example as both windows and replaces what should differ, so taking the
    // calculator's column makes a visible change. The pressure is 60 kPa multiplied by the unit's
    // factor, because the field is not kept in kPa. Both windows get this same function and so
    // take the same column.
    MethodWindowStart now = testing::ExampleStart();
    now.setup.gas = CarrierGasTable::Entry(2);
    now.setup.lengthM = 15;
    now.setup.innerDiameterMm = 0.32;
    now.setup.filmUm = 0.5;
    now.inletGaugeDyn = 60 * PressureUnitFactor(PressureUnit::Kpa);
    return now;
}

// Binary mode keeps line endings as they were written, so the comparison is byte for byte. A file
// that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Numbers are compared exactly, without a tolerance: the same model code works behind both
// windows, so even the last digit must agree. The size checks are assertions because the loops
// index both lists; a mismatch ends this comparison but not the calling test. Of the ticks the
// texts are compared, not the positions.
void ExpectSamePlot(const PlotContent& real, const PlotContent& memory) {
    EXPECT_EQ(real.xTitle, memory.xTitle);
    EXPECT_EQ(real.yTitle, memory.yTitle);
    EXPECT_EQ(real.x, memory.x);
    EXPECT_EQ(real.y, memory.y);
    EXPECT_EQ(real.markerX, memory.markerX);
    ASSERT_EQ(real.series.size(), memory.series.size());
    for (std::size_t i = 0; i < real.series.size(); ++i) {
        EXPECT_EQ(real.series[i].name, memory.series[i].name);
        EXPECT_EQ(real.series[i].points, memory.series[i].points) << "series " << i;
    }
    ASSERT_EQ(real.yTicks.size(), memory.yTicks.size());
    for (std::size_t i = 0; i < real.yTicks.size(); ++i) {
        EXPECT_EQ(real.yTicks[i].text, memory.yTicks[i].text);
    }
    ASSERT_EQ(real.labels.size(), memory.labels.size());
    for (std::size_t i = 0; i < real.labels.size(); ++i) {
        EXPECT_EQ(real.labels[i].text, memory.labels[i].text);
        EXPECT_EQ(real.labels[i].x, memory.labels[i].x) << real.labels[i].text;
        EXPECT_EQ(real.labels[i].y, memory.labels[i].y) << real.labels[i].text;
        EXPECT_EQ(real.labels[i].marked, memory.labels[i].marked) << real.labels[i].text;
    }
}

class MethodWindowUnderWineTest : public ::testing::TestWithParam<Script> {
protected:
    // The members, the real window among them, are already constructed when the module is checked
    // here; the assertion stops the test before that window is created. The in-memory side has no
    // window to create, so its controls are set up and its model started by hand, in that order.
    void SetUp() override {
        ASSERT_TRUE(english);
        ASSERT_TRUE(real.CreateShown());
        memoryModel.SetUpControls();
        memoryModel.StartUp();
    }

    void TearDown() override {
        // With an error code, a file that cannot be removed does not throw out of the teardown.
        // Some files may not exist at all, as a window without figures saves nothing.
        std::error_code ignored;
        for (const auto& file : {realCsv, memoryCsv, realSvg, memorySvg}) {
            std::filesystem::remove(file, ignored);
        }
    }

    // Does one action on both sides. The in-memory controls are changed first and the model is
    // then told by a direct call, since it reads the controls when told. The real window gets the
    // user's input and must reach its model through its own messages, which is the path under
    // test.
    void Perform(const Action& action) {
        switch (action.act) {
            case Act::Type:
                memory.EnterText(action.id, action.text);
                memoryModel.OnNumberChanged(action.id);
                real.TypeOver(action.id, action.text);
                break;
            case Act::ArrowUp:
                // One click of the arrow is expected to add 1: a hold typed as 0.5 becomes 1.5.
                // The real window gets just the click and has to arrive at the same number itself.
                memory.EnterNumber(action.id, memory.NumberValue(action.id) + 1);
                memoryModel.OnNumberChanged(action.id);
                real.ClickArrow(action.id, true);
                break;
            case Act::Choose:
                memory.Choose(action.id, action.index);
                memoryModel.OnChoiceChanged(action.id);
                real.Choose(action.id, action.index);
                break;
            case Act::ListDownThenClickAway:
                // Nothing is done on the in-memory side, so the comparison that follows shows that
                // opening the list and leaving it changed nothing in the real window.
                real.OpenListDownAndClickAway(action.id);  // the list shows what it showed
                break;
            case Act::EditRamp:
                // The cell has to hold its new text before the model is told, because OnRampEdited
                // is not given the row, the column or the text.
                memory.EditCell(kRampTable, action.index, action.column, action.text);
                memoryModel.OnRampEdited();
                real.EditCell(kRampTable, action.index, action.column, action.text);
                break;
            case Act::SelectRamp:
                // Selecting a row is not reported to the in-memory model. In the scripts a click
                // on kRemoveRampButton comes next.
                memory.SelectRow(kRampTable, action.index);
                real.ClickRow(kRampTable, action.index);
                break;
            case Act::Click:
                memoryModel.OnButtonClicked(action.id);
                real.ClickButton(action.id);
                break;
            case Act::UndoKey:
                // Calling the model directly would get past a disabled button, so the check is
                // made here. The real window must ignore the key by itself when there is nothing
                // to undo. The key goes to the figure table, not to an edit box.
                if (memory.IsEnabled(kUndoButton)) memoryModel.OnButtonClicked(kUndoButton);
                real.PressWindowKey(real.Control(kFigureTable), 'Z', true);
                break;
            case Act::ShowTranslation:
                // The page is made visible before the model is told, so that the model finds it
                // shown when it fills in the translation.
                memory.SetVisible(kTranslationPage, true);
                memoryModel.OnTranslationShown();
                real.ClickTab(1);
                break;
            case Act::ShowProgram:
                // Going back needs no call to the model: hiding the page is the whole change on
                // the in-memory side.
                memory.SetVisible(kTranslationPage, false);
                real.ClickTab(0);
                break;
        }
    }

    // The figure table's rows come and go without the list view drawing its scroll bars: they
    // must still cover exactly its rows, and one of the two pages stay shown.
    void ExpectFigureTableInStep() {
        const HWND figures = real.Control(kFigureTable);
        const auto rows = static_cast<int>(SendMessageW(figures, LVM_GETITEMCOUNT, 0, 0));
        // The range is counted from zero: 40 rows give nMax 39, hence the + 1. It is compared just
        // when the list has a vertical scroll bar, as otherwise there is no bar to be out of step.
        SCROLLINFO vertical{};
        vertical.cbSize = sizeof vertical;
        vertical.fMask = SIF_RANGE;
        GetScrollInfo(figures, SB_VERT, &vertical);
        if ((GetWindowLongW(figures, GWL_STYLE) & WS_VSCROLL) != 0) {
            EXPECT_EQ(vertical.nMax + 1, rows);
        }
        // Looks at the page's own visible style, not IsWindowVisible, which would also depend on
        // the windows above it. The two tables lie on different pages, so unequal answers mean
        // that exactly one page is shown.
        const auto shown = [](HWND control) {
            return (GetWindowLongW(GetParent(control), GWL_STYLE) & WS_VISIBLE) != 0;
        };
        EXPECT_NE(shown(figures), shown(real.Control(kTranslatedProgramTable)));
    }

    // Compares everything a user could see, then the saved files. Most checks are expectations, so
    // one action reports all its differences together. The order matters at the end: the early
    // return skips whatever follows it.
    void ExpectSameWindow() {
        EXPECT_EQ(real.Rows(kFigureTable), memory.FigureRows());
        ExpectFigureTableInStep();
        EXPECT_EQ(real.Rows(kRampTable), memory.TableRows(kRampTable));
        EXPECT_EQ(real.Text(kStatusText), memory.ControlText(kStatusText));
        EXPECT_EQ(real.Text(kWarningsText), memory.ControlText(kWarningsText));
        EXPECT_EQ(real.Text(kMarkerValuesText), memory.ControlText(kMarkerValuesText));
        for (const int box : {kProgramColumn.lengthBox, kProgramColumn.diameterBox,
                              kInletPressureBox, kInitialTemperatureBox, kInitialHoldBox}) {
            // The numbers are compared exactly. Both sides should hold the same text, typed or
            // written by the model, and so give the same number.
            EXPECT_EQ(real.Window().Controls().NumberValue(box), memory.NumberValue(box)) << box;
        }
        for (const int button : {kSaveCsvButton, kSavePngButton, kSaveSvgButton, kUndoButton,
                                 kApplyTranslationButton, kTakeCalculatorButton}) {
            EXPECT_EQ(real.Enabled(button), memory.IsEnabled(button)) << button;
        }
        EXPECT_EQ(real.Window().Controls().GetComboSelection(kProgramColumn.gasCombo),
                  memory.GetComboSelection(kProgramColumn.gasCombo));
        EXPECT_EQ(real.Window().Controls().GetComboSelection(kCompoundsCombo),
                  memory.GetComboSelection(kCompoundsCombo));
        ExpectSamePlot(real.Window().ShownPlot(), memory.ShownPlot());
        EXPECT_EQ(real.Rows(kPeakTable), memory.TableRows(kPeakTable));
        // Shown only while it has peaks to list, whichever page is in front.
        EXPECT_EQ((GetWindowLongW(real.Control(kPeakTable), GWL_STYLE) & WS_VISIBLE) != 0,
                  !memory.TableRows(kPeakTable).empty());
        EXPECT_EQ(real.Text(kTranslationResultText), memory.ControlText(kTranslationResultText));
        EXPECT_EQ(real.Rows(kTranslatedProgramTable), memory.TableRows(kTranslatedProgramTable));
        for (const int chromatogram : {kOriginalChromatogramPlot, kTranslatedChromatogramPlot}) {
            // Both chromatograms go through the same comparison, so the trace tells which plot a
            // failure belongs to.
            SCOPED_TRACE(chromatogram);
            ExpectSamePlot(real.Window().ShownPlot(chromatogram), memory.ShownPlot(chromatogram));
        }
        // A refused ramp, such as one with the rate "abc", can leave the table without rows.
        // Saving would then fail the assertions below, so the files are not compared for that
        // step.
        if (memory.FigureRows().empty()) return;  // nothing to save
        // The models save directly, without a click on a button, so no file chooser opens. Each
        // side has its own file, written again after every action that leaves figures in the
        // table.
        ASSERT_TRUE(real.Window().Model().SaveTableCsv(realCsv.string()).Succeeded());
        ASSERT_TRUE(memoryModel.SaveTableCsv(memoryCsv.string()).Succeeded());
        EXPECT_EQ(ReadFile(realCsv), ReadFile(memoryCsv));
        ASSERT_TRUE(real.Window().Model().SavePlotSvg(realSvg.string()).Succeeded());
        ASSERT_TRUE(memoryModel.SavePlotSvg(memorySvg.string()).Succeeded());
        EXPECT_EQ(ReadFile(realSvg), ReadFile(memorySvg));
    }

    // Members are built in the order of these lines, and the later ones use the earlier: the paths
    // need temp, the real window needs the English module, and the in-memory model needs its
    // controls. Destruction runs backwards, so the module outlives the window made from it. Moving
    // a line can break either.
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    const std::filesystem::path realCsv = temp / "ostrel-real.csv";
    const std::filesystem::path memoryCsv = temp / "ostrel-memory.csv";
    const std::filesystem::path realSvg = temp / "ostrel-real.svg";
    const std::filesystem::path memorySvg = temp / "ostrel-memory.svg";
    LoadedModule english = LoadEnglishModule();
    RealMethodWindow real{english.Get(), testing::ExampleStart(), CalculatorNow};
    InMemoryMethodControls memory;
    MethodWindowModel memoryModel{memory, testing::ExampleStart(), CalculatorNow};
};

TEST_P(MethodWindowUnderWineTest, ShowsWhatTheModelShowsAfterEachAction) {
    // Compared before the first action too, so a difference present from the start is not blamed
    // on an action.
    ExpectSameWindow();
    for (const Action& action : GetParam().actions) {
        Perform(action);
        // Names the control in failures of the comparison below. It ends with each pass of the
        // loop, so traces do not pile up. The loop goes on after a failure, so the first action
        // reported is the one to look at; later ones may just repeat its difference.
        SCOPED_TRACE(::testing::Message() << "after action on " << action.id);
        ExpectSameWindow();
    }
}

// Each script runs from the example start, and later actions build on earlier ones, so their order
// counts. In the last script the marker is typed as 12.5 and the arrow makes it 13.5; pressure and
// ramp edits then change the program under it, "abc" makes a ramp unreadable and "10" mends it.
// Row and column count from zero: "250", 1, 1 is the second cell of the second ramp.
const Script kScripts[] = {
    {"TypingTheProgram",
     {{Act::Type, kInitialTemperatureBox, "60"},
      {Act::Type, kInitialHoldBox, "0.5"},
      {Act::Type, kInletPressureBox, "150"},
      {Act::Type, kTableStepBox, "2"},
      {Act::ArrowUp, kInitialHoldBox}}},
    {"RowsComeAndGoByTyping",
     {{Act::Type, kTableStepBox, "0.2"},
      {Act::Type, kInitialHoldBox, "9"},
      {Act::Type, kInitialHoldBox, "1"},
      {Act::Type, kTableStepBox, "5"},
      {Act::Type, kInitialHoldBox, "20"},
      {Act::Type, kTableStepBox, "0.5"},
      {Act::ArrowUp, kInitialHoldBox}}},
    {"TypingTheColumn",
     {{Act::Type, kProgramColumn.lengthBox, "15"},
      {Act::Type, kProgramColumn.diameterBox, "0.32"},
      {Act::Type, kProgramColumn.filmBox, "1"}}},
    {"EditingAddingAndRemovingRamps",
     {{Act::EditRamp, kRampTable, "15", 0, 0},
      {Act::EditRamp, kRampTable, "250", 1, 1},
      {Act::Click, kAddRampButton},
      {Act::EditRamp, kRampTable, "3", 2, 2},
      {Act::SelectRamp, kRampTable, {}, 0},
      {Act::Click, kRemoveRampButton},
      {Act::Click, kRemoveRampButton}}},
    {"ARefusedRampAndItsMend",
     {{Act::EditRamp, kRampTable, "150", 1, 1},
      {Act::EditRamp, kRampTable, "abc", 0, 0},
      {Act::EditRamp, kRampTable, "20", 0, 0},
      {Act::EditRamp, kRampTable, "320", 1, 1}}},
    {"QuantityAndAxisAndMarker",
     {{Act::Choose, kQuantityCombo, {}, 1},
      {Act::Choose, kQuantityCombo, {}, 2},
      {Act::Choose, kXAxisCombo, {}, 1},
      {Act::Type, kMarkerBox, "7"},
      {Act::Choose, kQuantityCombo, {}, 3},
      {Act::Choose, kXAxisCombo, {}, 0}}},
    {"GasAndOutlet",
     {{Act::Choose, kProgramColumn.gasCombo, {}, 2},
      {Act::Choose, kProgramColumn.outletCombo, {}, 1},
      {Act::Choose, kProgramColumn.outletCombo, {}, 2},
      {Act::Type, kProgramColumn.outletPressureBox, "150"},
      {Act::ListDownThenClickAway, kProgramColumn.gasCombo}}},
    {"Translation",
     {{Act::ShowTranslation, 0},
      {Act::Type, kNewColumnEditor.lengthBox, "10"},
      {Act::Type, kNewColumnEditor.diameterBox, "0.1"},
      {Act::Choose, kNewColumnEditor.gasCombo, {}, 1},
      {Act::Choose, kCriterionCombo, {}, 1},
      {Act::Type, kCriterionValueBox, "2"},
      {Act::Type, kInitialTemperatureBox, "45"}}},
    // The translation waits while its page is hidden: shown again, its rows are the program's
    // as it is now, rows more or fewer than it showed, and none while a ramp is refused.
    {"TranslationShownAfterTheProgramChanged",
     {{Act::ShowTranslation, 0},
      {Act::Type, kNewColumnEditor.lengthBox, "10"},
      {Act::ShowProgram, 0},
      {Act::Type, kInitialHoldBox, "3"},
      {Act::Click, kAddRampButton},
      {Act::ShowTranslation, 0},
      {Act::ShowProgram, 0},
      {Act::SelectRamp, kRampTable, {}, 0},
      {Act::Click, kRemoveRampButton},
      {Act::Click, kRemoveRampButton},
      {Act::EditRamp, kRampTable, "25", 0, 0},
      {Act::ShowTranslation, 0},
      {Act::ShowProgram, 0},
      {Act::EditRamp, kRampTable, "abc", 0, 0},
      {Act::ShowTranslation, 0},
      {Act::ShowProgram, 0},
      {Act::EditRamp, kRampTable, "8", 0, 0},
      {Act::Click, kAddRampButton},
      {Act::ShowTranslation, 0},
      {Act::Type, kNewColumnEditor.diameterBox, "0.1"}}},
    {"ApplyingTheTranslationAndUndoingIt",
     {{Act::EditRamp, kRampTable, "12", 0, 0},
      {Act::ShowTranslation, 0},
      {Act::Type, kNewColumnEditor.lengthBox, "10"},
      {Act::Type, kNewColumnEditor.diameterBox, "0.1"},
      {Act::Click, kApplyTranslationButton},
      {Act::Type, kNewColumnEditor.lengthBox, "20"},
      {Act::Click, kApplyTranslationButton},
      {Act::Click, kUndoButton},
      {Act::UndoKey, 0},
      {Act::UndoKey, 0}}},
    {"TakingTheCalculatorsColumnAndUndoingIt",
     {{Act::Type, kProgramColumn.lengthBox, "50"},
      {Act::EditRamp, kRampTable, "250", 0, 1},
      {Act::Click, kTakeCalculatorButton},
      {Act::Type, kInitialHoldBox, "1"},
      {Act::UndoKey, 0}}},
    {"WarningsComeAndGo",
     {{Act::Type, kInletPressureBox, "800"},
      {Act::Type, kInletPressureBox, "5"},
      {Act::Choose, kProgramColumn.outletCombo, {}, 1},
      {Act::EditRamp, kRampTable, "200", 1, 0},
      {Act::Choose, kProgramColumn.outletCombo, {}, 0},
      {Act::Type, kInletPressureBox, "100"},
      {Act::EditRamp, kRampTable, "20", 1, 0}}},
    {"ChromatogramFollowsTheProgramAndTheCompounds",
     {{Act::Choose, kQuantityCombo, {}, 4},
      {Act::Type, kInletPressureBox, "150"},
      {Act::EditRamp, kRampTable, "5", 0, 0},
      {Act::Choose, kCompoundsCombo, {}, 1},
      {Act::Choose, kXAxisCombo, {}, 1},
      {Act::Type, kMarkerBox, "9"},
      {Act::EditRamp, kRampTable, "abc", 0, 0},
      {Act::EditRamp, kRampTable, "10", 0, 0},
      {Act::Choose, kQuantityCombo, {}, 0}}},
    {"ChromatogramsOfTheTranslation",
     {{Act::Choose, kQuantityCombo, {}, 4},
      {Act::ShowTranslation, 0},
      {Act::Type, kNewColumnEditor.lengthBox, "10"},
      {Act::Type, kNewColumnEditor.diameterBox, "0.1"},
      {Act::Choose, kNewColumnEditor.gasCombo, {}, 1},
      {Act::Choose, kCompoundsCombo, {}, 2},
      {Act::Type, kNewColumnEditor.filmBox, "0.1"},
      {Act::Type, kInitialTemperatureBox, "70"}}},
    {"MarkerValuesFollowTheMarkerAndTheProgram",
     {{Act::Type, kMarkerBox, "12.5"},
      {Act::ArrowUp, kMarkerBox},
      {Act::Type, kInletPressureBox, "130"},
      {Act::EditRamp, kRampTable, "150", 0, 1},
      {Act::EditRamp, kRampTable, "abc", 0, 0},
      {Act::EditRamp, kRampTable, "10", 0, 0}}},
};

// Makes one test for each script, with a fixture of its own, so no script sees what another left
// in its windows. The last argument puts the script's name in place of a number, and a failing or
// filtered test can be found by it.
INSTANTIATE_TEST_SUITE_P(Scripts, MethodWindowUnderWineTest, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::win32
