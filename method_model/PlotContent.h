#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a plot shows, in data units and texts, before any drawing: curves against time or
// temperature, round axes with tick labels, the titles and a marker. Every front end and the
// SVG file draw the same content.
namespace ostrel {

struct PlotPoint {
    double x = 0;
    double y = 0;

    bool operator==(const PlotPoint&) const = default;
};

struct PlotSeries {
    std::string name;
    std::uint32_t rgb = 0;  // 0xRRGGBB
    std::vector<PlotPoint> points;
};

// An axis from low to high with ticks every step, on 1, 2 or 5 times a power of ten.
struct AxisRange {
    double low = 0;
    double high = 1;
    double step = 0.2;

    bool operator==(const AxisRange&) const = default;
};

struct AxisTick {
    double value = 0;
    std::string text;
};

// A text at a point of the plot, such as a peak's name at its apex; a marked one is drawn in the
// warning colour.
inline constexpr std::uint32_t kMarkedLabelRgb = 0xc03020;

struct PlotLabel {
    double x = 0;
    double y = 0;
    std::string text;
    bool marked = false;
};

struct PlotContent {
    std::string xTitle;  // with its unit
    std::string yTitle;
    std::vector<PlotSeries> series;
    std::optional<double> markerX;  // a vertical line at the current time or temperature
    AxisRange x;
    AxisRange y;
    std::vector<AxisTick> xTicks;
    std::vector<AxisTick> yTicks;
    // Lines under the plot in its files, naming what it was computed for; not drawn on screen.
    std::vector<std::string> caption;
    std::vector<PlotLabel> labels;
};

// The content with axes around the finite points of every series, and their tick labels; a
// marker only where it is finite. The value axis keeps room between the data and its ends, so
// that no curve runs along the frame.
PlotContent ComposePlot(std::string xTitle, std::string yTitle, std::vector<PlotSeries> series,
                        std::optional<double> markerX);

// The time or temperature axis set to run exactly from low to high, with ticks at round values
// inside it: a plot lined up with another whose axis is scaled.
void SetXRange(PlotContent& plot, double low, double high);
// The value axis likewise, such as a chromatogram's from its baseline to above its tallest peak.
void SetYRange(PlotContent& plot, double low, double high);

}  // namespace ostrel
