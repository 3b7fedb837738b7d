#pragma once

// The room around a plot's area, in pixels, alike for every drawing of it: on screen, in the PNG
// image and in the SVG file.
namespace ostrel {

inline constexpr double kPlotEdgePx = 4;      // from the edge to a title
inline constexpr double kPlotTitleGapPx = 6;  // between a title and the tick labels
inline constexpr double kPlotLabelGapPx = 4;  // between a tick label and its axis
inline constexpr double kPlotMarginRightPx = 16;
inline constexpr double kPlotMarginTopPx = 16;
inline constexpr double kPlotTickLengthPx = 4;
inline constexpr double kLegendLinePx = 18;  // the sample of a curve's line
inline constexpr double kLegendInsetPx = 6;  // from the area's top right corner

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

}  // namespace ostrel
