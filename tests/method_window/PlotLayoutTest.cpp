// Where the plot puts its axes, tick labels and titles.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>

#include "method_window/PlotLayout.h"

namespace ostrel {
namespace {

// Lays out plots of one curve in a fixed rectangle and checks how the axes, tick labels and titles
// sit relative to each other. The curve's two y values set the range of the y axis and so the
// width of its labels, which is what the tests vary. The same layouts are also made with widths
// taken from kept glyphs, and one is made from points that are not finite.
PlotData CurveThrough(double firstY, double lastY) {
    return PlotDataOf(ComposePlot("Time, min", "Inlet pressure, kPa",
                                  {{"Constant pressure", 0x0000ff, {{0, firstY}, {30, lastY}}}},
                                  std::nullopt));
}

// Zero when there are no ticks.
double Widest(const std::vector<TickLabel>& ticks) {
    double widest = 0;
    for (const TickLabel& tick : ticks) widest = std::max(widest, tick.rect.width());
    return widest;
}

// Labels from short to very long: the y title moves left of the widest.
TEST(PlotLayoutTest, TitlesStayClearOfTickLabelsWhateverTheirWidth) {
    const struct {
        const char* name;
        double firstY;
        double lastY;
    } cases[] = {{"short", 0, 1},
                 {"thousandths", 0.0012, 0.0047},
                 {"negative thousandths", -0.0047, -0.0012},
                 {"hundreds of thousands", 123456, 987654},
                 {"flat line", 250, 250}};
    const QFontMetricsF metrics(QApplication::font());
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const QRectF whole(0, 0, 560, 320);
        const PlotLayout layout = LayOutPlot(CurveThrough(test.firstY, test.lastY), whole, metrics);
        // Without ticks the loop over them would check nothing and still pass.
        ASSERT_FALSE(layout.yTicks.empty());
        EXPECT_TRUE(whole.contains(layout.yTitle));
        EXPECT_TRUE(whole.contains(layout.area));
        for (const TickLabel& tick : layout.yTicks) {
            EXPECT_FALSE(tick.rect.intersects(layout.yTitle)) << tick.text.toStdString();
            // The labels end at or before the left edge of the plot area, so none runs into the
            // curve.
            EXPECT_LE(tick.rect.right(), layout.area.left());
        }
        for (const TickLabel& tick : layout.xTicks) {
            EXPECT_FALSE(tick.rect.intersects(layout.xTitle)) << tick.text.toStdString();
            // y grows downwards, so the x labels start at or below the bottom edge of the area.
            EXPECT_GE(tick.rect.top(), layout.area.bottom());
            // The label at the end of the axis may reach past the plot area, but not past the
            // whole picture.
            EXPECT_LE(tick.rect.right(), whole.right());
        }
    }
}

TEST(PlotLayoutTest, TheLeftMarginGrowsWithTheWidestLabel) {
    const QFontMetricsF metrics(QApplication::font());
    const QRectF whole(0, 0, 560, 320);
    const PlotLayout narrow = LayOutPlot(CurveThrough(0, 1), whole, metrics);
    const PlotLayout wide = LayOutPlot(CurveThrough(123456, 987654), whole, metrics);
    // Makes sure the labels do differ in width; otherwise the next check could pass as 0 = 0.
    EXPECT_GT(Widest(wide.yTicks), Widest(narrow.yTicks));
    // The margin grows by just the extra width: were the widest labels 20 and 50 wide, the area
    // would start 30 further right. The tolerance only absorbs floating-point error.
    EXPECT_NEAR(wide.area.left() - narrow.area.left(), Widest(wide.yTicks) - Widest(narrow.yTicks),
                1e-9);
}

// The screen measures tick labels from kept glyphs: the layout must come out the same.
TEST(PlotLayoutTest, MeasuringWithKeptGlyphsGivesTheSameLayout) {
    const QFont font = QApplication::font();
    const FigureGlyphs figures(font);
    for (const auto& [first, last] :
         {std::pair{0.0, 1.0}, {-0.0047, -0.0012}, {123456.0, 987654.0}}) {
        const QRectF whole(0, 0, 560, 320);
        const PlotLayout measured =
            LayOutPlot(CurveThrough(first, last), whole, QFontMetricsF(font));
        const PlotLayout fromGlyphs =
            LayOutPlot(CurveThrough(first, last), whole, QFontMetricsF(font), &figures);
        EXPECT_EQ(fromGlyphs.area, measured.area) << first;
        // Stops the test on a mismatch, as the loop indexes both lists by the size of one.
        ASSERT_EQ(fromGlyphs.yTicks.size(), measured.yTicks.size());
        for (std::size_t i = 0; i < measured.yTicks.size(); ++i) {
            EXPECT_EQ(fromGlyphs.yTicks[i].rect, measured.yTicks[i].rect)
                << measured.yTicks[i].text.toStdString();
        }
    }
}

// Nothing to draw, or points that are not finite, give an empty frame rather than a hang.
TEST(PlotLayoutTest, NoFinitePointsGiveADefaultFrame) {
    // Each point has one finite coordinate and one that is not. The finite half must not count
    // either: the y of 1 in the second point leaves the range at its default.
    const PlotData data = PlotDataOf(
        ComposePlot("Time, min", "Inlet pressure, kPa",
                    {{"Constant pressure", 0x0000ff, {{0, INFINITY}, {NAN, 1}}}}, std::nullopt));
    const PlotLayout layout =
        LayOutPlot(data, QRectF(0, 0, 560, 320), QFontMetricsF(QApplication::font()));
    EXPECT_EQ(layout.y, AxisRange{});
    // The number of ticks stays bounded even with no range to derive a step from.
    EXPECT_LE(layout.yTicks.size(), 6u);
    EXPECT_FALSE(layout.area.isEmpty());
}

}  // namespace
}  // namespace ostrel
