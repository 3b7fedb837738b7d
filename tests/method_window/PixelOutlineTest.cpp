// A filled one-pixel outline against the stroked one it stands in for.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "method_window/PixelOutline.h"

namespace ostrel {
namespace {

QImage Outlined(const QRectF& rect, bool filled, qreal scale = 1) {
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::black, 1));
    if (filled) {
        DrawPixelOutline(painter, rect);
    } else {
        painter.drawRect(rect);
    }
    return image;
}

// Edges on, just off, halfway between and just short of whole pixels.
TEST(PixelOutlineTest, CoversThePixelsTheStrokeDoes) {
    for (const double across : {0.0, 0.1, 0.25, 0.49, 0.5, 0.51, 0.75, 0.99}) {
        for (const double down : {0.0, 0.3, 0.5, 0.7}) {
            const QRectF rect(10 + across, 12 + down, 60.37 + down, 40.61 + across);
            EXPECT_EQ(Outlined(rect, true), Outlined(rect, false)) << across << ' ' << down;
        }
    }
}

// Scaled, the painter strokes as before.
TEST(PixelOutlineTest, AScaledPainterStrokes) {
    const QRectF rect(10.3, 12.7, 40.2, 30.9);
    EXPECT_EQ(Outlined(rect, true, 1.5), Outlined(rect, false, 1.5));
}

}  // namespace
}  // namespace ostrel
