// The chromatogram in the oven program window: the program page's plot and peak table, and the
// original and translated chromatograms of the translation page.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "OpenMethodWindow.h"
#include "display/NumberText.h"
#include "method_model/PeakTexts.h"

namespace ostrel::testing {
namespace {

using namespace method_ids;

constexpr int kChromatogramQuantity = 4;
constexpr int kHydrogen = 1;
constexpr int kSpeedGainCriterion = 1;

class ChromatogramWindowTest : public OpenMethodWindow {
protected:
    void ShowTranslationPage() {
        controls.SetVisible(kTranslationPage, true);
        model->OnTranslationShown();
    }
    std::vector<std::string> LabelTexts(int plotId) const {
        std::vector<std::string> texts;
        for (const PlotLabel& label : controls.ShownPlot(plotId).labels) {
            texts.push_back(label.text);
        }
        return texts;
    }
    std::vector<std::string> MarkedNames(int plotId) const {
        std::vector<std::string> names;
        for (const PlotLabel& label : controls.ShownPlot(plotId).labels) {
            if (label.marked) names.push_back(label.text);
        }
        return names;
    }
    // A name the plot does not show fails the test there, by the exception's message.
    const PlotLabel& Label(int plotId, const std::string& name) const {
        const auto& labels = controls.ShownPlot(plotId).labels;
        const auto found = std::find_if(labels.begin(), labels.end(),
                                        [&](const PlotLabel& label) { return label.text == name; });
        if (found == labels.end()) {
            throw std::runtime_error("the plot shows no label " + name);
        }
        return *found;
    }
};

// The compound list offers each shipped library on each of its phases; the alkanes come first.
TEST_F(ChromatogramWindowTest, ShowsTheAlkanesPeaksAndTheirTable) {
    Open();
    const std::vector<std::string> sources = controls.ComboItems(kCompoundsCombo);
    EXPECT_EQ(sources.front(), "Leppert2020b, FS5ms");
    EXPECT_NE(std::find(sources.begin(), sources.end(), "Blumberg2017, Wax"), sources.end());
    EXPECT_EQ(controls.ControlText(kCompoundsLabel), "Compounds");
    EXPECT_TRUE(controls.TableRows(kPeakTable).empty());  // until the chromatogram is chosen

    Choose(kQuantityCombo, kChromatogramQuantity);
    const PlotContent& plot = controls.ShownPlot();
    EXPECT_EQ(plot.xTitle, "Time, min");
    EXPECT_EQ(plot.yTitle, "Signal, % of the tallest peak");
    ASSERT_FALSE(plot.labels.empty());
    EXPECT_FALSE(plot.caption.empty());
    const auto rows = controls.TableRows(kPeakTable);
    EXPECT_EQ(controls.ColumnTitles(kPeakTable),
              (std::vector<std::string>{"Compound", "Retention time\nmin", "σ\ns",
                                        "Resolution to next", "Note"}));
    // A row per eluted label, at its apex's time.
    ASSERT_GE(rows.size(), plot.labels.size());
    for (std::size_t index = 0; index < plot.labels.size(); ++index) {
        EXPECT_EQ(rows[index][0], plot.labels[index].text);
        EXPECT_EQ(rows[index][1], FormatFixed(plot.labels[index].x, 3));
    }
    EXPECT_EQ(rows.front()[0], "C9");

    Choose(kQuantityCombo, 0);
    EXPECT_TRUE(controls.ShownPlot().labels.empty());
    EXPECT_TRUE(controls.TableRows(kPeakTable).empty());
}

// Another source replaces the peaks; a longer column delays every one of them.
TEST_F(ChromatogramWindowTest, FollowsTheCompoundsAndTheColumn) {
    Open();
    Choose(kQuantityCombo, kChromatogramQuantity);
    const double c12Min = Label(kProgramPlot, "C12").x;
    Type(kProgramColumn.lengthBox, 60);
    EXPECT_GT(Label(kProgramPlot, "C12").x, c12Min);

    const std::vector<std::string> sources = controls.ComboItems(kCompoundsCombo);
    const auto wax = std::find(sources.begin(), sources.end(), "Blumberg2017, Wax");
    Choose(kCompoundsCombo, static_cast<int>(wax - sources.begin()));
    const std::vector<std::string> names = LabelTexts(kProgramPlot);
    EXPECT_EQ(std::count(names.begin(), names.end(), "C12"), 0);
    EXPECT_FALSE(names.empty());
}

// Every input that moves a peak moves it, whatever was shown before; the marker moves none.
TEST_F(ChromatogramWindowTest, EveryRetentionInputMovesThePeaksAndTheMarkerNone) {
    Open();
    Choose(kQuantityCombo, kChromatogramQuantity);
    const double before = Label(kProgramPlot, "C12").x;
    Type(kMarkerBox, 7);
    EXPECT_EQ(Label(kProgramPlot, "C12").x, before);
    EXPECT_EQ(controls.ShownPlot().markerX, 7);

    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"length", [this] { Type(kProgramColumn.lengthBox, 25); }},
        {"diameter", [this] { Type(kProgramColumn.diameterBox, 0.32); }},
        {"film", [this] { Type(kProgramColumn.filmBox, 0.5); }},
        {"gas", [this] { Choose(kProgramColumn.gasCombo, kHydrogen); }},
        {"inlet", [this] { Type(kInletPressureBox, 150); }},
        {"initial temperature", [this] { Type(kInitialTemperatureBox, 60); }},
        {"initial hold", [this] { Type(kInitialHoldBox, 4); }},
        {"ramp rate", [this] { EditRamp(0, 0, "5"); }},
    };
    for (const auto& test : cases) {
        // A window of its own on fresh controls: on the same controls the plot showed no peaks.
        model.reset();
        controls = InMemoryMethodControls();
        Open();
        Choose(kQuantityCombo, kChromatogramQuantity);
        test.change();
        EXPECT_NE(Label(kProgramPlot, "C12").x, before) << test.name;
    }
}

// A front end that selects nothing in the compound list still shows the n-alkanes.
TEST_F(ChromatogramWindowTest, WithNothingChosenTheAlkanesAreShown) {
    Open();
    Choose(kQuantityCombo, kChromatogramQuantity);
    Choose(kCompoundsCombo, -1);
    ASSERT_EQ(controls.GetComboSelection(kCompoundsCombo), -1);
    const std::vector<std::string> names = LabelTexts(kProgramPlot);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "C9");
}

// A refused input leaves no peaks that would pass for its answer; its correction back to the
// inputs of the peaks last simulated shows them again, trace and table.
TEST_F(ChromatogramWindowTest, ARefusalLeavesNoPeaks) {
    Open();
    Choose(kQuantityCombo, kChromatogramQuantity);
    const PlotContent before = controls.ShownPlot();
    const auto rowsBefore = controls.TableRows(kPeakTable);
    Type(kProgramColumn.lengthBox, 0);
    EXPECT_TRUE(controls.ShownPlot().series.empty());
    EXPECT_TRUE(controls.ShownPlot().labels.empty());
    EXPECT_TRUE(controls.TableRows(kPeakTable).empty());
    Type(kProgramColumn.lengthBox, 30);
    ASSERT_FALSE(controls.ShownPlot().series.empty());
    EXPECT_EQ(controls.ShownPlot().series.front().points, before.series.front().points);
    EXPECT_EQ(LabelTexts(kProgramPlot).size(), before.labels.size());
    EXPECT_EQ(controls.TableRows(kPeakTable), rowsBefore);
}

// The curves and back over the same peaks: the peak table the curves emptied is filled again.
TEST_F(ChromatogramWindowTest, TheChromatogramShownAgainHasItsPeakTable) {
    Open();
    Choose(kQuantityCombo, kChromatogramQuantity);
    const auto rows = controls.TableRows(kPeakTable);
    ASSERT_FALSE(rows.empty());
    Choose(kQuantityCombo, 0);
    ASSERT_TRUE(controls.TableRows(kPeakTable).empty());
    Choose(kQuantityCombo, kChromatogramQuantity);
    EXPECT_EQ(controls.TableRows(kPeakTable), rows);
    EXPECT_FALSE(controls.ShownPlot().labels.empty());
}

// The curves are not sampled while the chromatogram hides them: coming back to them after edits,
// a refusal and its correction shows the curves of the inputs now, as a window opened on them.
TEST_F(ChromatogramWindowTest, CurvesShownAgainAreThoseOfTheInputsNow) {
    Open();
    Choose(kQuantityCombo, kChromatogramQuantity);
    Type(kProgramColumn.lengthBox, 20);
    Type(kInitialHoldBox, 3);
    Type(kProgramColumn.lengthBox, 0);
    Type(kProgramColumn.lengthBox, 25);
    Choose(kQuantityCombo, 0);
    const PlotContent edited = controls.ShownPlot();

    MethodWindowStart start = ExampleStart();
    start.setup.lengthM = 25;
    controls = InMemoryMethodControls();  // a window of its own
    Open(start);
    Type(kInitialHoldBox, 3);
    const PlotContent opened = controls.ShownPlot();
    ASSERT_EQ(edited.series.size(), opened.series.size());
    for (std::size_t i = 0; i < edited.series.size(); ++i) {
        EXPECT_EQ(edited.series[i].points, opened.series[i].points) << i;
    }
    EXPECT_EQ(edited.y, opened.y);
}

// To hydrogen twice as fast on the same column: every peak comes out at half its time, within
// 0.5 %, and sits where the original's does across the lined-up axes.
TEST_F(ChromatogramWindowTest, TheTranslatedChromatogramLinesUpByTheSpeedGain) {
    Open();
    ShowTranslationPage();
    Choose(kNewColumnEditor.gasCombo, kHydrogen);
    Choose(kCriterionCombo, kSpeedGainCriterion);
    Type(kCriterionValueBox, 2);
    const PlotContent& original = controls.ShownPlot(kOriginalChromatogramPlot);
    const PlotContent& translated = controls.ShownPlot(kTranslatedChromatogramPlot);
    ASSERT_FALSE(original.labels.empty());
    ASSERT_EQ(LabelTexts(kOriginalChromatogramPlot), LabelTexts(kTranslatedChromatogramPlot));
    EXPECT_DOUBLE_EQ(translated.x.high, original.x.high / 2);
    for (const PlotLabel& label : original.labels) {
        const PlotLabel& faster = Label(kTranslatedChromatogramPlot, label.text);
        EXPECT_NEAR(faster.x, label.x / 2, label.x / 2 * 0.005) << label.text;
    }
    EXPECT_EQ(original.series.front().name, "Original method");
    EXPECT_EQ(translated.series.front().name, "Translated method");
}

// Leppert 2023's solutes moved to a sixth of the column at the same retention times: every
// resolution falls by about the square root of six. Octan-1-ol and 4-methylphenol are already
// below 1.5 on the original; 4-fluoroaniline and 1,3-dichlorobenzene (about 3.6) fall below it;
// cyclohexanone (about 39) stays well resolved.
TEST_F(ChromatogramWindowTest, MarksThePairsResolvedBelowOneAndAHalf) {
    Open();
    const std::vector<std::string> sources = controls.ComboItems(kCompoundsCombo);
    const auto solutes = std::find(sources.begin(), sources.end(), "Leppert2023, Rxi5SilMS");
    ASSERT_NE(solutes, sources.end());
    Choose(kCompoundsCombo, static_cast<int>(solutes - sources.begin()));
    ShowTranslationPage();
    Type(kNewColumnEditor.lengthBox, 5);
    EXPECT_EQ(MarkedNames(kOriginalChromatogramPlot),
              (std::vector<std::string>{"Octan-1-ol", "4-Methylphenol"}));
    const std::vector<std::string> marked = MarkedNames(kTranslatedChromatogramPlot);
    for (const char* name :
         {"4-Fluoroaniline", "1,3-Dichlorobenzene", "Octan-1-ol", "4-Methylphenol"}) {
        EXPECT_NE(std::find(marked.begin(), marked.end(), name), marked.end()) << name;
    }
    EXPECT_EQ(std::find(marked.begin(), marked.end(), "Cyclohexanone"), marked.end());
}

TEST_F(ChromatogramWindowTest, ARefusedTranslationShowsNoChromatograms) {
    Open();
    ShowTranslationPage();
    ASSERT_FALSE(controls.ShownPlot(kTranslatedChromatogramPlot).labels.empty());
    Type(kNewColumnEditor.lengthBox, 0);
    EXPECT_TRUE(controls.ShownPlot(kOriginalChromatogramPlot).series.empty());
    EXPECT_TRUE(controls.ShownPlot(kTranslatedChromatogramPlot).series.empty());
}

// Both chromatograms go into one file, the translated one under the original, each with the
// conditions it was computed for; while a translation is refused there is nothing to save.
TEST_F(ChromatogramWindowTest, SavesBothChromatogramsOneAboveTheOther) {
    Open();
    ShowTranslationPage();
    Choose(kNewColumnEditor.gasCombo, kHydrogen);
    Choose(kCriterionCombo, kSpeedGainCriterion);
    Type(kCriterionValueBox, 2);
    EXPECT_TRUE(controls.IsEnabled(kSaveChromatogramsPngButton));
    EXPECT_TRUE(controls.IsEnabled(kSaveChromatogramsSvgButton));

    const auto svg = std::filesystem::temp_directory_path() / "ostrel-chromatograms-test.svg";
    controls.SetChosenPath(svg.string());
    Click(kSaveChromatogramsSvgButton);
    EXPECT_EQ(controls.LastChooserTitle(), "Save chromatograms (SVG)...");
    EXPECT_EQ(controls.LastOfferedName(), "Chromatograms.svg");
    std::string text;
    {
        std::ifstream file(svg, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }  // closed: Windows removes no open file
    std::filesystem::remove(svg);
    EXPECT_EQ(text, model->ChromatogramsSvgText());
    const std::size_t second = text.find("<g transform=\"translate(0 700)\">");
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(text.find("height=\"1400\""), std::string::npos);
    EXPECT_LT(text.find(">Original method<"), second);
    EXPECT_GT(text.find(">Translated method<"), second);
    EXPECT_LT(text.find("Carrier gas: Helium"), second);
    EXPECT_GT(text.find("Carrier gas: Hydrogen"), second);

    const auto png = std::filesystem::temp_directory_path() / "ostrel-chromatograms-test.png";
    controls.SetChosenPath(png.string());
    Click(kSaveChromatogramsPngButton);
    {
        std::ifstream file(png, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(png);
    EXPECT_EQ(text, InMemoryMethodControls::kFakePng + std::string("2"));
    ASSERT_EQ(controls.RenderedImagePlots().size(), 1u);
    const std::vector<PlotContent>& plots = controls.RenderedImagePlots().front();
    ASSERT_EQ(plots.size(), 2u);
    for (const auto& [saved, shownId] : {std::pair{plots[0], kOriginalChromatogramPlot},
                                         std::pair{plots[1], kTranslatedChromatogramPlot}}) {
        const PlotContent& shown = controls.ShownPlot(shownId);
        EXPECT_EQ(saved.x, shown.x);
        EXPECT_EQ(saved.labels.size(), shown.labels.size());
        EXPECT_FALSE(saved.caption.empty());
    }

    Type(kNewColumnEditor.lengthBox, 0);
    EXPECT_FALSE(controls.IsEnabled(kSaveChromatogramsPngButton));
    EXPECT_FALSE(controls.IsEnabled(kSaveChromatogramsSvgButton));
    Click(kSaveChromatogramsPngButton);
    EXPECT_EQ(controls.RenderedImagePlots().size(), 1u);
}

}  // namespace
}  // namespace ostrel::testing

namespace ostrel::testing {
namespace {

// A program that ends at 110 C after 8.5 min: the lighter alkanes elute in its final hold's
// continuation and are marked so, with that temperature, in the peak table and the warnings;
// the heavier ones do not elute and say so in the table rather than leave a blank row.
TEST_F(ChromatogramWindowTest, PeaksAfterTheProgramAndThoseThatDoNotEluteAreMarked) {
    Open();
    EditRamp(0, 1, "100");
    EditRamp(1, 1, "110");
    EditRamp(1, 2, "0");
    ASSERT_EQ(Status(), "");
    Choose(kQuantityCombo, kChromatogramQuantity);
    EXPECT_EQ(controls.ColumnTitles(kPeakTable).back(), "Note");
    const auto rows = controls.TableRows(kPeakTable);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"C9", "6.867", rows[0][2], rows[0][3], ""}));
    for (std::size_t i = 1; i <= 10; ++i) {
        EXPECT_EQ(rows[i][4], "after the program, 110.0 °C") << rows[i][0];
        EXPECT_GT(std::stod(rows[i][1]), 8.5) << rows[i][0];
    }
    EXPECT_EQ(rows[10][0], "C19");
    for (std::size_t i = 11; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i], (std::vector<std::string>{rows[i][0], "", "", "", "does not elute"}));
    }
    EXPECT_EQ(controls.ControlText(kWarningsText),
              "C10, C11, C12, C13, C14, C15, C16, C17, C18, C19: after the program's end at "
              "8.50 min, at its final temperature of 110.0 °C\n"
              "C20, C21, C22, C23, C24, C25, C26, C27, C28, C29, C30: not eluted within 1000 min "
              "of the program's end at 8.50 min, where the simulation stops (1008.50 min)");

    // The figures' own warnings come first; the curves drop the peaks' lines.
    Type(kInletPressureBox, 700);
    const std::string warnings = controls.ControlText(kWarningsText);
    EXPECT_EQ(warnings.rfind("Constant pressure: ", 0), 0u) << warnings;
    EXPECT_NE(warnings.find("\nC"), std::string::npos) << warnings;
    Choose(kQuantityCombo, 0);
    EXPECT_EQ(controls.ControlText(kWarningsText).find("after the program"), std::string::npos);
}

// The simulation's failure is its own word, in the table and the warnings, never "does not
// elute".
TEST(PeakTextsTest, AFailureIsNotANonElution) {
    const InMemoryMethodControls controls;
    std::vector<Peak> peaks(4);
    const ElutionStatus statuses[] = {ElutionStatus::Eluted, ElutionStatus::AfterProgram,
                                      ElutionStatus::NotEluted, ElutionStatus::Failed};
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        peaks[i].name = "P" + std::to_string(i);
        peaks[i].status = statuses[i];
        peaks[i].eluted = i < 2;
        peaks[i].retentionMin = 3.0 + 4 * i;
        peaks[i].elutionTempC = i == 1 ? 120 : 80;
    }
    const auto rows = PeakTableRows(controls, peaks);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"P0", "3.000", "", "", ""}));
    EXPECT_EQ(rows[1],
              (std::vector<std::string>{"P1", "7.000", "", "", "after the program, 120.0 °C"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"P2", "", "", "", "does not elute"}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"P3", "", "", "", "simulation failed"}));
    EXPECT_EQ(DescribePeakWarnings(controls, peaks, {40, 1, {{10, 120, 0}}}),
              "P1: after the program's end at 9.00 min, at its final temperature of 120.0 °C\n"
              "P2: not eluted within 1000 min of the program's end at 9.00 min, where the "
              "simulation stops (1009.00 min)\n"
              "P3: the simulation failed, no retention time");
    EXPECT_EQ(DescribePeakWarnings(controls, {peaks[0]}, {40, 1, {}}), "");
}

}  // namespace
}  // namespace ostrel::testing
