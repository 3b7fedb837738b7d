// The plot on screen, drawn its cheaper way, against the same plot drawn for a file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "method_window/ProgramPlot.h"

namespace ostrel {
namespace {

constexpr QSize kPlotSize{560, 300};
constexpr int kTolerance = 51;  // of 255, per channel
// The legend's corner: on screen the legend comes from a kept pixmap whose text blends
// differently, which this comparison is not about.
const QRect kLegendCorner(340, 0, 220, 80);

// Pixels outside the legend's corner whose colour differs by more than the tolerance in any
// channel.
int PixelsApart(const QImage& a, const QImage& b) {
    const qreal ratio = a.devicePixelRatio();
    const QRect legend(kLegendCorner.topLeft() * ratio, kLegendCorner.size() * ratio);
    int apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (legend.contains(x, y)) continue;
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) > kTolerance ||
                std::abs(p.green() - q.green()) > kTolerance ||
                std::abs(p.blue() - q.blue()) > kTolerance) {
                ++apart;
            }
        }
    }
    return apart;
}

QImage OnScreen(ProgramPlot& plot) {
    return plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// At the screen's pixel ratio, so that both have the same pixels.
QImage ForAFile(const ProgramPlot& plot) {
    const qreal ratio = plot.devicePixelRatioF();
    QImage image(kPlotSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setFont(plot.font());
    plot.Render(painter, QRectF(QPointF(0, 0), kPlotSize));
    return image;
}

PlotData Curves(std::vector<PlotPoint> first, std::vector<PlotPoint> second) {
    return PlotDataOf(ComposePlot("Time, min", "Flow, mL/min",
                                  {{"Constant pressure", 0x1f5fbf, std::move(first)},
                                   {"Constant flow", 0xc03020, std::move(second)}},
                                  3.0));
}

std::vector<PlotPoint> Falling(int count) {
    std::vector<PlotPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back({static_cast<double>(i), 1.3 - 0.7 * (1 - std::exp(-i / 9.0))});
    return points;
}

// Flat runs, bends, a hold, and a run that turns back on itself along the same line: the last
// must not lose the stretch it covers twice.
TEST(ProgramPlotTest, TheScreenShowsTheCurvesAsTheFileDoes) {
    const struct {
        const char* name;
        PlotData data;
    } cases[] = {
        {"flat and falling", Curves(Falling(36), {{0, 1.2754}, {10, 1.2754}, {35, 1.2754}})},
        {"hold then ramp",
         Curves({{0, 0.5}, {2, 0.5}, {2.5, 0.5}, {12, 1.1}, {30, 1.1}}, {{0, 0.9}, {30, 0.6}})},
        {"back on itself", Curves({{0, 1}, {20, 1}, {10, 1}, {30, 0.4}}, {{0, 0.5}, {30, 0.5}})},
    };
    for (const auto& test : cases) {
        ProgramPlot plot;
        plot.resize(kPlotSize);
        plot.SetData(test.data);
        const QImage screen = OnScreen(plot);
        const QImage file = ForAFile(plot);
        ASSERT_EQ(screen.size(), file.size());
        // The two ways differ only where a curve bends, and there by a pixel's shade.
        EXPECT_LE(PixelsApart(screen, file), 40) << test.name;
    }
}

// What the check above stands on: a curve left out shows.
TEST(ProgramPlotTest, AMissingCurveIsSeen) {
    ProgramPlot plot;
    plot.resize(kPlotSize);
    plot.SetData(Curves(Falling(36), {{0, 1.2754}, {35, 1.2754}}));
    const QImage file = ForAFile(plot);
    PlotData fewer = plot.Data();
    fewer.curves[1].points.clear();
    plot.SetData(fewer);
    EXPECT_GT(PixelsApart(OnScreen(plot), file), 500);
}

}  // namespace
}  // namespace ostrel
