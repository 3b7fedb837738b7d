#include "PlotLayout.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace ostrel {

namespace {

constexpr int kTickCount = 5;
constexpr int kMostTicks = 50;   // a range that asks for more is not one NiceRange gives
constexpr double kEdge = 4;      // from the widget's edge to a title
constexpr double kTitleGap = 6;  // between a title and the tick labels
constexpr double kLabelGap = 4;  // between a tick label and its axis
constexpr double kMarginRight = 16;
constexpr double kMarginTop = 16;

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

QString TickText(double value, double step) {
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    return QString::number(std::fabs(value) < step * 1e-9 ? 0.0 : value, 'f', decimals);
}

std::vector<double> TickValues(const AxisRange& range) {
    const long count = std::lround((range.high - range.low) / range.step);
    std::vector<double> values;
    for (long index = 0; index <= std::min<long>(count, kMostTicks); ++index) {
        values.push_back(range.low + static_cast<double>(index) * range.step);
    }
    return values;
}

std::vector<TickLabel> TickLabelsOf(const AxisRange& range, const QFontMetricsF& metrics,
                                    const FigureGlyphs* figures) {
    std::vector<TickLabel> labels;
    for (const double value : TickValues(range)) {
        QString text = TickText(value, range.step);
        const std::optional<qreal> width = figures ? figures->Width(text) : std::nullopt;
        const qreal measured = width ? *width : metrics.horizontalAdvance(text);
        labels.push_back({value, std::move(text), QRectF(0, 0, measured, 0)});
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

// Only finite points count: one stray infinity would otherwise ask for endless ticks.
std::pair<AxisRange, AxisRange> PlotRanges(const PlotData& data) {
    double xLow = INFINITY, xHigh = -INFINITY, yLow = INFINITY, yHigh = -INFINITY;
    for (const PlotCurve& curve : data.curves) {
        for (const QPointF& point : curve.points) {
            if (!std::isfinite(point.x()) || !std::isfinite(point.y())) continue;
            xLow = std::min(xLow, point.x());
            xHigh = std::max(xHigh, point.x());
            yLow = std::min(yLow, point.y());
            yHigh = std::max(yHigh, point.y());
        }
    }
    if (!std::isfinite(xLow)) {
        return {};
    }
    return {NiceRange(xLow, xHigh), NiceRange(yLow, yHigh)};
}

QPointF PlotLayout::Map(double xValue, double yValue) const {
    return {area.left() + (xValue - x.low) / (x.high - x.low) * area.width(),
            area.bottom() - (yValue - y.low) / (y.high - y.low) * area.height()};
}

PlotLayout LayOutPlot(const PlotData& data, const QRectF& whole, const QFontMetricsF& metrics,
                      const FigureGlyphs* figures) {
    PlotLayout layout;
    std::tie(layout.x, layout.y) = PlotRanges(data);
    layout.xTicks = TickLabelsOf(layout.x, metrics, figures);
    layout.yTicks = TickLabelsOf(layout.y, metrics, figures);
    const double line = metrics.height();
    // The last x label is centred on the right end of the axis: half of it lies beyond.
    const double lastHalf = layout.xTicks.empty() ? 0 : layout.xTicks.back().rect.width() / 2;
    const double left =
        whole.left() + kEdge + line + kTitleGap + WidestOf(layout.yTicks) + kLabelGap;
    const double right = whole.right() - std::max(kMarginRight, lastHalf + kEdge);
    const double bottom = whole.bottom() - kEdge - line - kTitleGap - line - kLabelGap;
    const double top = whole.top() + kMarginTop;
    layout.area =
        QRectF(QPointF(left, top), QPointF(std::max(right, left + 1), std::max(bottom, top + 1)));

    for (TickLabel& label : layout.xTicks) {
        const double at = layout.Map(label.value, layout.y.low).x();
        label.rect = QRectF(at - label.rect.width() / 2, layout.area.bottom() + kLabelGap,
                            label.rect.width(), line);
    }
    for (TickLabel& label : layout.yTicks) {
        const double at = layout.Map(layout.x.low, label.value).y();
        label.rect = QRectF(layout.area.left() - kLabelGap - label.rect.width(), at - line / 2,
                            label.rect.width(), line);
    }
    const double xTitleWidth = std::min(metrics.horizontalAdvance(data.xTitle), whole.width());
    layout.xTitle = QRectF(layout.area.center().x() - xTitleWidth / 2,
                           whole.bottom() - kEdge - line, xTitleWidth, line);
    const double yTitleLength = metrics.horizontalAdvance(data.yTitle);
    layout.yTitle = QRectF(whole.left() + kEdge, layout.area.center().y() - yTitleLength / 2, line,
                           yTitleLength);
    return layout;
}

}  // namespace ostrel
