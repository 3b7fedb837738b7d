#pragma once

#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "FigureGlyphs.h"
#include "PlotData.h"
#include "method_model/PlotMargins.h"

namespace ostrel {

struct TickLabel {
    double value;
    QString text;
    QRectF rect;  // where the text is drawn
};

// Where each part of a plot goes in a rectangle with a given font: the area inside the axes,
// every tick label, the two axis titles and the legend above the area. The left margin grows with
// the widest y tick label, so that the rotated y title stays clear of the labels whatever the
// figures.
struct PlotLayout {
    QRectF area;
    AxisRange x;
    AxisRange y;
    std::vector<TickLabel> xTicks;
    std::vector<TickLabel> yTicks;
    QRectF xTitle;
    QRectF yTitle;  // the title's box once turned upright along the axis
    // The y title whole, or in two lines where the axis is shorter than it.
    QStringList yTitleLines;
    LegendPlacement legend;

    QPointF Map(double xValue, double yValue) const;
};

// The title in two lines broken at the space nearest its middle, when it is longer than room
// and has a space; else whole.
QStringList TitleLines(const QString& title, double room, const QFontMetricsF& metrics);

// The axes and tick labels are the data's. Tick labels are measured with `figures` where given (the
// same widths, without shaping).
PlotLayout LayOutPlot(const PlotData& data, const QRectF& whole, const QFontMetricsF& metrics,
                      const FigureGlyphs* figures = nullptr);

}  // namespace ostrel
