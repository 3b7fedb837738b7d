#include "PlotMargins.h"

#include <algorithm>

namespace ostrel {

PlotBox PlotAreaIn(const PlotBox& whole, double lineHeightPx, double widestYLabelPx,
                   double lastXLabelPx) {
    const double left = whole.left + kPlotEdgePx + lineHeightPx + kPlotTitleGapPx + widestYLabelPx +
                        kPlotLabelGapPx;
    const double right = whole.right - std::max(kPlotMarginRightPx, lastXLabelPx / 2 + kPlotEdgePx);
    const double bottom = whole.bottom - kPlotEdgePx - lineHeightPx - kPlotTitleGapPx -
                          lineHeightPx - kPlotLabelGapPx;
    const double top = whole.top + kPlotMarginTopPx;
    // Never less than a pixel each way, however small the whole.
    return {left, top, std::max(right, left + 1), std::max(bottom, top + 1)};
}

double LegendWidthPx(double widestNamePx) {
    return kLegendTextLeftPx + widestNamePx + kLegendSampleLeftPx;
}

double LegendHeightPx(double lineHeightPx, std::size_t rows) {
    return (lineHeightPx + kLegendRowGapPx) * static_cast<double>(rows) + 2 * kLegendPadPx;
}

PlotBox LegendBoxIn(const PlotBox& area, double widthPx, double heightPx) {
    const double left = area.right - widthPx - kLegendInsetPx;
    const double top = area.top + kLegendInsetPx;
    return {left, top, left + widthPx, top + heightPx};
}

}  // namespace ostrel
