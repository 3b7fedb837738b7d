// Ending the program under Wine while the oven program window holds unsaved edits: the
// calculator's close box and Alt+F4 ask first, and only when there are edits; Cancel keeps the
// run, Save ends it once the method is saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ModalAnswerer.h"
#include "RealDialog.h"
#include "ids/MethodWindowIds.h"
#include "ids/ResourceIds.h"
#include "win32/RegistryMethodFiles.h"

namespace ostrel::win32 {
namespace {

using namespace method_ids;

constexpr const char* kQuitQuestion =
    "В методе есть несохранённые изменения. Сохранить их перед выходом из Ostrel?";

class MethodWindowQuitTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegistryMethodFiles().RememberMethodPath({});
        ASSERT_TRUE(real.Dialog().Create());
        // A column whose program the window computes, so that it can be saved.
        real.TypeOver(ids::kColumnLengthEdit, "30");
        real.TypeOver(ids::kInnerDiameterEdit, "0.25");
        real.TypeOver(ids::kFilmThicknessEdit, "0.25");
        real.TypeOver(ids::kColumnTemperatureEdit, "50");
        real.TypeOver(ids::kInletPressureEdit, "100");
        SendMessageW(real.Window(), WM_SYSCOMMAND, COstrelDlg::kMethodCommand, 0);
        window = real.Dialog().MethodWindow();
        ASSERT_NE(window, nullptr);
    }
    // A method saved here is no later test's last method.
    void TearDown() override {
        RegistryMethodFiles().RememberMethodPath({});
        std::filesystem::remove_all(folder);
    }

    // The initial hold typed over, as a user's keys change it.
    void Edit() {
        SetWindowTextW(window->Controls().Control(kInitialHoldBox), L"3");
        real.Pump();
    }

    // Alt+F4 and the system menu's Close.
    void PressAltF4() {
        SendMessageW(real.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
        real.Pump();
    }

    FixedLanguage languages{1049};
    RealDialog real{languages};
    CMethodWindow* window = nullptr;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ostrel-quit";
};

TEST_F(MethodWindowQuitTest, NoQuestionWithoutEdits) {
    const ModalAnswerer answerer("", IDCANCEL);
    PressAltF4();
    EXPECT_TRUE(real.Dialog().HasEnded());
    EXPECT_TRUE(answerer.Messages().empty());
}

// Closed alone the oven program window keeps its edits; the calculator's close box then asks,
// showing it again, and Cancel keeps the run; Alt+F4 asks too, and Don't save ends it.
TEST_F(MethodWindowQuitTest, TheCloseBoxAndAltF4AskAndCancelKeepsTheRun) {
    Edit();
    SendMessageW(window->Window(), WM_CLOSE, 0, 0);
    ASSERT_FALSE(IsWindowVisible(window->Window()));
    {
        const ModalAnswerer answerer("", IDCANCEL);
        SendMessageW(real.Window(), WM_CLOSE, 0, 0);
        real.Pump();
        EXPECT_EQ(answerer.Messages(), (std::vector<std::string>{kQuitQuestion}));
    }
    EXPECT_FALSE(real.Dialog().HasEnded());
    EXPECT_TRUE(IsWindowVisible(window->Window()));
    EXPECT_DOUBLE_EQ(window->Controls().NumberValue(kInitialHoldBox), 3);
    {
        const ModalAnswerer answerer("", IDNO);
        PressAltF4();
        EXPECT_EQ(answerer.Messages(), (std::vector<std::string>{kQuitQuestion}));
        EXPECT_EQ(answerer.ChoosersAnswered(), 0);
    }
    EXPECT_TRUE(real.Dialog().HasEnded());
}

// Save goes through the chooser, and the run ends once the method is written.
TEST_F(MethodWindowQuitTest, SaveEndsTheRunOnceTheMethodIsSaved) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "kept.ostrel-method";
    Edit();
    {
        const ModalAnswerer answerer(file.string(), IDYES);
        PressAltF4();
        EXPECT_EQ(answerer.ChoosersAnswered(), 1);
    }
    EXPECT_TRUE(real.Dialog().HasEnded());
    std::ifstream saved(file);
    const std::string text{std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("\"initialHoldMin\": 3"), std::string::npos) << text;
}

}  // namespace
}  // namespace ostrel::win32
