#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

#include "method_model/PlotContent.h"

namespace ostrel {

struct PlotCurve {
    QString name;
    QColor color;
    std::vector<QPointF> points;
};

// A text centred above its point; a marked one in the warning colour.
struct PlotTextLabel {
    QPointF at;
    QString text;
    bool marked = false;
};

struct PlotTick {
    double value = 0;
    QString text;
};

// A plot's content in the painter's types: what the window model composed, converted once per
// change rather than on every paint.
struct PlotData {
    QString xTitle;  // with its unit
    QString yTitle;
    std::vector<PlotCurve> curves;
    std::optional<double> markerX;  // a vertical line at the current time or temperature
    AxisRange x;
    AxisRange y;
    std::vector<PlotTick> xTicks;
    std::vector<PlotTick> yTicks;
    std::vector<QString> caption;  // under the plot in its image file
    std::vector<PlotTextLabel> labels;
};

PlotData PlotDataOf(const PlotContent& plot);

// Whether the two draw the same on screen: everything but the caption, points to the last bit.
bool DrawSame(const PlotData& a, const PlotData& b);

}  // namespace ostrel
