// The plot on screen, drawn its cheaper way, against the same plot drawn for a file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "method_model/PlotSvg.h"
#include "method_window/ProgramPlot.h"

namespace ostrel {
namespace {

constexpr QSize kPlotSize{560, 300};
constexpr int kTolerance = 51;  // of 255, per channel
// Pixels outside the plot's legend whose colour differs by more than the tolerance in any
// channel: on screen the legend comes from a kept pixmap whose text blends differently, which
// this comparison is not about.
int PixelsApart(const QImage& a, const QImage& b, const ProgramPlot& plot) {
    const qreal ratio = a.devicePixelRatio();
    const PlotBox box = plot.Layout().legend.box;
    const QRect legend =
        QRectF(QPointF(box.left, box.top) * ratio, QPointF(box.right, box.bottom) * ratio)
            .toAlignedRect();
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

// The same bend over 0 to 35, at count points.
std::vector<PlotPoint> Falling(int count) {
    std::vector<PlotPoint> points;
    for (int i = 0; i < count; ++i) {
        const double x = 35.0 * i / (count - 1);
        points.push_back({x, 1.3 - 0.7 * (1 - std::exp(-x / 9.0))});
    }
    return points;
}

// Flat runs, bends, a hold, and a run that turns back on itself along the same line: the last
// must not lose the stretch it covers twice. A bend sampled finer than a pixel stays a bend, not
// a few straight runs that drift from it.
TEST(ProgramPlotTest, TheScreenShowsTheCurvesAsTheFileDoes) {
    const struct {
        const char* name;
        PlotData data;
    } cases[] = {
        {"flat and falling", Curves(Falling(36), {{0, 1.2754}, {10, 1.2754}, {35, 1.2754}})},
        {"a bend sampled finely", Curves(Falling(2000), {{0, 1.2754}, {35, 1.2754}})},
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
        EXPECT_LE(PixelsApart(screen, file, plot), 40) << test.name;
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
    EXPECT_GT(PixelsApart(OnScreen(plot), file, plot), 500);
}

// Paint events a widget gets.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// A plot given the drawing it shows with a new caption, as a keystroke over standing peaks gives
// it, keeps its pixels and takes the caption for its files; a point moved by its last bit is
// drawn again.
TEST(ProgramPlotTest, RepaintsWhatItDrawsAndNotACaption) {
    ProgramPlot plot;
    plot.resize(kPlotSize);
    plot.SetData(Curves(Falling(36), {{0, 1.2754}, {35, 1.2754}}));
    plot.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
    QApplication::processEvents();
    const PaintCount painted(plot);

    PlotData recaptioned = plot.Data();
    recaptioned.caption = {"Column: 305 m"};
    plot.SetData(recaptioned);
    QApplication::processEvents();
    EXPECT_EQ(painted.count, 0);
    EXPECT_EQ(plot.Data().caption, recaptioned.caption);

    PlotData moved = plot.Data();
    QPointF& point = moved.curves[0].points[5];
    point.setY(std::nextafter(point.y(), 2.0));
    plot.SetData(moved);
    QApplication::processEvents();
    EXPECT_GT(painted.count, 0);
}

bool NearColour(QColor seen, QColor wanted) {
    return std::abs(seen.red() - wanted.red()) <= kTolerance &&
           std::abs(seen.green() - wanted.green()) <= kTolerance &&
           std::abs(seen.blue() - wanted.blue()) <= kTolerance;
}

// Whether the curve's colour shows within a pixel of where (x, y) falls.
bool CurveShowsAt(const QImage& image, const PlotLayout& layout, double x, double y,
                  QColor colour) {
    const QPointF at = layout.Map(x, y) * image.devicePixelRatio();
    for (int dy = -1; dy <= 1; ++dy) {
        const QPoint pixel(static_cast<int>(at.x()), static_cast<int>(at.y()) + dy);
        if (image.rect().contains(pixel) && NearColour(image.pixelColor(pixel), colour)) {
            return true;
        }
    }
    return false;
}

// The inlet pressure view: constant at 100 kPa at constant pressure, rising to a plateau just
// under a round figure at constant flow. Neither the frame nor the legend hides a stretch of
// either, on screen or in a file, at any size and with names of any length.
TEST(ProgramPlotTest, NeitherTheFrameNorTheLegendHidesACurve) {
    const QColor pressureColour(0x1f5fbf);
    const QColor flowColour(0xc03020);
    const struct {
        QSize size;
        const char* pressureName;
        const char* flowName;
    } cases[] = {
        {kPlotSize, "Constant pressure", "Constant flow"},
        {{320, 200}, "Постоянное давление на входе", "Постоянный расход"},
        {{1200, 700}, "Constant pressure", "Constant flow"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.size.width());
        ProgramPlot plot;
        plot.resize(test.size);
        plot.SetData(PlotDataOf(ComposePlot(
            "Time, min", "Inlet pressure, kPa",
            {{test.pressureName, pressureColour.rgb() & 0xffffff, {{0, 100}, {28, 100}}},
             {test.flowName,
              flowColour.rgb() & 0xffffff,
              {{0, 100}, {2, 100}, {17, 180}, {23, 197.9}, {28, 197.9}}}},
            std::nullopt)));
        const PlotLayout layout = plot.Layout();
        const PlotBox legend = layout.legend.box;
        EXPECT_LE(legend.bottom, layout.area.top());
        EXPECT_GE(legend.left, layout.area.left());  // clear of the y tick labels
        EXPECT_LT(layout.Map(0, 100).y(), layout.area.bottom() - 2);
        EXPECT_GT(layout.Map(0, 197.9).y(), layout.area.top() + 2);
        QImage file(test.size * plot.devicePixelRatioF(), QImage::Format_RGB32);
        file.setDevicePixelRatio(plot.devicePixelRatioF());
        QPainter painter(&file);
        painter.setFont(plot.font());
        plot.Render(painter, QRectF(QPointF(0, 0), test.size));
        painter.end();
        for (const QImage& image : {OnScreen(plot), file}) {
            for (double x = 4; x < 28; x += 0.5) {
                EXPECT_TRUE(CurveShowsAt(image, layout, x, 100, pressureColour)) << x;
            }
            for (double x = 23.5; x < 28; x += 0.5) {
                EXPECT_TRUE(CurveShowsAt(image, layout, x, 197.9, flowColour)) << x;
            }
        }
    }
}

// Pixels of the colour in a box of the plot's pixels around the text that sits above (x, y).
int PixelsOfColourAbove(const QImage& image, const PlotLayout& layout, double x, double y,
                        QColor colour) {
    const qreal ratio = image.devicePixelRatio();
    const QPointF at = layout.Map(x, y) * ratio;
    const QRect above =
        QRectF(at - QPointF(30, 20) * ratio, at + QPointF(30, 0) * ratio).toAlignedRect();
    int count = 0;
    for (int py = above.top(); py <= above.bottom(); ++py) {
        for (int px = above.left(); px <= above.right(); ++px) {
            if (image.rect().contains(px, py) && NearColour(image.pixelColor(px, py), colour)) {
                ++count;
            }
        }
    }
    return count;
}

// Peak names above their apexes, a marked one in the warning colour, the same on screen as in a
// file.
TEST(ProgramPlotTest, LabelsShowAboveTheirPointsAndMarkedOnesInTheWarningColour) {
    PlotContent content =
        ComposePlot("Time, min", "Signal", {{"Trace", 0x1f5fbf, Falling(36)}}, std::nullopt);
    content.labels = {{10, 1.0, "C12", true}, {25, 0.8, "C16", false}};
    ProgramPlot plot;
    plot.resize(kPlotSize);
    plot.SetData(PlotDataOf(content));
    const QImage screen = OnScreen(plot);
    const QImage file = ForAFile(plot);
    EXPECT_LE(PixelsApart(screen, file, plot), 40);
    const QColor warning = QColor::fromRgb(kMarkedLabelRgb);
    for (const QImage* image : {&screen, &file}) {
        EXPECT_GT(PixelsOfColourAbove(*image, plot.Layout(), 10, 1.0, warning), 5);
        EXPECT_EQ(PixelsOfColourAbove(*image, plot.Layout(), 25, 0.8, warning), 0);
        EXPECT_GT(PixelsOfColourAbove(*image, plot.Layout(), 25, 0.8, Qt::black), 5);
    }
}

int PixelsOfColourIn(const QImage& image, const QRect& part, const QColor& colour) {
    int count = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            if (image.pixelColor(x, y) == colour) ++count;
        }
    }
    return count;
}

// Each plot in its own part of the image, the first on top.
TEST(ProgramPlotTest, StackedPlotsGoOneAboveTheOtherInOneImage) {
    const QColor blue = QColor::fromRgb(0x1f5fbf);
    const QColor red = QColor::fromRgb(0xc03020);
    const auto plotOf = [](const QColor& colour) {
        return PlotDataOf(ComposePlot("Time, min", "Signal",
                                      {{"Trace", colour.rgb() & 0xffffffu, Falling(36)}},
                                      std::nullopt));
    };
    const QImage image =
        QImage::fromData(ProgramPlot::StackedPng({plotOf(blue), plotOf(red)}), "PNG");
    ASSERT_EQ(image.size(), QSize(kPlotImageWidthPx, 2 * kPlotImageHeightPx));
    const QRect top(0, 0, kPlotImageWidthPx, kPlotImageHeightPx);
    const QRect bottom = top.translated(0, kPlotImageHeightPx);
    EXPECT_GT(PixelsOfColourIn(image, top, blue), 500);
    EXPECT_EQ(PixelsOfColourIn(image, top, red), 0);
    EXPECT_GT(PixelsOfColourIn(image, bottom, red), 500);
    EXPECT_EQ(PixelsOfColourIn(image, bottom, blue), 0);
    EXPECT_TRUE(ProgramPlot::StackedPng({}).isEmpty());
}

}  // namespace
}  // namespace ostrel
