/*
 * Draws curves in a framed area inside fixed margins that hold the tick labels and titles. The
 * points of all curves together set both axis ranges, which are widened to round ends; Frame then
 * maps values to pixels for the axes, curves and marker alike. SetData stores the data and asks
 * for a repaint, and Render reads it without changing it, so it can draw at any size on any
 * painter.
 */
#include "ProgramPlot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

// The number of steps aimed at; rounding the step and the ends can give more or fewer.
constexpr int kTickCount = 5;
constexpr double kMarginLeft = 64;
constexpr double kMarginRight = 16;
constexpr double kMarginTop = 16;
constexpr double kMarginBottom = 44;
constexpr double kTickLength = 4;
constexpr double kLegendLine = 18;

struct AxisRange {
    double low = 0;
    double high = 1;
    double step = 0.2;
};

// Ends and step on 1, 2 or 5 times a power of ten, so that tick labels read well.
AxisRange NiceRange(double low, double high) {
    // A flat or single-point range gets padding, or the logarithm below would be taken of zero. A
    // constant 250 is padded by 12.5 to 237.5 and 262.5, and ends as 235 to 265 in steps of 5.
    if (!(high > low)) {
        const double pad = std::max(std::fabs(low) * 0.05, 0.5);
        low -= pad;
        high += pad;
    }
    const double rough = (high - low) / kTickCount;
    // For 3 to 47 the rough step is 8.8 and the power 1. Factors 1 and 2 are too small and so is
    // 5, so the step becomes 10 and the range 0 to 50. For 0 to 100 the rough step is 20, which
    // factor 2 meets exactly.
    const double power = std::pow(10, std::floor(std::log10(rough)));
    double step = power * 5;
    for (const double factor : {1.0, 2.0}) {
        if (rough <= power * factor) {
            step = power * factor;
            break;
        }
    }
    if (rough > power * 5) {
        step = power * 10;
    }
    // Rounding outwards keeps the lowest and highest points inside the frame.
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

std::pair<AxisRange, AxisRange> RangesOf(const PlotData& data) {
    double xLow = INFINITY, xHigh = -INFINITY, yLow = INFINITY, yHigh = -INFINITY;
    for (const PlotCurve& curve : data.curves) {
        for (const QPointF& point : curve.points) {
            xLow = std::min(xLow, point.x());
            xHigh = std::max(xHigh, point.x());
            yLow = std::min(yLow, point.y());
            yHigh = std::max(yHigh, point.y());
        }
    }
    // The bounds are still infinite when no curve has a point; both axes then take the default 0
    // to 1.
    if (!std::isfinite(xLow)) {
        return {};
    }
    return {NiceRange(xLow, xHigh), NiceRange(yLow, yHigh)};
}

QString TickText(double value, double step) {
    // Enough decimals to tell neighbouring ticks apart: a step of 0.2 gives one, a step of 5 none.
    // The small addend keeps a power of ten such as 0.1 from falling to the next decade through
    // rounding.
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    // A tick that should be zero can carry a tiny rounding error, which could print as a negative
    // zero.
    return QString::number(std::fabs(value) < step * 1e-9 ? 0.0 : value, 'f', decimals);
}

class Frame {
public:
    Frame(const QRectF& plotArea, AxisRange x, AxisRange y) : area(plotArea), x(x), y(y) {}

    // Pixel y grows downwards, so values are measured up from the bottom edge. The divisions need
    // high above low, which NiceRange and the default range provide.
    QPointF Map(double xValue, double yValue) const {
        return {area.left() + (xValue - x.low) / (x.high - x.low) * area.width(),
                area.bottom() - (yValue - y.low) / (y.high - y.low) * area.height()};
    }

    void DrawAxes(QPainter& painter) const {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(area);
        const QFontMetricsF metrics(painter.font());
        // The tolerance keeps the last tick when repeated adding has carried value slightly past
        // high.
        for (double value = x.low; value <= x.high + x.step * 1e-6; value += x.step) {
            const QPointF at = Map(value, y.low);
            painter.drawLine(at, at - QPointF(0, kTickLength));
            const QString text = TickText(value, x.step);
            painter.drawText(at + QPointF(-metrics.horizontalAdvance(text) / 2, metrics.height()),
                             text);
        }
        for (double value = y.low; value <= y.high + y.step * 1e-6; value += y.step) {
            const QPointF at = Map(x.low, value);
            painter.drawLine(at, at + QPointF(kTickLength, 0));
            const QString text = TickText(value, y.step);
            painter.drawText(
                at + QPointF(-metrics.horizontalAdvance(text) - 4, metrics.ascent() / 3), text);
        }
    }

    void DrawCurve(QPainter& painter, const PlotCurve& curve) const {
        if (curve.points.empty()) return;
        QPainterPath path(Map(curve.points.front().x(), curve.points.front().y()));
        for (const QPointF& point : curve.points) {
            path.lineTo(Map(point.x(), point.y()));
        }
        painter.setPen(QPen(curve.color, 2));
        painter.drawPath(path);
    }

    void DrawMarker(QPainter& painter, double xValue) const {
        painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        painter.drawLine(Map(xValue, y.low), Map(xValue, y.high));
    }

    const QRectF area;

private:
    AxisRange x;
    AxisRange y;
};

void DrawTitles(QPainter& painter, const QRectF& whole, const QRectF& area, const PlotData& data) {
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), whole.bottom() - 18, area.width(), 18), Qt::AlignCenter,
                     data.xTitle);
    painter.save();
    // After the quarter turn the text runs upwards, so the rectangle's width is the height of the
    // plot area.
    painter.translate(whole.left() + 12, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, -10, area.height(), 20), Qt::AlignCenter,
                     data.yTitle);
    painter.restore();
}

void DrawLegend(QPainter& painter, const QRectF& area, const std::vector<PlotCurve>& curves) {
    const QFontMetricsF metrics(painter.font());
    double width = 0;
    for (const PlotCurve& curve : curves) {
        width = std::max(width, metrics.horizontalAdvance(curve.name));
    }
    const double lineHeight = metrics.height() + 2;
    // The box ends 6 pixels left of the frame: it starts width + 38 before the right edge and is
    // width + 32 wide.
    const QRectF box(area.right() - width - kLegendLine - 20, area.top() + 6,
                     width + kLegendLine + 14, lineHeight * static_cast<double>(curves.size()) + 6);
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(box);
    painter.setBrush(Qt::NoBrush);
    double top = box.top() + 3;
    for (const PlotCurve& curve : curves) {
        const double middle = top + lineHeight / 2;
        painter.setPen(QPen(curve.color, 2));
        painter.drawLine(QPointF(box.left() + 4, middle),
                         QPointF(box.left() + 4 + kLegendLine, middle));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(box.left() + kLegendLine + 10, middle + metrics.ascent() / 2 - 1),
                         curve.name);
        top += lineHeight;
    }
}

}  // namespace

ProgramPlot::ProgramPlot(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 200);
}

void ProgramPlot::SetData(PlotData data) {
    plotData = std::move(data);
    update();
}

void ProgramPlot::Render(QPainter& painter, const QRectF& whole) const {
    painter.fillRect(whole, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = whole.adjusted(kMarginLeft, kMarginTop, -kMarginRight, -kMarginBottom);
    const auto [x, y] = RangesOf(plotData);
    const Frame frame(area, x, y);
    frame.DrawAxes(painter);
    DrawTitles(painter, whole, area, plotData);
    // Curves and marker are clipped to the frame, so a marker outside the range does not show.
    // Axes and titles come earlier because their texts lie in the margins.
    painter.setClipRect(area);
    for (const PlotCurve& curve : plotData.curves) {
        frame.DrawCurve(painter, curve);
    }
    if (plotData.markerX) {
        frame.DrawMarker(painter, *plotData.markerX);
    }
    painter.setClipping(false);
    if (!plotData.curves.empty()) {
        DrawLegend(painter, area, plotData.curves);
    }
}

void ProgramPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Render(painter, rect());
}

}  // namespace ostrel
