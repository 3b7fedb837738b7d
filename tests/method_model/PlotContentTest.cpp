// A plot's axes and tick labels from its curves.
#include <gtest/gtest.h>

#include <cmath>

#include "method_model/PlotContent.h"

namespace ostrel {
namespace {

PlotContent CurveThrough(double firstY, double lastY) {
    return ComposePlot("Time, min", "Inlet pressure, kPa",
                       {{"Constant pressure", 0x0000ff, {{0, firstY}, {30, lastY}}}}, std::nullopt);
}

std::string Texts(const std::vector<AxisTick>& ticks) {
    std::string texts;
    for (const AxisTick& tick : ticks) texts += (texts.empty() ? "" : " ") + tick.text;
    return texts;
}

// Ticks on 1, 2 or 5 times a power of ten, covering the data.
TEST(PlotContentTest, TicksFallOnRoundNumbersAroundTheData) {
    const PlotContent plot = CurveThrough(0.83, 1.27);
    EXPECT_DOUBLE_EQ(plot.y.step, 0.1);
    EXPECT_LE(plot.y.low, 0.83);
    EXPECT_GE(plot.y.high, 1.27);
    EXPECT_EQ(Texts(plot.yTicks), "0.8 0.9 1.0 1.1 1.2 1.3");
    EXPECT_EQ(Texts(plot.xTicks), "0 10 20 30");
}

TEST(PlotContentTest, TickLabelsCarryTheDecimalsOfTheirStep) {
    const struct {
        double firstY;
        double lastY;
        const char* texts;
    } cases[] = {
        {-0.0047, -0.0012, "-0.005 -0.004 -0.003 -0.002 -0.001"},
        {-0.4, 0.4, "-0.6 -0.4 -0.2 0.0 0.2 0.4 0.6"},  // no "-0.0" a rounding error below zero
        {123456, 987654, "0 200000 400000 600000 800000 1000000 1200000"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Texts(CurveThrough(test.firstY, test.lastY).yTicks), test.texts) << test.firstY;
    }
}

// A curve along the top or the bottom of the frame would be hidden by it: the value axis keeps
// room between the data and its ends, also when the data ends on a round figure.
TEST(PlotContentTest, NoCurveLiesOnTheFrame) {
    const struct {
        const char* name;
        double firstY;
        double lastY;
        const char* texts;
    } cases[] = {
        {"constant pressure up to a plateau", 100, 197.9, "80 100 120 140 160 180 200 220"},
        {"ends on ticks", 0, 1, "-0.2 0.0 0.2 0.4 0.6 0.8 1.0 1.2"},
        {"ends near ticks", 0.83, 1.27, "0.8 0.9 1.0 1.1 1.2 1.3"},
        {"below zero", -0.0047, -0.0012, "-0.005 -0.004 -0.003 -0.002 -0.001"},
        {"flat", 250, 250, "235 240 245 250 255 260 265"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const PlotContent plot = CurveThrough(test.firstY, test.lastY);
        const double room = (plot.y.high - plot.y.low) * 0.04;
        for (const double y : {test.firstY, test.lastY}) {
            EXPECT_GE(y - plot.y.low, room) << y;
            EXPECT_GE(plot.y.high - y, room) << y;
        }
        EXPECT_EQ(Texts(plot.yTicks), test.texts);
    }
    // Along the time axis a curve meets the frame at its ends only: the run starts at 0.
    EXPECT_EQ(Texts(CurveThrough(100, 197.9).xTicks), "0 10 20 30");
}

// A flat line gets room around it rather than an axis of no height.
TEST(PlotContentTest, AFlatLineIsPadded) {
    const PlotContent plot = CurveThrough(250, 250);
    EXPECT_LT(plot.y.low, 250);
    EXPECT_GT(plot.y.high, 250);
    EXPECT_FALSE(plot.yTicks.empty());
}

// Nothing to draw, or points that are not finite, give the default axes rather than a hang.
TEST(PlotContentTest, NoFinitePointsGiveTheDefaultAxes) {
    const PlotContent plot = ComposePlot(
        "x", "y", {{"none", 0, {{0, INFINITY}, {NAN, 1}}}, {"empty", 0, {}}}, std::nullopt);
    EXPECT_EQ(plot.x, AxisRange{});
    EXPECT_EQ(plot.y, AxisRange{});
    EXPECT_EQ(Texts(plot.yTicks), "0.0 0.2 0.4 0.6 0.8 1.0");
}

TEST(PlotContentTest, OnlyAFiniteMarkerIsKept) {
    EXPECT_EQ(ComposePlot("x", "y", {}, 3.5).markerX, 3.5);
    EXPECT_FALSE(ComposePlot("x", "y", {}, NAN).markerX.has_value());
    EXPECT_FALSE(ComposePlot("x", "y", {}, INFINITY).markerX.has_value());
}

// A scaled axis keeps its exact ends; its ticks stay round and inside them.
TEST(PlotContentTest, ASetRangeKeepsItsEndsAndRoundTicksInside) {
    const struct {
        double low;
        double high;
        const char* texts;
    } cases[] = {
        {0, 30 / 2.6, "0 5 10"},
        {1.3, 7.9, "2 4 6"},
        {0, 40, "0 10 20 30 40"},
    };
    for (const auto& expected : cases) {
        PlotContent plot = CurveThrough(1, 2);
        SetXRange(plot, expected.low, expected.high);
        EXPECT_EQ(plot.x.low, expected.low);
        EXPECT_EQ(plot.x.high, expected.high);
        EXPECT_EQ(Texts(plot.xTicks), expected.texts) << expected.low << ".." << expected.high;
    }
    PlotContent plot = CurveThrough(1, 2);
    for (const auto& [low, high] : {std::pair{5.0, 5.0}, {5.0, 1.0}, {0.0, INFINITY}}) {
        SetXRange(plot, low, high);
        EXPECT_EQ(Texts(plot.xTicks), "0 10 20 30") << low << ".." << high;
    }
}

}  // namespace
}  // namespace ostrel
