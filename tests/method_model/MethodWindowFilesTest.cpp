// The files the oven program window saves: the table as CSV, the plot as SVG and PNG.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "OpenMethodWindow.h"
#include "display/CsvText.h"
#include "tests/support/TestFolder.h"

namespace ostrel::testing {
namespace {

using namespace method_ids;

std::string Contents(const std::filesystem::path& path) {
    // Binary mode returns the bytes as saved, so line ends are compared too. A file that does not
    // open reads as empty text, which then differs from the expected contents.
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
    TestFolder folder;
};

// The conditions as comment lines, a header of one-line titles, quoted where they hold a comma,
// then a line per row.
TEST_F(MethodWindowFilesTest, TheTableIsCsvWithItsTitles) {
    Open();
    const std::string csv = model->TableCsv();
    EXPECT_EQ(csv.find('\r'), std::string::npos);
    const std::vector<std::string> lines = LinesOf(csv);
    // 7 condition lines, 1 header and 29 rows, one for each minute from 0 to 28.
    ASSERT_EQ(lines.size(), 37u);
    const std::vector<std::string> comments(lines.begin(), lines.begin() + 7);
    EXPECT_EQ(
        comments,
        (std::vector<std::string>{
            "# Column: 30.00 m × 0.250 mm × 0.250 µm", "# Carrier gas: Helium",
            "# Column outlet: 1 atm", "# Constant pressure: inlet 100.0 kPa, gauge",
            "# Constant flow: " + Rows()[0][2] + " mL/min, the starting flow at constant pressure",
            "# Program: 50.0 °C, hold 2.00 min; 10.00 °C/min to 200.0 °C, hold 1.00 min; "
            "20.00 °C/min to 300.0 °C, hold 5.00 min",
            "# Flows at 25 °C and 1 atm"}));
    // Window titles break over lines, as in "Time\nmin"; the file joins the parts with a space, or
    // a comma before the unit, and the comma is why the titles are quoted.
    EXPECT_EQ(lines[7],
              "\"Time, min\",\"Oven, °C\",\"Constant pressure Flow at 25 °C and 1 atm, mL/min\","
              "\"Constant pressure Average velocity, cm/s\",\"Constant pressure Holdup time, min\","
              "\"Constant flow Inlet pressure, kPa\",\"Constant flow Average velocity, cm/s\","
              "\"Constant flow Holdup time, min\"");
    // CsvLine ends its line with a newline, which splitting has removed.
    EXPECT_EQ(lines[8] + '\n', CsvLine(Rows()[0]));
    EXPECT_EQ(lines[8].rfind("0.00,50.0,", 0), 0u);
    EXPECT_EQ(lines[36].rfind("28.00,300.0,", 0), 0u);
}

// The conditions follow the inputs: another outlet, unit, gas and program.
TEST_F(MethodWindowFilesTest, TheConditionsAreThoseOfTheFiguresInTheFile) {
    MethodWindowStart start = ExampleStart(PressureUnit::Psi);
    start.setup.gas = CarrierGasTable::Entry(1);
    // An absolute pressure of 0 is what the window reports as Vacuum.
    start.setup.outletAbsDyn = 0;
    start.inletGaugeDyn = 10 * PressureUnitFactor(PressureUnit::Psi);
    Open(start);
    EditRamp(1, 0, "7.5");
    const std::vector<std::string> lines = LinesOf(model->TableCsv());
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(lines[1], "# Carrier gas: Hydrogen");
    EXPECT_EQ(lines[2], "# Column outlet: Vacuum");
    EXPECT_EQ(lines[3], "# Constant pressure: inlet 10.0 psi, gauge");
    EXPECT_EQ(lines[5],
              "# Program: 50.0 °C, hold 2.00 min; 10.00 °C/min to 200.0 °C, hold 1.00 min; "
              "7.50 °C/min to 300.0 °C, hold 5.00 min");

    Choose(kProgramColumn.outletCombo, 2);
    // The inlet is 10 psi gauge, about 24.7 psi absolute, so an outlet of 20 psi is still below it
    // and the figures are not refused.
    Type(kProgramColumn.outletPressureBox, 20);
    EXPECT_EQ(LinesOf(model->TableCsv()).at(2), "# Column outlet: 20.0 psi, absolute");
}

// A line break in a language module's text stays inside its comment line.
TEST_F(MethodWindowFilesTest, EveryConditionStaysOnItsCommentLine) {
    // Set before Open, so the window starts with this text. Each of the three break characters
    // becomes a space of its own, which gives one space after Carrier and two before Helium.
    controls.SetString(kGasCondition, "Carrier\ngas:\r\n%1");
    Open();
    const std::vector<std::string> lines = LinesOf(model->TableCsv());
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(lines[1], "# Carrier gas:  Helium");
    // A break let through would make a line without the # and push the header off position 7.
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(lines[i].rfind("# ", 0), 0u) << lines[i];
    EXPECT_EQ(lines[7].rfind("\"Time, min\",", 0), 0u);
}

// The plot's file carries the same conditions under it, joined into lines that fit its width.
TEST_F(MethodWindowFilesTest, ThePlotsCaptionCarriesTheConditions) {
    Open();
    const std::vector<std::string> caption = controls.ShownPlot().caption;
    ASSERT_FALSE(caption.empty());
    EXPECT_LE(caption.size(), 3u);
    std::string joined;
    // Joining with "; " undoes the wrapping, since the caption's lines break where two parts would
    // have been joined that way.
    for (const std::string& line : caption) joined += (joined.empty() ? "" : "; ") + line;
    std::string comments;
    for (const std::string& line : LinesOf(model->TableCsv())) {
        if (line.rfind("# ", 0) == 0) comments += (comments.empty() ? "" : "; ") + line.substr(2);
    }
    // Equality means that wrapping neither lost, repeated nor reordered a condition.
    EXPECT_EQ(joined, comments);
    const std::string svg = model->PlotSvgText();
    for (const std::string& line : caption) {
        // The markup on both sides makes sure that the whole caption line is one text element.
        EXPECT_NE(svg.find(">" + line + "</text>"), std::string::npos) << line;
    }
}

// A language module's title may hold quotes: they are doubled, not escaped by backslashes.
TEST_F(MethodWindowFilesTest, AQuoteInATitleIsDoubled) {
    controls.SetString(kTime, "Time \"t\", min");
    Open();
    const std::string csv = model->TableCsv();
    // The header is the first line that opens with a quote and Time, after the comments. If it is
    // absent, npos + 1 wraps to 0, the whole file is searched and the check fails on its leading
    // #.
    EXPECT_EQ(
        csv.substr(csv.find("\n\"Time") + 1).rfind("\"Time \"\"t\"\", min\",\"Oven, °C\",", 0), 0u);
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
    EXPECT_EQ(controls.RenderedImages(), 1);
    // The picture's bytes come from the controls, not from the model; the 1 at the end matches the
    // count of images rendered so far.
    EXPECT_EQ(Contents(png), InMemoryMethodControls::kFakePng + std::string("1"));
    EXPECT_TRUE(controls.Warnings().empty());

    // The folder named missing is never created, and saving does not create it.
    const std::string missing = (folder / "missing" / "table.csv").string();
    controls.SetChosenPath(missing);
    Click(kSaveCsvButton);
    EXPECT_EQ(controls.Warnings(), std::vector<std::string>{"Could not save the file " + missing +
                                                            ": the folder does not exist"});
    // Called directly, the save reports its fault as a value, without a chooser.
    EXPECT_EQ(model->SavePlotSvg(missing).fault, FileFault::Missing);
}

TEST_F(MethodWindowFilesTest, ACancelledChoiceSavesNothing) {
    Open();
    controls.SetChosenPath("");
    for (const int button : {kSaveCsvButton, kSavePngButton, kSaveSvgButton}) Click(button);
    // No image was rendered, so the path is asked for before the drawing starts.
    EXPECT_EQ(controls.RenderedImages(), 0);
    EXPECT_TRUE(controls.Warnings().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// While the input is refused the saves are disabled, and a click that gets through anyway saves
// nothing: the figures of the inputs before would be saved as the answer to the new ones.
TEST_F(MethodWindowFilesTest, NothingIsSavedWhileARefusalStands) {
    const int saves[] = {kSaveCsvButton, kSavePngButton, kSaveSvgButton, kSaveMethodButton};
    Open();
    for (const int button : saves) EXPECT_TRUE(controls.IsEnabled(button)) << button;
    // The second ramp starts at 200 °C, so 150 °C is refused.
    EditRamp(1, 1, "150");
    ASSERT_FALSE(Status().empty());
    // A usable path is set, so a save that ran would leave a file behind.
    controls.SetChosenPath((folder / "stale").string());
    for (const int button : saves) {
        EXPECT_FALSE(controls.IsEnabled(button)) << button;
        Click(button);
    }
    EXPECT_EQ(controls.LastChooserTitle(), "");
    EXPECT_EQ(controls.RenderedImages(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    EditRamp(1, 1, "300");
    for (const int button : saves) EXPECT_TRUE(controls.IsEnabled(button)) << button;
}

}  // namespace
}  // namespace ostrel::testing
