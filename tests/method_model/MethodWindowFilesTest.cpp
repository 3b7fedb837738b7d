// The files the oven program window saves: the table as CSV, the plot as SVG and PNG.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "OpenMethodWindow.h"
#include "display/CsvText.h"

namespace ostrel::testing {
namespace {

using namespace method_ids;

std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

class MethodWindowFilesTest : public OpenMethodWindow {
protected:
    void SetUp() override {
        folder = std::filesystem::path(::testing::TempDir()) /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

// A header of one-line titles, quoted where they hold a comma, then a line per row.
TEST_F(MethodWindowFilesTest, TheTableIsCsvWithItsTitles) {
    Open();
    const std::string csv = model->TableCsv();
    EXPECT_EQ(csv.find('\r'), std::string::npos);
    const std::vector<std::string> lines = LinesOf(csv);
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0],
              "\"Time, min\",\"Oven, °C\",\"Constant pressure Flow, mL/min\","
              "\"Constant pressure Average velocity, cm/s\",\"Constant pressure Holdup time, min\","
              "\"Constant flow Inlet pressure, kPa\",\"Constant flow Average velocity, cm/s\","
              "\"Constant flow Holdup time, min\"");
    EXPECT_EQ(lines[1] + '\n', CsvLine(Rows()[0]));
    EXPECT_EQ(lines[1].rfind("0.00,50.0,", 0), 0u);
    EXPECT_EQ(lines[29].rfind("28.00,300.0,", 0), 0u);
}

// A language module's title may hold quotes: they are doubled, not escaped by backslashes.
TEST_F(MethodWindowFilesTest, AQuoteInATitleIsDoubled) {
    controls.SetString(kTime, "Time \"t\", min");
    Open();
    EXPECT_EQ(model->TableCsv().rfind("\"Time \"\"t\"\", min\",\"Oven, °C\",", 0), 0u);
}

TEST_F(MethodWindowFilesTest, SavesWhereTheUserChoosesAndSaysWhenItCannot) {
    Open();
    const std::filesystem::path csv = folder / "table.csv";
    controls.SetChosenPath(csv.string());
    Click(kSaveCsvButton);
    EXPECT_EQ(controls.LastChooserTitle(), "Save table (CSV)...");
    EXPECT_EQ(controls.LastOfferedName(), "Program.csv");
    EXPECT_EQ(Contents(csv), model->TableCsv());

    const std::filesystem::path svg = folder / "plot.svg";
    controls.SetChosenPath(svg.string());
    Click(kSaveSvgButton);
    EXPECT_EQ(controls.LastOfferedName(), "Program.svg");
    EXPECT_EQ(Contents(svg), model->PlotSvgText());

    const std::filesystem::path png = folder / "plot.png";
    controls.SetChosenPath(png.string());
    Click(kSavePngButton);
    EXPECT_EQ(controls.SavedImages(), std::vector<std::string>{png.string()});
    EXPECT_TRUE(controls.Warnings().empty());

    const std::string missing = (folder / "missing" / "table.csv").string();
    controls.SetChosenPath(missing);
    Click(kSaveCsvButton);
    EXPECT_EQ(controls.Warnings(), std::vector<std::string>{"Could not save the file " + missing});
    EXPECT_FALSE(model->SavePlotSvg(missing));
}

TEST_F(MethodWindowFilesTest, ACancelledChoiceSavesNothing) {
    Open();
    controls.SetChosenPath("");
    for (const int button : {kSaveCsvButton, kSavePngButton, kSaveSvgButton}) Click(button);
    EXPECT_TRUE(controls.SavedImages().empty());
    EXPECT_TRUE(controls.Warnings().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// While the input is refused the saves are disabled, and a click that gets through anyway saves
// nothing: the figures of the inputs before would be saved as the answer to the new ones.
TEST_F(MethodWindowFilesTest, NothingIsSavedWhileARefusalStands) {
    const int saves[] = {kSaveCsvButton, kSavePngButton, kSaveSvgButton};
    Open();
    for (const int button : saves) EXPECT_TRUE(controls.IsEnabled(button)) << button;
    EditRamp(1, 1, "150");
    ASSERT_FALSE(Status().empty());
    controls.SetChosenPath((folder / "stale").string());
    for (const int button : saves) {
        EXPECT_FALSE(controls.IsEnabled(button)) << button;
        Click(button);
    }
    EXPECT_EQ(controls.LastChooserTitle(), "");
    EXPECT_TRUE(controls.SavedImages().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    EditRamp(1, 1, "300");
    for (const int button : saves) EXPECT_TRUE(controls.IsEnabled(button)) << button;
}

}  // namespace
}  // namespace ostrel::testing
