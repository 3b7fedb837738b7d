#pragma once

class QPainter;
class QRectF;

namespace ostrel {

// A rectangle's one-pixel outline in the painter's pen, as QPainter::drawRect draws it without
// antialiasing. On an untransformed raster device the outline is filled as four bars on the
// pixels a stroke would cover: stroking blends it pixel by pixel, at many times the cost.
void DrawPixelOutline(QPainter& painter, const QRectF& rect);

}  // namespace ostrel
