// The oven program window's files: the saved plot and chromatograms, and method files saved,
// opened, damaged and held open.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "MethodWindowFixture.h"
#include "ModalAnswerer.h"
#include "win32/GdiPlusApi.h"

namespace ostrel::win32 {
namespace {

using namespace method_ids;

// The plot at the image's size, both curves in their colours. (Wine's GDI+ draws lines without
// antialiasing whatever the smoothing mode, so their edges are not checked here.)
TEST_F(MethodWindowTest, SavesThePlotAsAPngImageOfItsSizeWithBothCurves) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "ostrel-plot.png";
    ASSERT_TRUE(real.Window().SavePlotPng(file.string()));
    int pressureBlue = 0;
    int flowRed = 0;
    {
        Gdiplus::Bitmap image(file.wstring().c_str());
        ASSERT_EQ(image.GetWidth(), 1200u);
        ASSERT_EQ(image.GetHeight(), 700u);
        for (UINT y = 0; y < image.GetHeight(); ++y) {
            for (UINT x = 0; x < image.GetWidth(); ++x) {
                Gdiplus::Color pixel;
                image.GetPixel(static_cast<INT>(x), static_cast<INT>(y), &pixel);
                const Gdiplus::ARGB rgb = pixel.GetValue() & 0xffffff;
                pressureBlue += rgb == 0x1f5fbf;
                flowRed += rgb == 0xc03020;
            }
        }
    }
    std::filesystem::remove(file);
    EXPECT_GT(pressureBlue, 500);
    EXPECT_GT(flowRed, 500);
}

// Both chromatograms of the translation page through the chooser: one image twice the saved
// plot's height with a trace in each half, and one SVG with both plots, the translated one under.
TEST_F(MethodWindowTest, SavesBothChromatogramsOfTheTranslation) {
    real.ClickTab(1);
    const auto folder = std::filesystem::temp_directory_path();
    const std::filesystem::path png = folder / "ostrel-chromatograms.png";
    const std::filesystem::path svg = folder / "ostrel-chromatograms.svg";
    for (const auto& [file, button] : {std::pair{png, kSaveChromatogramsPngButton},
                                       std::pair{svg, kSaveChromatogramsSvgButton}}) {
        const ModalAnswerer answerer(file.string());
        real.ClickButton(button);
        EXPECT_EQ(answerer.ChoosersAnswered(), 1) << button;
        EXPECT_TRUE(answerer.Messages().empty()) << button;
    }
    std::array<int, 2> traceInHalf{};
    {
        Gdiplus::Bitmap image(png.wstring().c_str());
        ASSERT_EQ(image.GetWidth(), 1200u);
        ASSERT_EQ(image.GetHeight(), 1400u);
        for (UINT y = 0; y < image.GetHeight(); ++y) {
            for (UINT x = 0; x < image.GetWidth(); ++x) {
                Gdiplus::Color pixel;
                image.GetPixel(static_cast<INT>(x), static_cast<INT>(y), &pixel);
                traceInHalf[y / 700] += (pixel.GetValue() & 0xffffff) == 0x1f5fbf;
            }
        }
    }
    std::ifstream file(svg, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    file.close();
    std::filesystem::remove(png);
    std::filesystem::remove(svg);
    EXPECT_GT(traceInHalf[0], 100);
    EXPECT_GT(traceInHalf[1], 100);
    const std::size_t second = text.find("<g transform=\"translate(0 700)\">");
    ASSERT_NE(second, std::string::npos);
    const auto& controls = real.Window().Controls();
    const std::size_t original = text.find(">" + controls.LoadString(kOriginalMethod) + "<");
    const std::size_t translated = text.find(">" + controls.LoadString(kTranslatedMethod) + "<");
    ASSERT_NE(translated, std::string::npos);
    EXPECT_LT(original, second);
    EXPECT_GT(translated, second);
}

// The inputs a method file holds, as the window shows them.
struct MethodInputs {
    std::vector<double> numbers;
    std::vector<std::vector<std::string>> ramps;

    bool operator==(const MethodInputs&) const = default;
};

class MethodWindowFileTest : public MethodWindowTest {
protected:
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }

    MethodInputs Inputs() {
        MethodInputs inputs;
        for (const int box :
             {kProgramColumn.lengthBox, kProgramColumn.diameterBox, kProgramColumn.filmBox,
              kInletPressureBox, kInitialTemperatureBox, kInitialHoldBox, kTableStepBox}) {
            inputs.numbers.push_back(real.Window().Controls().NumberValue(box));
        }
        inputs.ramps = real.Rows(kRampTable);
        return inputs;
    }

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "ostrel-window.ostrel-method";
};

// Ctrl+S saves through the chooser, the Open button reads it back.
TEST_F(MethodWindowFileTest, SavesAMethodAndOpensItBack) {
    real.TypeOver(kProgramColumn.lengthBox, "15");
    real.TypeOver(kInletPressureBox, "150");
    real.EditCell(kRampTable, 0, 0, "7.5");
    const MethodInputs saved = Inputs();
    const auto figures = real.Rows(kFigureTable);
    {
        const ModalAnswerer answerer(file.string());
        real.PressWindowKey(real.Control(kInitialHoldBox), 'S', true);
        EXPECT_EQ(answerer.ChoosersAnswered(), 1);
    }
    ASSERT_TRUE(std::filesystem::exists(file));

    real.TypeOver(kProgramColumn.lengthBox, "60");
    real.TypeOver(kInitialTemperatureBox, "35");
    real.ClickButton(kAddRampButton);
    ASSERT_NE(Inputs(), saved);
    {
        // The edits since are given up when Open asks.
        const ModalAnswerer answerer(file.string(), IDNO);
        real.ClickButton(kOpenMethodButton);
        EXPECT_EQ(answerer.ChoosersAnswered(), 1);
        EXPECT_EQ(answerer.ButtonTexts().size(), 1u);
        EXPECT_EQ(answerer.Messages().size(), 1u);
    }
    EXPECT_EQ(Inputs(), saved);
    EXPECT_EQ(real.Rows(kFigureTable), figures);
}

// Ctrl+O opens the chooser too; a file that is not a method is named in a message and the
// inputs stay as they were.
TEST_F(MethodWindowFileTest, ADamagedFileGivesItsMessageAndChangesNothing) {
    std::ofstream(file) << "{\"format\": \"ostrel-method\", \"version\": 1, \"column\":";
    real.TypeOver(kInitialTemperatureBox, "45");
    const MethodInputs before = Inputs();
    const auto figures = real.Rows(kFigureTable);
    std::vector<std::string> messages;
    {
        // Asked first about the edit, the user gives it up.
        const ModalAnswerer answerer(file.string(), IDNO);
        real.PressWindowKey(real.Control(kFigureTable), 'O', true);
        EXPECT_EQ(answerer.ChoosersAnswered(), 1);
        messages = answerer.Messages();
    }
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].find("is damaged"), std::string::npos) << messages[1];
    EXPECT_NE(messages[1].find("ostrel-window.ostrel-method"), std::string::npos) << messages[1];
    EXPECT_EQ(Inputs(), before);
    EXPECT_EQ(real.Rows(kFigureTable), figures);
}

// A file another program holds open (as a spreadsheet holds a CSV) cannot be replaced: the
// message says so and the old file keeps its bytes, with nothing left beside it.
TEST_F(MethodWindowFileTest, ASaveOverAFileHeldOpenKeepsTheOldFileAndSaysWhy) {
    std::ofstream(file) << "old";
    const HANDLE held = CreateFileW(file.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::vector<std::string> messages;
    {
        const ModalAnswerer answerer(file.string());
        real.ClickButton(kSaveMethodButton);
        EXPECT_EQ(answerer.ChoosersAnswered(), 1);
        messages = answerer.Messages();
    }
    CloseHandle(held);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Could not save the file " + file.string() +
                               ": access is denied. The old file is unchanged");
    std::ifstream kept(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
    kept.close();
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("." + file.filename().string()))
            << "left behind: " << entry.path().string();
    }
    // Let go, the same save replaces it.
    {
        const ModalAnswerer answerer(file.string());
        real.ClickButton(kSaveMethodButton);
        EXPECT_TRUE(answerer.Messages().empty());
    }
    std::ifstream replaced(file);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(replaced), {}).find("ostrel-method"),
              std::string::npos);
}

// While a refusal stands there is no method to save: Ctrl+S does nothing.
TEST_F(MethodWindowFileTest, CtrlSDoesNothingWhileSavingIsDisabled) {
    real.EditCell(kRampTable, 0, 0, "abc");
    ASSERT_FALSE(IsWindowEnabled(real.Control(kSaveMethodButton)));
    const ModalAnswerer answerer(file.string());
    real.PressWindowKey(real.Control(kInitialHoldBox), 'S', true);
    EXPECT_EQ(answerer.ChoosersAnswered(), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace ostrel::win32
