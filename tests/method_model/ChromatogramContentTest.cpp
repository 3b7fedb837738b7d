// The window's chromatogram: the compounds chosen, the trace and its labels, the peak table, and
// the original and translated chromatograms lined up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "flow/CarrierGasTable.h"
#include "flow/PressureUnit.h"
#include "flow/Units.h"
#include "method_model/ChromatogramContent.h"

namespace ostrel {
namespace {

// Two kinds of input drive these checks: library compounds simulated on a real column, and
// hand-built peaks whose plotted heights can be worked out on paper. The hand-built peaks go
// through ChromatogramPlot, and the resulting plots are then paired by LineUpChromatograms, which
// ties the two time axes together by the gain. Retention times are in minutes but sigmas are in
// seconds, so any distance measured in sigmas needs a factor of 60.
constexpr int kHydrogenPosition = 1;

Peak Eluted(const char* name, double retentionMin, std::optional<double> sigmaS,
            std::optional<double> resolutionToNext = std::nullopt) {
    // The fields are filled by position, so a change to the order of Peak's members must be
    // followed here and in the literals for E.
    return {name, true, ElutionStatus::Eluted, retentionMin, sigmaS, 0, 0, resolutionToNext};
}

// B and C overlap (resolution 1.0); D has no width; E never elutes.
std::vector<Peak> Fixture() {
    // A resolution is held by the earlier peak of a pair: the 1.0 on B concerns B and C together.
    // With the narrowest sigma, 1.2 s, drawn at 100, a sigma of 3 s gives a height of 100 * 1.2 /
    // 3 = 40.
    return {Eluted("A", 2, 1.2, 12.0), Eluted("B", 5, 3.0, 1.0), Eluted("C", 5.2, 3.0, 9.0),
            Eluted("D", 8, std::nullopt),
            Peak{"E", false, ElutionStatus::NotEluted, 0, std::nullopt, 0, 0, std::nullopt}};
}

// The pointer refers into the plot's own labels, so the plot must outlive it. Null means no label
// has that text.
const PlotLabel* LabelNamed(const PlotContent& plot, const std::string& name) {
    const auto found = std::find_if(plot.labels.begin(), plot.labels.end(),
                                    [&](const PlotLabel& label) { return label.text == name; });
    return found == plot.labels.end() ? nullptr : &*found;
}

double TallestOf(const PlotSeries& series) {
    // Starting from 0 makes a series without points give 0.
    double tallest = 0;
    for (const PlotPoint& point : series.points) tallest = std::max(tallest, point.y);
    return tallest;
}

TEST(ChromatogramContentTest, ChoosesALibrarysCompoundsOnOnePhase) {
    const std::vector<Compound> alkanes = ChooseCompounds("Leppert2020b");
    ASSERT_FALSE(alkanes.empty());
    for (const Compound& compound : alkanes) EXPECT_EQ(compound.phase, alkanes.front().phase);

    const std::vector<Compound> first = ChooseCompounds("Blumberg2017");
    ASSERT_FALSE(first.empty());
    const std::vector<Compound> other = ChooseCompounds("Blumberg2017", "SPB50");
    for (const Compound& compound : other) EXPECT_EQ(compound.phase, "SPB50");
    // Shows that the phase chosen by default differs from the one asked for above, so an ignored
    // phase argument could not go unnoticed.
    EXPECT_NE(first.front().phase, "SPB50");

    // The first element fixes the pair type, which lets the bare braces after it convert. An
    // unknown library, an unknown phase of a known library and an empty library name each give an
    // empty list.
    for (const auto& [library, phase] :
         {std::pair{"NoSuchLibrary", ""}, {"Leppert2020b", "NoSuchPhase"}, {"", ""}}) {
        EXPECT_TRUE(ChooseCompounds(library, phase).empty()) << library << " " << phase;
    }
}

// The alkanes on their own column elute in order of chain length, each with a width; a column
// that cannot carry flow is refused, not simulated.
TEST(ChromatogramContentTest, SimulatesTheMethodOrRefusesIt) {
    const ColumnSetup column{CarrierGasTable::Entry(kHydrogenPosition),
                             11.18,
                             0.104,
                             0.104,
                             kStandardAtmosphereDyn,
                             250};
    const CarrierControl pressure{ControlMode::ConstantPressure,
                                  310 * PressureUnitFactor(PressureUnit::Kpa)};
    // Starts at 40 degrees C for 1 min, climbs 260 degrees at 10 C/min in 26 min, then holds 3
    // min: a 30 min run.
    const TemperatureProgram program{40, 1, {{10, 300, 3}}};
    const auto peaks =
        SimulateMethodPeaks(column, pressure, program, ChooseCompounds("Leppert2020b"));
    // Must come before the dereferences below, since a refused method holds no peaks.
    ASSERT_TRUE(peaks);
    ASSERT_GT(peaks->size(), 10u);
    for (std::size_t index = 1; index < peaks->size(); ++index) {
        ASSERT_TRUE((*peaks)[index].eluted) << (*peaks)[index].name;
        EXPECT_GT((*peaks)[index].retentionMin, (*peaks)[index - 1].retentionMin);
        EXPECT_TRUE((*peaks)[index].sigmaS);
    }

    ColumnSetup noLength = column;
    noLength.lengthM = 0;
    EXPECT_FALSE(SimulateMethodPeaks(noLength, pressure, program, ChooseCompounds("Leppert2020b")));
    // The set point is a gauge pressure, so minus one atmosphere is an absolute inlet of zero,
    // below the outlet.
    const CarrierControl vacuumInlet{ControlMode::ConstantPressure, -kStandardAtmosphereDyn};
    EXPECT_FALSE(
        SimulateMethodPeaks(column, vacuumInlet, program, ChooseCompounds("Leppert2020b")));
}

// Each eluted peak named at its apex; the narrowest (tallest) at 100; the overlapping pair
// marked, and nothing else.
TEST(ChromatogramContentTest, LabelsEachApexAndMarksThePoorlyResolvedPair) {
    const PlotContent plot = ChromatogramPlot(Fixture(), "Time, min", "Signal", "Trace");
    ASSERT_EQ(plot.series.size(), 1u);
    EXPECT_NEAR(TallestOf(plot.series.front()), 100, 1e-9);
    // Four labels for five peaks: D keeps its label although it has no width to draw, and E has
    // none.
    ASSERT_EQ(plot.labels.size(), 4u);
    const struct {
        const char* name;
        double x;
        double y;
        bool marked;
    } cases[] = {
        {"A", 2, 100, false},
        // B and C 12 s apart with sigma 3 s: each apex lifted by the other's tail.
        {"B", 5, 40 * (1 + std::exp(-8.0)), true},
        {"C", 5.2, 40 * (1 + std::exp(-8.0)), true},
        {"D", 8, 0, false},
    };
    for (const auto& expected : cases) {
        const PlotLabel* label = LabelNamed(plot, expected.name);
        // Stops the test here on a missing label, because the lines below dereference the pointer.
        ASSERT_NE(label, nullptr) << expected.name;
        EXPECT_DOUBLE_EQ(label->x, expected.x) << expected.name;
        EXPECT_NEAR(label->y, expected.y, 1e-6) << expected.name;
        EXPECT_EQ(label->marked, expected.marked) << expected.name;
    }
    EXPECT_EQ(LabelNamed(plot, "E"), nullptr);
    // The axis must reach D at 8 min even though D adds nothing to the trace.
    EXPECT_GE(plot.x.high, 8);
}

// A peak of 0.1 s in an hour's run falls between the baseline's samples: it keeps its height,
// and the trace runs forward in time.
TEST(ChromatogramContentTest, ANarrowPeakInALongRunKeepsItsHeight) {
    const std::vector<Peak> peaks{Eluted("narrow", 30.0123, 0.1, 50.0), Eluted("wide", 60, 6.0)};
    const PlotContent plot = ChromatogramPlot(peaks, "Time, min", "Signal", "Trace");
    const std::vector<PlotPoint>& points = plot.series.front().points;
    EXPECT_TRUE(std::is_sorted(points.begin(), points.end(),
                               [](const PlotPoint& a, const PlotPoint& b) { return a.x < b.x; }));
    EXPECT_NEAR(TallestOf(plot.series.front()), 100, 1e-9);
    // Height goes as the inverse of sigma, so the wide peak stands at 100 * 0.1 / 6 = 1.67.
    EXPECT_NEAR(LabelNamed(plot, "wide")->y, 100 * 0.1 / 6.0, 1e-6);
    const auto apex =
        std::max_element(points.begin(), points.end(),
                         [](const PlotPoint& a, const PlotPoint& b) { return a.y < b.y; });
    // Sigma is 0.1 s, about 0.0017 min, so a tolerance this tight requires a sample at the
    // retention time itself.
    EXPECT_NEAR(apex->x, 30.0123, 1e-9);
}

TEST(ChromatogramContentTest, WithoutElutedPeaksThereIsNoTrace) {
    // Covers both an empty list and a list whose only peak never elutes.
    for (const std::vector<Peak>& peaks :
         {std::vector<Peak>{},
          std::vector<Peak>{
              Peak{"E", false, ElutionStatus::NotEluted, 0, std::nullopt, 0, 0, {}}}}) {
        const PlotContent plot = ChromatogramPlot(peaks, "Time, min", "Signal", "Trace");
        EXPECT_TRUE(plot.series.empty());
        EXPECT_TRUE(plot.labels.empty());
    }
}

// The same peaks G times earlier sit at the same place across the lined-up axes.
TEST(ChromatogramContentTest, TranslatedAxisIsTheOriginalsDividedByTheGain) {
    constexpr double kGain = 2.6;
    std::vector<Peak> faster = Fixture();
    for (Peak& peak : faster) {
        peak.retentionMin /= kGain;
        // D has no sigma, so the optional is tested before it is divided. Scaling sigma along with
        // retention keeps each peak's width in proportion to the run.
        if (peak.sigmaS) *peak.sigmaS /= kGain;
    }
    const ChromatogramPair pair =
        LineUpChromatograms(ChromatogramPlot(Fixture(), "t", "s", "Original"),
                            ChromatogramPlot(faster, "t", "s", "Translated"), kGain);
    EXPECT_DOUBLE_EQ(pair.translated.x.low, pair.original.x.low / kGain);
    EXPECT_DOUBLE_EQ(pair.translated.x.high, pair.original.x.high / kGain);
    // Gives the position as a fraction of the axis, 0 at its low end and 1 at its high end, so
    // plots with different time ranges can be compared.
    const auto across = [](const PlotContent& plot, double x) {
        return (x - plot.x.low) / (plot.x.high - plot.x.low);
    };
    for (const char* name : {"A", "B", "C", "D"}) {
        EXPECT_NEAR(across(pair.original, LabelNamed(pair.original, name)->x),
                    across(pair.translated, LabelNamed(pair.translated, name)->x), 1e-12)
            << name;
    }
    // Ticks must fit the translated axis after it is rescaled; the small margin allows for
    // rounding at the ends.
    for (const AxisTick& tick : pair.translated.xTicks) {
        EXPECT_GE(tick.value, pair.translated.x.low - 1e-12);
        EXPECT_LE(tick.value, pair.translated.x.high + 1e-12);
    }
}

// A translated run longer than the original's axis widens both axes rather than losing peaks.
TEST(ChromatogramContentTest, LinedUpAxesHoldBothRuns) {
    const std::vector<Peak> late{Eluted("late", 40, 2.0)};
    const ChromatogramPair pair =
        LineUpChromatograms(ChromatogramPlot(Fixture(), "t", "s", "Original"),
                            ChromatogramPlot(late, "t", "s", "Translated"), 2);
    EXPECT_GE(pair.translated.x.high, 40);
    // With a gain of 2, a translated axis reaching at least 40 min puts the original's end at 80
    // min or later, though its own last peak is at 8.
    EXPECT_DOUBLE_EQ(pair.original.x.high, pair.translated.x.high * 2);

    const PlotContent original = ChromatogramPlot(Fixture(), "t", "s", "Original");
    // The casts give the list one element type, as NAN and INFINITY are float constants. A gain
    // that is zero, negative or not finite leaves the translated axis as it was passed in.
    for (const double gain : {0.0, -1.0, double(NAN), double(INFINITY)}) {
        EXPECT_EQ(LineUpChromatograms(original, original, gain).translated.x, original.x) << gain;
    }
}

}  // namespace
}  // namespace ostrel
