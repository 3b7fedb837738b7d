// The oven program window's editing on real controls under Wine: the translation page after a
// restart and after Apply, its warnings, Undo of the ramps, Add ramp after the selection, the
// caption, and Open asking before it replaces edits, its chooser in the method's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ModalAnswerer.h"
#include "OpenMethodWindow.h"
#include "RealDialog.h"
#include "RealMethodWindow.h"
#include "ShownMethodWindow.h"
#include "ids/ResourceIds.h"
#include "tests/support/FirstVersionMethod.h"
#include "win32/RegistryMethodFiles.h"
#include "win32/WideText.h"

namespace ostrel::win32 {
namespace {

using namespace method_ids;
using testing::kFirstVersionMethod;

constexpr const char* kTitle = "Oven program and method translation";

std::string WindowTextOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return ToUtf8(text);
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

// After a restart the new column is the last method's own, not the calculator's start-up one.
TEST(MethodWindowEditingFromCalculatorTest, TheNewColumnStartsAsTheLastMethodsColumn) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "ostrel-first-version.ostrel-method";
    std::ofstream(file) << kFirstVersionMethod;
    RegistryMethodFiles memory;
    memory.RememberMethodPath(file.string());
    FixedLanguage languages{1033};
    RealDialog real{languages};
    ASSERT_TRUE(real.Dialog().Create());
    SendMessageW(real.Window(), WM_SYSCOMMAND, COstrelDlg::kMethodCommand, 0);
    CMethodWindow* window = real.Dialog().MethodWindow();
    ASSERT_NE(window, nullptr);
    const MethodWindowControls& controls = window->Controls();
    EXPECT_DOUBLE_EQ(controls.NumberValue(kNewColumnEditor.lengthBox), 15);
    EXPECT_DOUBLE_EQ(controls.NumberValue(kNewColumnEditor.diameterBox), 0.18);
    EXPECT_EQ(controls.GetComboSelection(kNewColumnEditor.gasCombo), 1);
    SendMessageW(window->Window(), WM_CLOSE, 0, 0);
    memory.RememberMethodPath({});
    std::filesystem::remove(file);
}

class MethodWindowEditingTest : public ShownMethodWindow {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Caption() { return WindowTextOf(real.Window().Window()); }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ostrel-editing-test";
};

// The page warns as ostrel-cli translate does (15.6 cm/s below hydrogen's optimum); after Apply
// it translates the applied method to itself, G = 1.
TEST_F(MethodWindowEditingTest, TheTranslationWarnsAsTheToolAndStartsAgainAfterApply) {
    real.TypeOver(kInletPressureBox, "50");
    real.ClickTab(1);
    real.Choose(kNewColumnEditor.gasCombo, 1);
    const std::string warning = real.Text(kTranslationWarningText);
    EXPECT_NE(warning.find("15.6 cm/s is below the optimum range of Hydrogen"), std::string::npos)
        << warning;

    real.Choose(kCriterionCombo, 1);  // speed gain
    real.TypeOver(kCriterionValueBox, "4.5");
    ASSERT_TRUE(StartsWith(real.Text(kTranslationResultText), "G = 4.5000"));
    real.ClickButton(kApplyTranslationButton);
    EXPECT_EQ(real.Rows(kRampTable).at(0).at(0), "45.00");
    EXPECT_TRUE(StartsWith(real.Text(kTranslationResultText), "G = 1.0000"))
        << real.Text(kTranslationResultText);
    EXPECT_EQ(real.Window().Controls().GetComboSelection(kCriterionCombo), 0);
    EXPECT_EQ(real.Rows(kTranslatedProgramTable).at(1).at(1), "45.00");
    EXPECT_EQ(real.Text(kTranslationWarningText).find("Speed gain"), std::string::npos);
}

// A removed ramp comes back with Ctrl+Z, and a ramp is added after the selected one.
TEST_F(MethodWindowEditingTest, UndoBringsBackARemovedRampAndAddInsertsAfterTheSelection) {
    const auto started = real.Rows(kRampTable);
    ASSERT_EQ(started.size(), 2u);
    real.ClickRow(kRampTable, 0);
    real.ClickButton(kAddRampButton);
    const auto added = real.Rows(kRampTable);
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added[0], started[0]);
    EXPECT_EQ(added[1], (std::vector<std::string>{"10.0", "250.0", "0.0"}));
    EXPECT_EQ(added[2], started[1]);
    real.ClickRow(kRampTable, 0);
    real.ClickButton(kRemoveRampButton);
    ASSERT_EQ(real.Rows(kRampTable).size(), 2u);

    real.PressWindowKey(real.Control(kRampTable), 'Z', true);
    EXPECT_EQ(real.Rows(kRampTable), added);
    real.PressWindowKey(real.Control(kRampTable), 'Z', true);
    EXPECT_EQ(real.Rows(kRampTable), started);
    EXPECT_FALSE(real.Enabled(kUndoButton));
}

// Add ramp selects the ramp it added, so that a second one comes after it, in order.
TEST_F(MethodWindowEditingTest, AddRampTwiceAddsInOrderAfterTheSelection) {
    const auto started = real.Rows(kRampTable);
    ASSERT_EQ(started.size(), 2u);
    real.ClickRow(kRampTable, 0);
    real.ClickButton(kAddRampButton);
    real.ClickButton(kAddRampButton);
    const auto added = real.Rows(kRampTable);
    ASSERT_EQ(added.size(), 4u);
    EXPECT_EQ(added[0], started[0]);
    EXPECT_EQ(added[1], (std::vector<std::string>{"10.0", "250.0", "0.0"}));
    EXPECT_EQ(added[2], (std::vector<std::string>{"10.0", "275.0", "0.0"}));
    EXPECT_EQ(added[3], started[1]);
    EXPECT_EQ(real.Window().Controls().SelectedTableRow(kRampTable), 2);
}

// Save method offers the open method's own name; a new method the default one.
TEST_F(MethodWindowEditingTest, SaveMethodOffersTheOpenFilesName) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "split 1.5.ostrel-method";
    {
        const ModalAnswerer answerer(file.string());
        real.PressWindowKey(real.Control(kInitialHoldBox), 'S', true);
        EXPECT_EQ(answerer.OfferedNames(), (std::vector<std::string>{"Program.ostrel-method"}));
    }
    real.TypeOver(kInitialHoldBox, "4");
    {
        const ModalAnswerer answerer(file.string());
        real.PressWindowKey(real.Control(kInitialHoldBox), 'S', true);
        EXPECT_EQ(answerer.OfferedNames(), (std::vector<std::string>{"split 1.5.ostrel-method"}));
    }
}

// The caption names the method file and marks edits; Ctrl+O over edits asks first with our
// buttons: Cancel keeps them; Don't save goes on to the chooser, which starts in the method's
// folder, so that a name typed alone opens the file there.
TEST_F(MethodWindowEditingTest, CtrlOAsksBeforeReplacingEditsAndTheCaptionSaysSo) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "split.ostrel-method";
    EXPECT_EQ(Caption(), kTitle);
    real.TypeOver(kInitialHoldBox, "3");
    EXPECT_EQ(Caption(), std::string("Untitled* — ") + kTitle);
    {
        const ModalAnswerer answerer(file.string());
        real.PressWindowKey(real.Control(kInitialHoldBox), 'S', true);
        ASSERT_EQ(answerer.ChoosersAnswered(), 1);
    }
    EXPECT_EQ(Caption(), std::string("split.ostrel-method — ") + kTitle);
    real.TypeOver(kInitialHoldBox, "4");
    EXPECT_EQ(Caption(), std::string("split.ostrel-method* — ") + kTitle);
    {
        const ModalAnswerer answerer("split.ostrel-method", IDCANCEL);
        real.PressWindowKey(real.Control(kInitialHoldBox), 'O', true);
        EXPECT_EQ(answerer.ChoosersAnswered(), 0);
        EXPECT_EQ(answerer.ButtonTexts(),
                  (std::vector<std::vector<std::string>>{{"&Save", "&Don't save", "Cancel"}}));
    }
    EXPECT_DOUBLE_EQ(real.Window().Controls().NumberValue(kInitialHoldBox), 4);
    {
        const ModalAnswerer answerer("split.ostrel-method", IDNO);
        real.PressWindowKey(real.Control(kInitialHoldBox), 'O', true);
        EXPECT_EQ(answerer.ChoosersAnswered(), 1);
        EXPECT_EQ(answerer.Messages().size(), 1u);  // the question alone
    }
    EXPECT_DOUBLE_EQ(real.Window().Controls().NumberValue(kInitialHoldBox), 3);
    EXPECT_EQ(Caption(), std::string("split.ostrel-method — ") + kTitle);
}

}  // namespace
}  // namespace ostrel::win32
