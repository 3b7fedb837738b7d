#pragma once

#include <cstddef>

// The room around a plot's area, in pixels, alike for every drawing of it: on screen, in the PNG
// image and in the SVG file.
namespace ostrel {

inline constexpr double kPlotEdgePx = 4;      // from the edge to a title
inline constexpr double kPlotTitleGapPx = 6;  // between a title and the tick labels
inline constexpr double kPlotLabelGapPx = 4;  // between a tick label and its axis
inline constexpr double kPlotMarginRightPx = 16;
inline constexpr double kPlotMarginTopPx = 16;
inline constexpr double kPlotTickLengthPx = 4;

struct PlotBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The plotting area inside whole, for a line of text lineHeightPx high. The left margin grows
// with the widest y tick label, so that the upright y title stays clear of the labels whatever
// the figures; the last x label is centred on the axis's right end, half of it beyond.
PlotBox PlotAreaIn(const PlotBox& whole, double lineHeightPx, double widestYLabelPx,
                   double lastXLabelPx);

// The legend, at the plotting area's top right corner: a row per curve, a sample of its line and
// its name.
inline constexpr double kLegendInsetPx = 6;       // from the area's corner
inline constexpr double kLegendPadPx = 3;         // above the first row and below the last
inline constexpr double kLegendRowGapPx = 2;      // between rows, beside a line of text
inline constexpr double kLegendSampleLeftPx = 4;  // from the legend's left edge to a sample
inline constexpr double kLegendLinePx = 18;       // a sample's length
inline constexpr double kLegendTextLeftPx = kLegendSampleLeftPx + kLegendLinePx + 6;

double LegendWidthPx(double widestNamePx);
double LegendHeightPx(double lineHeightPx, std::size_t rows);
PlotBox LegendBoxIn(const PlotBox& area, double widthPx, double heightPx);

}  // namespace ostrel
