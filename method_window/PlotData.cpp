/*
 * Converts a composed plot into Qt strings, colours and points, keeping the order of curves,
 * ticks, captions and labels. It copies what it takes, so the result does not depend on the
 * source's lifetime.
 */
#include "PlotData.h"

namespace ostrel {

namespace {

std::vector<PlotTick> TicksOf(const std::vector<AxisTick>& ticks) {
    std::vector<PlotTick> converted;
    for (const AxisTick& tick : ticks) {
        converted.push_back({tick.value, QString::fromStdString(tick.text)});
    }
    return converted;
}

PlotCurve CurveOf(const PlotSeries& series) {
    // The colour comes out opaque, as fromRgb ignores any alpha bits.
    PlotCurve curve{QString::fromStdString(series.name), QColor::fromRgb(series.rgb), {}};
    curve.points.reserve(series.points.size());
    for (const PlotPoint& point : series.points) curve.points.emplace_back(point.x, point.y);
    return curve;
}

}  // namespace

PlotData PlotDataOf(const PlotContent& plot) {
    // The values follow PlotData's member order, with empty braces for the lists filled below. The
    // two axes have the same types, so swapping their entries would still compile.
    PlotData data{QString::fromStdString(plot.xTitle),
                  QString::fromStdString(plot.yTitle),
                  {},
                  plot.markerX,
                  plot.x,
                  plot.y,
                  TicksOf(plot.xTicks),
                  TicksOf(plot.yTicks),
                  {},
                  {}};
    for (const PlotSeries& series : plot.series) data.curves.push_back(CurveOf(series));
    for (const std::string& line : plot.caption)
        data.caption.push_back(QString::fromStdString(line));
    for (const PlotLabel& label : plot.labels) {
        data.labels.push_back(
            {QPointF(label.x, label.y), QString::fromStdString(label.text), label.marked});
    }
    return data;
}

}  // namespace ostrel
