/*
 * Works out where a plot's area, legend, tick labels and titles go within a given rectangle,
 * without painting. Text is measured first, because the label widths decide the legend's place and
 * the legend's box in turn shapes the plot area. Only with the area known can values be mapped to
 * pixels and the labels and titles placed around it.
 */
#include "PlotLayout.h"

#include <algorithm>

namespace ostrel {

namespace {

std::vector<TickLabel> TickLabelsOf(const std::vector<PlotTick>& ticks,
                                    const QFontMetricsF& metrics, const FigureGlyphs* figures) {
    std::vector<TickLabel> labels;
    for (const PlotTick& tick : ticks) {
        // Figure glyphs are tried first; without them, or for a text they can't measure such as
        // "1e5", the font metrics give the width.
        const std::optional<qreal> width = figures ? figures->Width(tick.text) : std::nullopt;
        const qreal measured = width ? *width : metrics.horizontalAdvance(tick.text);
        // Only the width is real so far; the position and height follow once the plot area is
        // known.
        labels.push_back({tick.value, tick.text, QRectF(0, 0, measured, 0)});
    }
    return labels;
}

double WidestOf(const std::vector<TickLabel>& labels) {
    double widest = 0;
    for (const TickLabel& label : labels) {
        widest = std::max(widest, label.rect.width());
    }
    return widest;
}

}  // namespace

// Maps linearly, with y turned over because pixels grow downwards. On an x axis from 0 to 10 over
// an area starting at 50 and 200 wide, 2.5 lands at 50 + 0.25 * 200 = 100. Each axis needs its
// high to differ from its low, or the division has no finite result.
QPointF PlotLayout::Map(double xValue, double yValue) const {
    return {area.left() + (xValue - x.low) / (x.high - x.low) * area.width(),
            area.bottom() - (yValue - y.low) / (y.high - y.low) * area.height()};
}

PlotLayout LayOutPlot(const PlotData& data, const QRectF& whole, const QFontMetricsF& metrics,
                      const FigureGlyphs* figures) {
    PlotLayout layout;
    layout.x = data.x;
    layout.y = data.y;
    layout.xTicks = TickLabelsOf(data.xTicks, metrics, figures);
    layout.yTicks = TickLabelsOf(data.yTicks, metrics, figures);
    const double line = metrics.height();
    const double lastWidth = layout.xTicks.empty() ? 0 : layout.xTicks.back().rect.width();
    const PlotBox wholeBox{whole.left(), whole.top(), whole.right(), whole.bottom()};
    std::vector<double> nameWidths;
    for (const PlotCurve& curve : data.curves) {
        nameWidths.push_back(metrics.horizontalAdvance(curve.name));
    }
    // Comes before the plot area, which needs the legend's box; the legend itself needs only the
    // area's left edge, found from the widest y label. The name widths keep the order of the
    // curves.
    layout.legend = PlaceLegend(wholeBox, PlotAreaLeft(wholeBox, line, WidestOf(layout.yTicks)),
                                line, nameWidths);
    const PlotBox area =
        PlotAreaIn(wholeBox, line, WidestOf(layout.yTicks), lastWidth, layout.legend.box);
    layout.area = QRectF(QPointF(area.left, area.top), QPointF(area.right, area.bottom));

    for (TickLabel& label : layout.xTicks) {
        // Map reads the ranges and the area set above. Only x is used here, so the y passed in
        // just has to be a valid one.
        const double at = layout.Map(label.value, layout.y.low).x();
        // Centres the label under its tick: a tick at 100 with a label 30 wide starts at 85.
        label.rect = QRectF(at - label.rect.width() / 2, layout.area.bottom() + kPlotLabelGapPx,
                            label.rect.width(), line);
    }
    for (TickLabel& label : layout.yTicks) {
        const double at = layout.Map(layout.x.low, label.value).y();
        // Right-aligns the labels against the axis, so short and long ones end at the same
        // distance from it.
        label.rect = QRectF(layout.area.left() - kPlotLabelGapPx - label.rect.width(),
                            at - line / 2, label.rect.width(), line);
    }
    // The cap keeps a long title from making its box wider than the whole plot.
    const double xTitleWidth = std::min(metrics.horizontalAdvance(data.xTitle), whole.width());
    layout.xTitle = QRectF(layout.area.center().x() - xTitleWidth / 2,
                           whole.bottom() - kPlotEdgePx - line, xTitleWidth, line);
    const double yTitleLength = metrics.horizontalAdvance(data.yTitle);
    // The text's length is the box's height and the line height its width, so the title runs along
    // the axis.
    layout.yTitle = QRectF(whole.left() + kPlotEdgePx, layout.area.center().y() - yTitleLength / 2,
                           line, yTitleLength);
    return layout;
}

}  // namespace ostrel
