#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

namespace ostrel {

struct PlotCurve {
    QString name;
    QColor color;
    std::vector<QPointF> points;
};

struct PlotData {
    QString xTitle;  // with its unit
    QString yTitle;
    std::vector<PlotCurve> curves;
    std::optional<double> markerX;  // a vertical line at the current time or temperature
};

}  // namespace ostrel
