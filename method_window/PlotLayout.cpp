/*
 * Works out where a plot's area, tick labels, titles and legend go in a rectangle, by measuring
 * text and without painting. LayOutPlot measures the tick labels and curve names, settles the
 * legend, the area and the y title together, and last places the labels and titles around the
 * finished area. Map turns data values into pixels from the area and the axis ranges, so those
 * must be set before it is called.
 */
#include "PlotLayout.h"

#include <algorithm>
#include <cstdlib>

namespace ostrel {

namespace {

std::vector<TickLabel> TickLabelsOf(const std::vector<PlotTick>& ticks,
                                    const QFontMetricsF& metrics, const FigureGlyphs* figures) {
    std::vector<TickLabel> labels;
    for (const PlotTick& tick : ticks) {
        const std::optional<qreal> width = figures ? figures->Width(tick.text) : std::nullopt;
        const qreal measured = width ? *width : metrics.horizontalAdvance(tick.text);
        // The rectangle holds just the width for now; LayOutPlot reads it for the margins and
        // places the box once the area is known.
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

QPointF PlotLayout::Map(double xValue, double yValue) const {
    // Needs high and low to differ on both axes. Pixels grow downwards, so y is taken off the
    // bottom. With an area from 50 to 450 and x from 0 to 20, the value 5 lands at 50 + 5 / 20 *
    // 400 = 150.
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
    const double widestY = WidestOf(layout.yTicks);
    // Laid out with the title on one line first: the axis's length then says whether it fits.
    for (const int lines : {1, 2}) {
        layout.legend =
            PlaceLegend(wholeBox, PlotAreaLeft(wholeBox, line, widestY, lines), line, nameWidths);
        const PlotBox area =
            PlotAreaIn(wholeBox, line, widestY, lastWidth, layout.legend.box, lines);
        layout.area = QRectF(QPointF(area.left, area.top), QPointF(area.right, area.bottom));
        layout.yTitleLines = TitleLines(data.yTitle, layout.area.height(), metrics);
        // A title that fits, or has no space to break at, ends the loop on the first pass. One
        // that breaks takes two lines beside the axis, so the legend and the area are worked out
        // again for that.
        if (layout.yTitleLines.size() <= lines) break;
    }

    for (TickLabel& label : layout.xTicks) {
        const double at = layout.Map(label.value, layout.y.low).x();
        label.rect = QRectF(at - label.rect.width() / 2, layout.area.bottom() + kPlotLabelGapPx,
                            label.rect.width(), line);
    }
    for (TickLabel& label : layout.yTicks) {
        const double at = layout.Map(layout.x.low, label.value).y();
        label.rect = QRectF(layout.area.left() - kPlotLabelGapPx - label.rect.width(),
                            at - line / 2, label.rect.width(), line);
    }
    const double xTitleWidth = std::min(metrics.horizontalAdvance(data.xTitle), whole.width());
    layout.xTitle = QRectF(layout.area.center().x() - xTitleWidth / 2,
                           whole.bottom() - kPlotEdgePx - line, xTitleWidth, line);
    double yTitleLength = 0;
    for (const QString& part : layout.yTitleLines) {
        yTitleLength = std::max(yTitleLength, metrics.horizontalAdvance(part));
    }
    // Upright, the box is as wide as its lines are high together and as tall as the longest of
    // them.
    layout.yTitle = QRectF(whole.left() + kPlotEdgePx, layout.area.center().y() - yTitleLength / 2,
                           line * static_cast<double>(layout.yTitleLines.size()), yTitleLength);
    return layout;
}

QStringList TitleLines(const QString& title, double room, const QFontMetricsF& metrics) {
    if (metrics.horizontalAdvance(title) <= room) return {title};
    qsizetype best = -1;
    for (qsizetype at = title.indexOf(u' '); at >= 0; at = title.indexOf(u' ', at + 1)) {
        // The strict comparison keeps the earlier of two equally near spaces. "Heat flow rate" has
        // 14 characters and spaces at 4 and 9; 9 is nearer to 7, which gives "Heat flow" and
        // "rate".
        if (best < 0 || std::abs(at - title.size() / 2) < std::abs(best - title.size() / 2)) {
            best = at;
        }
    }
    if (best < 0) return {title};
    return {title.left(best), title.mid(best + 1)};
}

}  // namespace ostrel
