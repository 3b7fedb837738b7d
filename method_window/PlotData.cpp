/*
 * Turns the window model's plot content into the painter's Qt types and tells whether two such
 * sets would look the same on screen. PlotDataOf converts titles, ranges, ticks, series, caption
 * and labels in the order given, and DrawSame compares the results field by field. ProgramPlot
 * uses that comparison to skip a repaint, so a new field that shows on screen has to be added to
 * both functions.
 */
#include "PlotData.h"

#include <algorithm>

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
    // fromRgb ignores the alpha bits, so a curve is opaque whatever the top byte of rgb holds.
    PlotCurve curve{QString::fromStdString(series.name), QColor::fromRgb(series.rgb), {}};
    curve.points.reserve(series.points.size());
    for (const PlotPoint& point : series.points) curve.points.emplace_back(point.x, point.y);
    return curve;
}

// QPointF's own comparison is fuzzy: a point moved by a few units in the last place is still a
// new point.
bool SamePoint(const QPointF& a, const QPointF& b) {
    return a.x() == b.x() && a.y() == b.y();
}

bool SameCurve(const PlotCurve& a, const PlotCurve& b) {
    return a.name == b.name && a.color == b.color &&
           std::equal(a.points.begin(), a.points.end(), b.points.begin(), b.points.end(),
                      SamePoint);
}

bool SameTick(const PlotTick& a, const PlotTick& b) {
    return a.value == b.value && a.text == b.text;
}

bool SameLabel(const PlotTextLabel& a, const PlotTextLabel& b) {
    return SamePoint(a.at, b.at) && a.text == b.text && a.marked == b.marked;
}

template <typename Item, typename Same>
bool SameItems(const std::vector<Item>& a, const std::vector<Item>& b, Same same) {
    // With both ends given, std::equal returns false for different lengths, so a removed curve or
    // tick counts as a change.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

}  // namespace

bool DrawSame(const PlotData& a, const PlotData& b) {
    return a.xTitle == b.xTitle && a.yTitle == b.yTitle && a.markerX == b.markerX && a.x == b.x &&
           a.y == b.y && SameItems(a.curves, b.curves, SameCurve) &&
           SameItems(a.xTicks, b.xTicks, SameTick) && SameItems(a.yTicks, b.yTicks, SameTick) &&
           SameItems(a.labels, b.labels, SameLabel);
}

PlotData PlotDataOf(const PlotContent& plot) {
    // The initialisers follow the declaration order of PlotData's fields; the three empty ones are
    // curves, caption and labels, filled below. A field inserted in the struct shifts those after
    // it.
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
