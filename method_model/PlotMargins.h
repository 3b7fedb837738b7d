#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "PlotContent.h"

// The room around a plot's area, in pixels, alike for every drawing of it: on screen, in the PNG
// image and in the SVG file.
namespace ostrel {

inline constexpr double kPlotEdgePx = 4;      // from the edge to a title
inline constexpr double kPlotTitleGapPx = 6;  // between a title and the tick labels
inline constexpr double kPlotLabelGapPx = 4;  // between a tick label and its axis
inline constexpr double kPlotMarginRightPx = 16;
inline constexpr double kPlotMarginTopPx = 16;
inline constexpr double kPlotTickLengthPx = 4;

// A saved plot's caption: its lines under the plot, which takes the rest of the image.
inline constexpr double kPlotCaptionGapPx = 6;  // above the caption and below it

inline double PlotCaptionHeight(std::size_t lines, double lineHeightPx) {
    return lines == 0 ? 0 : static_cast<double>(lines) * lineHeightPx + 2 * kPlotCaptionGapPx;
}

// An axis title in two lines broken at the space nearest its middle, when its width is more
// than roomPx and it has a space; else whole. widthPx measures a text in the drawing's font.
std::vector<std::string> TitleLines(const std::string& title, double roomPx,
                                    const std::function<double(const std::string&)>& widthPx);

struct PlotBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const PlotBox&) const = default;
};

// The plotting area's left edge: the left margin grows with the widest y tick label, so that the
// upright y title stays clear of the labels whatever the figures, and with the title's lines
// (two where the axis is shorter than the title).
double PlotAreaLeft(const PlotBox& whole, double lineHeightPx, double widestYLabelPx,
                    int yTitleLines = 1);

// The legend: an entry per curve, a sample of its line and its name, side by side in as many
// rows as the width from areaLeftPx needs. It lies above the plotting area, right-aligned with
// the area's usual right edge, so that it never covers a curve nor the y tick labels.
inline constexpr double kLegendGapPx = 6;         // between the legend and the area
inline constexpr double kLegendPadPx = 3;         // above the first row and below the last
inline constexpr double kLegendRowGapPx = 2;      // between rows, beside a line of text
inline constexpr double kLegendSampleLeftPx = 4;  // from an entry's left edge to its sample
inline constexpr double kLegendLinePx = 18;       // a sample's length
inline constexpr double kLegendTextLeftPx = kLegendSampleLeftPx + kLegendLinePx + 6;
inline constexpr double kLegendEntryGapPx = 8;  // between the entries of a row

struct LegendPlacement {
    PlotBox box;                     // of no height, at the top, when there are no curves
    std::vector<PlotPoint> entries;  // each entry's top left corner; a row is lineHeightPx + gap

    bool operator==(const LegendPlacement&) const = default;
};

LegendPlacement PlaceLegend(const PlotBox& whole, double areaLeftPx, double lineHeightPx,
                            const std::vector<double>& nameWidthsPx);

// The plotting area inside whole, below the legend, for a line of text lineHeightPx high, from
// PlotAreaLeft; the last x label is centred on the axis's right end, half of it beyond.
PlotBox PlotAreaIn(const PlotBox& whole, double lineHeightPx, double widestYLabelPx,
                   double lastXLabelPx, const PlotBox& legend, int yTitleLines = 1);

}  // namespace ostrel
