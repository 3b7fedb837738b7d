#include "PlotContent.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "display/NumberText.h"

namespace ostrel {

namespace {

constexpr int kTickCount = 5;
constexpr int kMostTicks = 50;      // a range that asks for more is not one NiceRange gives
constexpr double kEdgeRoom = 0.04;  // of a value range's height, kept between data and frame

// Ends and step on 1, 2 or 5 times a power of ten, so that tick labels read well.
AxisRange NiceRange(double low, double high) {
    if (!(high > low)) {
        const double pad = std::max(std::fabs(low) * 0.05, 0.5);
        low -= pad;
        high += pad;
    }
    const double rough = (high - low) / kTickCount;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    double step = power * 10;
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (rough <= power * factor) {
            step = power * factor;
            break;
        }
    }
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

// A curve along the top or the bottom of the frame is hidden by it: the range goes a step further
// wherever the data comes nearer to an end than kEdgeRoom of the range.
AxisRange WithRoom(AxisRange range, double low, double high) {
    const double room = (range.high - range.low) * kEdgeRoom;
    if (low - range.low < room) range.low -= range.step;
    if (range.high - high < room) range.high += range.step;
    return range;
}

// Only finite points count: one stray infinity would otherwise ask for endless ticks.
std::pair<AxisRange, AxisRange> RangesOf(const std::vector<PlotSeries>& series) {
    double xLow = INFINITY, xHigh = -INFINITY, yLow = INFINITY, yHigh = -INFINITY;
    for (const PlotSeries& one : series) {
        for (const PlotPoint& point : one.points) {
            if (!std::isfinite(point.x) || !std::isfinite(point.y)) continue;
            xLow = std::min(xLow, point.x);
            xHigh = std::max(xHigh, point.x);
            yLow = std::min(yLow, point.y);
            yHigh = std::max(yHigh, point.y);
        }
    }
    if (!std::isfinite(xLow)) {
        return {};
    }
    // Along x a curve follows time or temperature: it meets a side of the frame at an end only.
    return {NiceRange(xLow, xHigh), WithRoom(NiceRange(yLow, yHigh), yLow, yHigh)};
}

// As many decimals as the step needs; a tick a rounding error away from zero reads 0.
std::string TickText(double value, double step) {
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    return FormatFixed(std::fabs(value) < step * 1e-9 ? 0.0 : value, decimals);
}

std::vector<AxisTick> TicksOf(const AxisRange& range) {
    const long count = std::lround((range.high - range.low) / range.step);
    std::vector<AxisTick> ticks;
    for (long index = 0; index <= std::min<long>(count, kMostTicks); ++index) {
        const double value = range.low + static_cast<double>(index) * range.step;
        ticks.push_back({value, TickText(value, range.step)});
    }
    return ticks;
}

// The axis set to run exactly from low to high, with ticks at round values inside it.
void SetRange(AxisRange& axis, std::vector<AxisTick>& ticks, double low, double high) {
    if (!(high > low) || !std::isfinite(high - low)) return;
    const AxisRange nice = NiceRange(low, high);
    axis = {low, high, nice.step};
    ticks.clear();
    for (const AxisTick& tick : TicksOf(nice)) {
        if (tick.value >= low - nice.step * 1e-9 && tick.value <= high + nice.step * 1e-9) {
            ticks.push_back(tick);
        }
    }
}

}  // namespace

PlotContent ComposePlot(std::string xTitle, std::string yTitle, std::vector<PlotSeries> series,
                        std::optional<double> markerX) {
    // A marker that is not a number has nowhere to go.
    if (markerX && !std::isfinite(*markerX)) markerX.reset();
    PlotContent plot{
        std::move(xTitle), std::move(yTitle), std::move(series), markerX, {}, {}, {}, {}, {}, {}};
    std::tie(plot.x, plot.y) = RangesOf(plot.series);
    plot.xTicks = TicksOf(plot.x);
    plot.yTicks = TicksOf(plot.y);
    return plot;
}

void SetXRange(PlotContent& plot, double low, double high) {
    SetRange(plot.x, plot.xTicks, low, high);
}

void SetYRange(PlotContent& plot, double low, double high) {
    SetRange(plot.y, plot.yTicks, low, high);
}

}  // namespace ostrel
