/*
 * Works out the pixel layout around a plot from text sizes the caller has measured. The left edge
 * comes first, since PlaceLegend needs it for the room its rows have; PlotAreaIn then needs the
 * finished legend box to start the area below it. The caller must pass the same label width and
 * title line count throughout, or legend and area disagree on the left edge.
 */
#include "PlotMargins.h"

#include <algorithm>
#include <cstdlib>

namespace ostrel {

std::vector<std::string> TitleLines(const std::string& title, double roomPx,
                                    const std::function<double(const std::string&)>& widthPx) {
    if (widthPx(title) <= roomPx) return {title};
    const auto middle = static_cast<std::ptrdiff_t>(title.size() / 2);
    std::size_t best = std::string::npos;
    for (std::size_t at = title.find(' '); at != std::string::npos; at = title.find(' ', at + 1)) {
        // Distances are in bytes and a tie keeps the earlier space: in "Oven program rate" the
        // spaces at 4 and 12 are equally far from 8, so it breaks after "Oven".
        if (best == std::string::npos || std::abs(static_cast<std::ptrdiff_t>(at) - middle) <
                                             std::abs(static_cast<std::ptrdiff_t>(best) - middle)) {
            best = at;
        }
    }
    if (best == std::string::npos) return {title};
    return {title.substr(0, best), title.substr(best + 1)};
}

double PlotAreaLeft(const PlotBox& whole, double lineHeightPx, double widestYLabelPx,
                    int yTitleLines) {
    return whole.left + kPlotEdgePx + yTitleLines * lineHeightPx + kPlotTitleGapPx +
           widestYLabelPx + kPlotLabelGapPx;
}

LegendPlacement PlaceLegend(const PlotBox& whole, double areaLeftPx, double lineHeightPx,
                            const std::vector<double>& nameWidthsPx) {
    const double right = whole.right - kPlotMarginRightPx;
    const double room = right - areaLeftPx;
    const double rowHeight = lineHeightPx + kLegendRowGapPx;
    // Placed from the box's top left first, moved once its width is known.
    LegendPlacement legend;
    double top = kLegendPadPx;
    double rowEnd = 0;
    double widest = 0;
    for (const double nameWidth : nameWidthsPx) {
        const double width = kLegendTextLeftPx + nameWidth + kLegendSampleLeftPx;
        // Every entry has a width above zero, so rowEnd is 0 only before the first one.
        double left = rowEnd > 0 ? rowEnd + kLegendEntryGapPx : 0;
        // An entry wider than the room stays alone on its row. With room 200 and three names of
        // 60, each entry takes 92: they start at 0 and 100, and the third would end at 292, so it
        // wraps.
        if (left > 0 && left + width > room) {
            top += rowHeight;
            left = 0;
        }
        legend.entries.push_back({left, top});
        rowEnd = left + width;
        widest = std::max(widest, rowEnd);
    }
    const double height = legend.entries.empty() ? 0 : top + rowHeight + kLegendPadPx;
    const double boxTop = whole.top + kPlotEdgePx;
    legend.box = {right - widest, boxTop, right, boxTop + height};
    for (PlotPoint& entry : legend.entries) {
        entry.x += legend.box.left;
        entry.y += legend.box.top;
    }
    return legend;
}

PlotBox PlotAreaIn(const PlotBox& whole, double lineHeightPx, double widestYLabelPx,
                   double lastXLabelPx, const PlotBox& legend, int yTitleLines) {
    const double left = PlotAreaLeft(whole, lineHeightPx, widestYLabelPx, yTitleLines);
    // Half the last label sticks out past the axis, so a label wider than 24 px widens the usual
    // margin of 16.
    const double right = whole.right - std::max(kPlotMarginRightPx, lastXLabelPx / 2 + kPlotEdgePx);
    // From the bottom up: edge, title line, gap, tick label line, gap.
    const double bottom = whole.bottom - kPlotEdgePx - lineHeightPx - kPlotTitleGapPx -
                          lineHeightPx - kPlotLabelGapPx;
    // A legend without entries ends 4 px below the top, so the plain top margin wins.
    const double top = std::max(whole.top + kPlotMarginTopPx, legend.bottom + kLegendGapPx);
    // Never less than a pixel each way, however small the whole.
    return {left, top, std::max(right, left + 1), std::max(bottom, top + 1)};
}

}  // namespace ostrel
