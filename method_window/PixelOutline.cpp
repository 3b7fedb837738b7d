/*
 * Draws a rectangle's outline as four filled bars where that gives the stroke's pixels, and
 * otherwise leaves it to the painter.
 */
#include "PixelOutline.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace ostrel {

namespace {

bool FillsLikeItStrokes(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    // Each condition matters: a scale, a wider or dashed pen, or antialiasing would cover other
    // pixels than the plain bars do.
    return engine && engine->type() == QPaintEngine::Raster &&
           painter.transform().type() == QTransform::TxNone && painter.pen().widthF() <= 1 &&
           painter.pen().style() == Qt::SolidLine &&
           !painter.testRenderHint(QPainter::Antialiasing);
}

// The pixel an aliased stroke puts an edge at.
int PixelOf(qreal edge) {
    // Floor and not a bare cast, which rounds towards zero: -0.5 belongs to pixel -1, not 0.
    return static_cast<int>(std::floor(edge));
}

}  // namespace

void DrawPixelOutline(QPainter& painter, const QRectF& rect) {
    if (!FillsLikeItStrokes(painter)) {
        painter.drawRect(rect);
        return;
    }
    const int left = PixelOf(rect.left());
    const int top = PixelOf(rect.top());
    const int right = PixelOf(rect.right());
    const int bottom = PixelOf(rect.bottom());
    const QBrush ink = painter.pen().brush();
    // Both end pixels belong to the outline, hence the + 1: edges at 10.2 and 30.2 give pixels 10
    // and 30, a bar 21 wide.
    painter.fillRect(QRect(left, top, right - left + 1, 1), ink);
    painter.fillRect(QRect(left, bottom, right - left + 1, 1), ink);
    painter.fillRect(QRect(left, top, 1, bottom - top + 1), ink);
    painter.fillRect(QRect(right, top, 1, bottom - top + 1), ink);
}

}  // namespace ostrel
