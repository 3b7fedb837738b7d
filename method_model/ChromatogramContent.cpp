#include "ChromatogramContent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "flow/Units.h"
#include "peaks/ChromatogramTrace.h"
#include "peaks/CompoundLibrary.h"
#include "peaks/PeakRunCheck.h"

namespace ostrel {

namespace {

constexpr std::uint32_t kTraceRgb = 0x1f5fbf;
// Samples across the whole run, where the baseline lies between peaks.
constexpr int kBaselineSamples = 1001;
// Samples across each peak's +-kPeakReachSigmas: a narrow peak keeps its height and shape
// however long the run.
constexpr int kPeakSamples = 41;
constexpr double kPeakReachSigmas = 4;
// Of the run, the half-width sampled around a peak without a width: its apex on the baseline.
constexpr double kBareApexFraction = 1e-3;
constexpr double kTallestPeak = 100;
// The value axis: the baseline just clear of the frame, and room above the tallest peak for the
// names lifted over crowded neighbours.
constexpr double kBaselineRoom = 3;
constexpr double kLabelRoom = 45;

// Half the width sampled around a peak, in minutes. Sigma is in seconds, hence the division: a
// sigma of 3 s reaches 12 s, or 0.2 min, to each side.
double ReachMin(const Peak& peak, double runMin) {
    return peak.sigmaS ? kPeakReachSigmas * *peak.sigmaS / kSecondsPerMinute
                       : kBareApexFraction * runMin;
}

// The run's length is what is being sought here, so a peak without a width takes its own retention
// time in place of it: one at 10 min ends the trace at 10.01. Zero means that no peak eluted.
double EndOfTrace(const std::vector<Peak>& peaks) {
    double end = 0;
    for (const Peak& peak : peaks) {
        if (peak.eluted) end = std::max(end, peak.retentionMin + ReachMin(peak, peak.retentionMin));
    }
    return end;
}

void AppendSamples(std::vector<PlotPoint>& points, const std::vector<Peak>& peaks, double fromMin,
                   double toMin, int count) {
    const std::vector<double> values = ChromatogramTrace(peaks, fromMin, toMin, count);
    // Both ends are sampled, so there is one step fewer than samples, and count must be at least
    // 2.
    const double step = (toMin - fromMin) / (count - 1);
    for (int index = 0; index < count; ++index) {
        points.push_back({fromMin + index * step, values[static_cast<std::size_t>(index)]});
    }
}

// A resolution is kept with the earlier peak of a pair, so a peak has to look at its own figure
// and at its predecessor's. Both peaks of a poorly resolved pair are thus marked; this relies on
// neighbours standing next to each other in the list.
bool IsMarked(const std::vector<Peak>& peaks, std::size_t index) {
    const auto poor = [](const Peak& peak) {
        return peak.resolutionToNext && *peak.resolutionToNext < kBaselineResolution;
    };
    return poor(peaks[index]) || (index > 0 && poor(peaks[index - 1]));
}

}  // namespace

std::vector<Compound> ChooseCompounds(const std::string& library, const std::string& phase) {
    const auto compounds = LoadShippedLibrary(library);
    if (!compounds) return {};
    const std::vector<std::string> phases = PhasesOf(*compounds);
    // Without this, front() below would be called on an empty list.
    if (phases.empty()) return {};
    return CompoundsOnPhase(*compounds, phase.empty() ? phases.front() : phase);
}

std::optional<std::vector<Peak>> SimulateMethodPeaks(const ColumnSetup& column,
                                                     const CarrierControl& control,
                                                     const TemperatureProgram& program,
                                                     const std::vector<Compound>& compounds) {
    PeakRun run;
    run.column = column;
    run.program = program;
    run.carrier = {control.mode, {control.setPoint}};
    // A result from the check means the run is refused, so the simulation sees only runs that
    // passed.
    if (CheckPeakRun(run)) return std::nullopt;
    return SimulatePeaks(run, compounds);
}

// Samples along the run and densely across each peak, in time order: every one is the trace's
// own value, so that overlapping peaks sum where they meet.
PlotContent ChromatogramPlot(const std::vector<Peak>& peaks, const std::string& xTitle,
                             const std::string& yTitle, const std::string& traceName) {
    const double endMin = EndOfTrace(peaks);
    // With no span of time there is nothing to sample or scale, so the plot has its titles but no
    // series.
    if (!(endMin > 0)) return ComposePlot(xTitle, yTitle, {}, std::nullopt);
    std::vector<PlotPoint> points;
    AppendSamples(points, peaks, 0, endMin, kBaselineSamples);
    std::vector<PlotLabel> labels;
    for (std::size_t index = 0; index < peaks.size(); ++index) {
        const Peak& peak = peaks[index];
        if (!peak.eluted) continue;
        const double reach = ReachMin(peak, endMin);
        AppendSamples(points, peaks, peak.retentionMin - reach, peak.retentionMin + reach,
                      kPeakSamples);
        // The apex height is read back from the samples just appended. Of the 41, the middle one
        // is number 20 counted from 0, which lies 21 places before the end, and its time is the
        // retention time. This needs an odd kPeakSamples and has to happen before the sort moves
        // the points.
        labels.push_back({peak.retentionMin, points[points.size() - kPeakSamples / 2 - 1].y,
                          peak.name, IsMarked(peaks, index)});
    }
    // The dense samples were appended after those of the whole run, so without sorting the line
    // would jump back in time at each peak.
    std::stable_sort(points.begin(), points.end(),
                     [](const PlotPoint& a, const PlotPoint& b) { return a.x < b.x; });
    double tallest = 0;
    for (const PlotPoint& point : points) tallest = std::max(tallest, point.y);
    // Points and labels share one factor, which keeps each name at its apex. A flat trace is left
    // as it is, avoiding a division by zero.
    const double scale = tallest > 0 ? kTallestPeak / tallest : 1;
    for (PlotPoint& point : points) point.y *= scale;
    for (PlotLabel& label : labels) label.y *= scale;
    PlotContent plot =
        ComposePlot(xTitle, yTitle, {{traceName, kTraceRgb, std::move(points)}}, std::nullopt);
    SetYRange(plot, -kBaselineRoom, kTallestPeak + kLabelRoom);
    plot.labels = std::move(labels);
    return plot;
}

ChromatogramPair LineUpChromatograms(PlotContent original, PlotContent translated,
                                     double speedGain) {
    if (!(speedGain > 0) || !std::isfinite(speedGain)) return {original, translated};
    // Translated times multiplied by the gain are on the original's scale, where the wider range
    // is taken for both. With a gain of 2, an original axis of 0 to 20 and a translated one of 0
    // to 12 (24 when scaled) become 0 to 24 and 0 to 12. A gain that is not positive and finite
    // leaves both axes alone.
    const double low = std::min(original.x.low, translated.x.low * speedGain);
    const double high = std::max(original.x.high, translated.x.high * speedGain);
    SetXRange(original, low, high);
    SetXRange(translated, low / speedGain, high / speedGain);
    return {std::move(original), std::move(translated)};
}

}  // namespace ostrel
