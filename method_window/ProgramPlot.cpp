/*
 * Draws a plot's frame, curves, marker, labels and legend, either straight to a given painter for
 * files or to the screen through two cached pixmaps. SetData stores new data and asks for a
 * repaint when the picture changes. paintEvent then refreshes the frame pixmap if its key differs,
 * strokes the curves over it and adds the legend pixmap. The frame has to come first, because the
 * curves and the legend are placed by the layout that goes with it. Render follows the same order
 * without the caches and with its painter's own font metrics.
 */
#include "ProgramPlot.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "PixelOutline.h"
#include "method_model/CurveCorners.h"
#include "method_model/LabelPlacement.h"
#include "method_model/PlotMargins.h"
#include "method_model/PlotSvg.h"

namespace ostrel {

namespace {

// Each box of the layout holds its text exactly: the text goes on the box's baseline, with no
// alignment to work out. Tick labels go through `figures` where given, the screen's cheaper way
// to the same pixels.
void DrawFrame(QPainter& painter, const QRectF& whole, const PlotLayout& layout,
               const PlotData& data, const FigureGlyphs* figures = nullptr) {
    // Measured for the painter's device, since the same font can have another ascent in pixels on
    // an image than on the screen.
    const double ascent = QFontMetricsF(painter.font(), painter.device()).ascent();
    const auto baselineOf = [ascent](const QRectF& box) {
        return QPointF(box.left(), box.top() + ascent);
    };
    const auto drawTick = [&](const TickLabel& tick) {
        // Draw returning false means the text was not drawn from the glyphs, so the painter draws
        // it here.
        if (!figures || !figures->Draw(painter, baselineOf(tick.rect), tick.text)) {
            painter.drawText(baselineOf(tick.rect), tick.text);
        }
    };
    painter.fillRect(whole, Qt::white);
    // Lines along the axes stay crisp, and cheap to draw, without antialiasing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    DrawPixelOutline(painter, layout.area);
    for (const TickLabel& tick : layout.xTicks) {
        const QPointF at = layout.Map(tick.value, layout.y.low);
        // Ticks point into the area, up from the x axis and right from the y axis, which leaves
        // the outside free for the labels.
        painter.drawLine(at, at - QPointF(0, kPlotTickLengthPx));
        drawTick(tick);
    }
    for (const TickLabel& tick : layout.yTicks) {
        const QPointF at = layout.Map(layout.x.low, tick.value);
        painter.drawLine(at, at + QPointF(kPlotTickLengthPx, 0));
        drawTick(tick);
    }
    painter.drawText(baselineOf(layout.xTitle), data.xTitle);
    painter.save();
    // With the origin at the title's centre and a quarter turn anticlockwise, text runs upwards
    // and the local y axis points right, towards the plot. Two lines of 15 px make a box 30 px
    // wide, so their tops are at -15 and 0.
    painter.translate(layout.yTitle.center());
    painter.rotate(-90);
    // Each line centred along the axis, the first the farthest from it.
    const QFontMetricsF metrics(painter.font(), painter.device());
    double top = -layout.yTitle.width() / 2;
    for (const QString& line : layout.yTitleLines) {
        const double length = metrics.horizontalAdvance(line);
        painter.drawText(baselineOf(QRectF(-length / 2, top, length, metrics.height())), line);
        top += metrics.height();
    }
    painter.restore();
}

// How a curve goes to the painter: one path, which a file keeps as one element; or line by
// line, which the screen's raster engine strokes about twice as fast as one long wide path.
enum class CurveStroke { Path, Segments };

// The curve in pixels with the points on straight runs left out: joints between segments,
// where their edges blend twice, then fall only where the curve bends.
std::vector<QPointF> Corners(const PlotLayout& layout, const std::vector<QPointF>& points) {
    std::vector<PlotPoint> pixels;
    pixels.reserve(points.size());
    for (const QPointF& point : points) {
        const QPointF mapped = layout.Map(point.x(), point.y());
        pixels.push_back({mapped.x(), mapped.y()});
    }
    std::vector<QPointF> corners;
    for (const PlotPoint& corner : CurveCorners(pixels)) corners.emplace_back(corner.x, corner.y);
    return corners;
}

void DrawCurve(QPainter& painter, const PlotLayout& layout, const PlotCurve& curve,
               CurveStroke stroke) {
    painter.setPen(QPen(curve.color, 2));
    if (stroke == CurveStroke::Segments) {
        const std::vector<QPointF> corners = Corners(layout, curve.points);
        std::vector<QLineF> lines;
        // Starting at 1 pairs each corner with the one before it: four corners make three lines,
        // and a single corner makes none.
        for (std::size_t i = 1; i < corners.size(); ++i) {
            lines.emplace_back(corners[i - 1], corners[i]);
        }
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        return;
    }
    // Needs at least one point, which DrawCurves checks. The first lineTo below goes to the point
    // the path starts at and adds no length.
    QPainterPath path(layout.Map(curve.points.front().x(), curve.points.front().y()));
    for (const QPointF& point : curve.points) {
        path.lineTo(layout.Map(point.x(), point.y()));
    }
    painter.drawPath(path);
}

PlotBox BoxOf(const QRectF& rect) {
    return {rect.left(), rect.top(), rect.right(), rect.bottom()};
}

// The labels as the model places them in the layout's area, over its curves: as every drawing
// of the plot places them.
std::vector<PlacedLabel> PlaceLabelsOf(const PlotLayout& layout, const PlotData& data,
                                       const QFontMetricsF& metrics) {
    // Leaves before the curves are converted to pixels, work that only the placement of labels
    // needs.
    if (data.labels.empty()) return {};
    const auto pixel = [&layout](const QPointF& point) {
        const QPointF mapped = layout.Map(point.x(), point.y());
        return PlotPoint{mapped.x(), mapped.y()};
    };
    std::vector<LabelRequest> requests;
    for (const PlotTextLabel& label : data.labels) {
        // Requests keep the order of data.labels, because DrawLabels uses a placed label's request
        // number as an index into that list.
        requests.push_back({pixel(label.at), metrics.horizontalAdvance(label.text), label.marked});
    }
    std::vector<std::vector<PlotPoint>> curves;
    for (const PlotCurve& curve : data.curves) {
        std::vector<PlotPoint>& pixels = curves.emplace_back();
        for (const QPointF& point : curve.points) pixels.push_back(pixel(point));
    }
    return PlaceLabels(requests, BoxOf(layout.area), metrics.height(), curves);
}

// Each placed label with its leader; one the placement leaves out is not drawn.
void DrawLabels(QPainter& painter, const PlotLayout& layout, const PlotData& data) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (const PlacedLabel& placed : PlaceLabelsOf(layout, data, metrics)) {
        const PlotTextLabel& label = data.labels[placed.request];
        const QColor colour = label.marked ? QColor::fromRgb(kMarkedLabelRgb) : QColor(Qt::black);
        if (!placed.leader.empty()) {
            std::vector<QPointF> points;
            for (const PlotPoint& point : placed.leader) points.emplace_back(point.x, point.y);
            // Replaces the marker's dashed pen, so that leaders are solid.
            painter.setPen(QPen(colour, 1));
            painter.drawPolyline(points.data(), static_cast<int>(points.size()));
        }
        painter.setPen(colour);
        painter.drawText(QPointF(placed.box.left, placed.box.top + metrics.ascent()), label.text);
    }
}

void DrawCurves(QPainter& painter, const PlotLayout& layout, const PlotData& data,
                CurveStroke stroke) {
    // The clip and the antialiasing end with this function. Render draws the legend afterwards
    // with the same painter, and a clip left on the area would cut off a legend that lies above
    // it.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Points outside the axis ranges map outside the area; the clip cuts the curves at the axes
    // instead of letting them run over the tick labels.
    painter.setClipRect(layout.area);
    for (const PlotCurve& curve : data.curves) {
        if (!curve.points.empty()) DrawCurve(painter, layout, curve, stroke);
    }
    if (data.markerX) {
        painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        painter.drawLine(layout.Map(*data.markerX, layout.y.low),
                         layout.Map(*data.markerX, layout.y.high));
    }
    DrawLabels(painter, layout, data);
    painter.restore();
}

QRectF RectOf(const PlotBox& box) {
    return QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom));
}

// The same legend with its box's top left corner at the origin, as a pixmap of its own has it.
LegendPlacement AtOrigin(LegendPlacement legend) {
    for (PlotPoint& entry : legend.entries) {
        // The entries are moved before the box is reset, since the shift is read from the box's
        // old corner. With the box's left at 300, an entry at 304 comes to 4.
        entry.x -= legend.box.left;
        entry.y -= legend.box.top;
    }
    legend.box = {0, 0, legend.box.right - legend.box.left, legend.box.bottom - legend.box.top};
    return legend;
}

void DrawLegend(QPainter& painter, const LegendPlacement& legend,
                const std::vector<PlotCurve>& curves) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double rowHeight = metrics.height() + kLegendRowGapPx;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(QColor(255, 255, 255, 230));
    // Without antialiasing a one-pixel outline covers one pixel past the rectangle's right and
    // bottom. For a box 80 px wide at the origin the shrunken outline ends in column 79, the last
    // one in the legend's own pixmap.
    painter.drawRect(RectOf(legend.box).adjusted(0, 0, -1, -1));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
    // Entries and curves correspond by index; the second bound stops the loop if the placement has
    // fewer entries than there are curves.
    for (std::size_t index = 0; index < curves.size() && index < legend.entries.size(); ++index) {
        const PlotPoint entry = legend.entries[index];
        const double middle = entry.y + rowHeight / 2;
        const double sample = entry.x + kLegendSampleLeftPx;
        painter.setPen(QPen(curves[index].color, 2));
        painter.drawLine(QPointF(sample, middle), QPointF(sample + kLegendLinePx, middle));
        painter.setPen(Qt::black);
        // Puts the text's middle about level with the sample line. With the middle at 19 and an
        // ascent of 12 the baseline is at 19 + 6 - 1 = 24.
        painter.drawText(QPointF(entry.x + kLegendTextLeftPx, middle + metrics.ascent() / 2 - 1),
                         curves[index].name);
    }
}

QSize LayerPixels(QSizeF size, qreal pixelRatio) {
    // Layout units times the pixel ratio, rounded: 560 by 260 at 1.5 becomes 840 by 390. The lower
    // bound of one pixel keeps the pixmap from being null, which a painter could not draw on.
    return (size * pixelRatio).toSize().expandedTo(QSize(1, 1));
}

QPixmap NewLayer(QSizeF size, qreal pixelRatio, Qt::GlobalColor fill) {
    QPixmap layer(LayerPixels(size, pixelRatio));
    // From here on painters use layout units on this pixmap, and drawPixmap shows it at its
    // unscaled size.
    layer.setDevicePixelRatio(pixelRatio);
    layer.fill(fill);
    return layer;
}

}  // namespace

ProgramPlot::ProgramPlot(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 200);
    // The plot fills itself: nothing under it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A new caption alone, as a keystroke over standing peaks brings, is not drawn on screen.
void ProgramPlot::SetData(PlotData data) {
    // Compared before the move replaces the old data. The new data is stored even without a
    // repaint, because the image file needs the latest caption.
    const bool redraw = !DrawSame(plotData, data);
    plotData = std::move(data);
    if (redraw) update();
}

PlotLayout ProgramPlot::Layout() const {
    return LayOutPlot(plotData, rect(), QFontMetricsF(font(), this));
}

std::vector<PlacedLabel> ProgramPlot::ScreenLabels() const {
    return PlaceLabelsOf(Layout(), plotData, QFontMetricsF(font(), this));
}

void ProgramPlot::Render(QPainter& painter, const QRectF& whole) const {
    // The painter's font and device decide the layout here, not the widget's, so that the boxes
    // fit the text as it will be drawn in the file.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const PlotLayout layout = LayOutPlot(plotData, whole, metrics);
    // The frame fills the whole rectangle with white, so it has to come before the curves and the
    // legend.
    DrawFrame(painter, whole, layout, plotData);
    DrawCurves(painter, layout, plotData, CurveStroke::Path);
    if (!plotData.curves.empty()) DrawLegend(painter, layout.legend, plotData.curves);
}

void ProgramPlot::RenderWithCaption(QPainter& painter, const QRectF& whole) const {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double captionHeight = PlotCaptionHeight(plotData.caption.size(), metrics.height());
    // Render fills just the part above the caption, so the strip under it needs its white from
    // here.
    painter.fillRect(whole, Qt::white);
    Render(painter, whole.adjusted(0, 0, 0, -captionHeight));
    painter.setPen(Qt::black);
    QPointF baseline(whole.left() + kPlotEdgePx,
                     whole.bottom() - captionHeight + kPlotCaptionGapPx + metrics.ascent());
    for (const QString& line : plotData.caption) {
        painter.drawText(baseline, line);
        baseline.ry() += metrics.height();
    }
}

QByteArray ProgramPlot::Png() const {
    return StackedPng({plotData});
}

QByteArray ProgramPlot::StackedPng(const std::vector<PlotData>& plots) {
    if (plots.empty()) return {};
    const int height = kPlotImageHeightPx * static_cast<int>(plots.size());
    // A new QImage has undefined pixels. No fill is needed, because the plots' slices cover the
    // image and RenderWithCaption paints each slice white first.
    QImage image(QSize(kPlotImageWidthPx, height), QImage::Format_ARGB32);
    QPainter painter(&image);
    for (std::size_t index = 0; index < plots.size(); ++index) {
        // A widget that is not shown, used for its data and its drawing code. Being a widget, it
        // still needs a running QApplication.
        ProgramPlot drawn;
        drawn.SetData(plots[index]);
        drawn.RenderWithCaption(painter, QRectF(0, kPlotImageHeightPx * static_cast<double>(index),
                                                kPlotImageWidthPx, kPlotImageHeightPx));
    }
    // The painter has to let go of the image before it is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return bytes;
}

// The frame covers its whole pixmap, so a pixmap of the right size is drawn over as it is.
void ProgramPlot::UpdateFrame() {
    // The curves' points are left out, so new curves on the same axes reuse the frame. The fields
    // are given in FrameKey's declaration order.
    FrameKey key{size(),     devicePixelRatioF(), font(),          plotData.x,
                 plotData.y, plotData.xTitle,     plotData.yTitle, {}};
    for (const PlotCurve& curve : plotData.curves) key.curveNames.push_back(curve.name);
    // frameLayout stays as well, and still describes the frame that is kept.
    if (key == frameKey) return;
    // The pixmap's size is in device pixels, so it is compared with the scaled size and not with
    // the widget's own.
    if (frame.size() != LayerPixels(size(), key.pixelRatio)) {
        frame = QPixmap(LayerPixels(size(), key.pixelRatio));
    }
    // Set before the glyphs, the metrics and the painter are made for this pixmap, as all three
    // depend on its resolution.
    frame.setDevicePixelRatio(key.pixelRatio);
    if (!figures || !figures->IsFor(font(), &frame)) figures.emplace(font(), &frame);
    frameLayout = LayOutPlot(plotData, rect(), QFontMetricsF(font(), &frame), &*figures);
    QPainter painter(&frame);
    painter.setFont(font());
    DrawFrame(painter, rect(), frameLayout, plotData, &*figures);
    // Stored after the drawing, when the pixmap and frameLayout match it.
    frameKey = std::move(key);
}

void ProgramPlot::UpdateLegend() {
    // Reads frameLayout, so UpdateFrame must have run. With the placement moved to the origin, a
    // legend that changes just its position keeps its pixmap.
    LegendKey key{devicePixelRatioF(), font(), {}, AtOrigin(frameLayout.legend)};
    for (const PlotCurve& curve : plotData.curves) {
        key.entries.emplace_back(curve.name, curve.color);
    }
    if (key == legendKey) return;
    const QSizeF size = RectOf(key.placement.box).size();
    legend = NewLayer(size, key.pixelRatio, Qt::transparent);
    QPainter painter(&legend);
    painter.setFont(font());
    // Uses the placement at the origin, because the pixmap holds the legend alone; paintEvent puts
    // it in its place.
    DrawLegend(painter, key.placement, plotData.curves);
    legendKey = std::move(key);
}

void ProgramPlot::paintEvent(QPaintEvent*) {
    UpdateFrame();
    QPainter painter(this);
    // The frame is opaque and as large as the widget, which WA_OpaquePaintEvent requires: Qt
    // clears nothing beforehand.
    painter.drawPixmap(0, 0, frame);
    DrawCurves(painter, frameLayout, plotData, CurveStroke::Segments);
    if (!plotData.curves.empty()) {
        UpdateLegend();
        painter.drawPixmap(RectOf(frameLayout.legend.box).topLeft(), legend);
    }
}

}  // namespace ostrel
