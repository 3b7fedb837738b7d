// Where the legend and the plotting area go in a plot of a given size.
#include "method_model/PlotMargins.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

constexpr double kLinePx = 15;

// The legend lies above the area, inside the whole's width, and its entries side by side in rows
// that do not overlap; as many rows as the width needs.
TEST(PlotMarginsTest, TheLegendLiesAboveTheAreaInRowsThatFit) {
    const struct {
        const char* name;
        PlotBox whole;
        std::vector<double> names;
        std::size_t rows;
        bool fits;  // within the area's width
    } cases[] = {
        {"the image", {0, 0, 1200, 700}, {120, 90}, 1, true},
        {"a narrow screen", {0, 0, 320, 200}, {190, 120}, 2, true},
        {"three curves, two fit", {10, 20, 410, 320}, {100, 100, 100}, 2, true},
        {"a name wider than the plot", {0, 0, 200, 200}, {300}, 1, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const double areaLeft = PlotAreaLeft(test.whole, kLinePx, 30);
        const LegendPlacement legend = PlaceLegend(test.whole, areaLeft, kLinePx, test.names);
        const PlotBox area = PlotAreaIn(test.whole, kLinePx, 30, 20, legend.box);
        EXPECT_EQ(area.left, areaLeft);
        EXPECT_GE(area.top, legend.box.bottom + kLegendGapPx);
        // Clear of the y tick labels, whose column ends at the area's left.
        if (test.fits) {
            EXPECT_GE(legend.box.left, area.left);
        }
        EXPECT_GE(legend.box.top, test.whole.top);
        EXPECT_LE(legend.box.right, test.whole.right);
        ASSERT_EQ(legend.entries.size(), test.names.size());
        std::size_t rows = 1;
        for (std::size_t index = 0; index < legend.entries.size(); ++index) {
            const PlotPoint entry = legend.entries[index];
            const double right = entry.x + kLegendTextLeftPx + test.names[index];
            EXPECT_GE(entry.x, legend.box.left);
            EXPECT_LE(right, legend.box.right);
            EXPECT_GE(entry.y, legend.box.top);
            EXPECT_LE(entry.y + kLinePx, legend.box.bottom);
            if (index == 0) continue;
            const PlotPoint before = legend.entries[index - 1];
            if (entry.y == before.y) {
                EXPECT_GE(entry.x, before.x + kLegendTextLeftPx + test.names[index - 1]);
            } else {
                EXPECT_GE(entry.y, before.y + kLinePx);
                ++rows;
            }
        }
        EXPECT_EQ(rows, test.rows);
    }
}

TEST(PlotMarginsTest, WithNoCurvesTheAreaKeepsItsUsualTop) {
    const PlotBox whole{0, 0, 560, 300};
    const LegendPlacement legend = PlaceLegend(whole, 60, kLinePx, {});
    EXPECT_TRUE(legend.entries.empty());
    EXPECT_EQ(legend.box.top, legend.box.bottom);
    EXPECT_EQ(PlotAreaIn(whole, kLinePx, 30, 20, legend.box).top, kPlotMarginTopPx);
}

// A title longer than its axis breaks at the space nearest its middle; one that fits, or has
// no space, stays whole. Each character 7 px wide.
TEST(PlotMarginsTest, ALongTitleTakesTwoLines) {
    const auto width = [](const std::string& text) {
        return 7.0 * static_cast<double>(text.size());
    };
    const struct {
        const char* title;
        double room;
        std::vector<std::string> lines;
    } cases[] = {
        {"Time, min", 200, {"Time, min"}},
        {"Flow at 25 C and 1 atm, mL/min", 210, {"Flow at 25 C and 1 atm, mL/min"}},
        {"Flow at 25 C and 1 atm, mL/min", 209, {"Flow at 25 C and", "1 atm, mL/min"}},
        {"Signal,%_of_the_tallest_peak", 50, {"Signal,%_of_the_tallest_peak"}},
    };
    for (const auto& c : cases) EXPECT_EQ(TitleLines(c.title, c.room, width), c.lines) << c.title;
}

// A second line of the y title moves the area's left edge by a line.
TEST(PlotMarginsTest, TwoTitleLinesTakeALineMoreAtTheLeft) {
    const PlotBox whole{0, 0, 560, 300};
    EXPECT_DOUBLE_EQ(PlotAreaLeft(whole, kLinePx, 40, 2) - PlotAreaLeft(whole, kLinePx, 40),
                     kLinePx);
    const PlotBox legend{500, 4, 540, 4};
    EXPECT_DOUBLE_EQ(PlotAreaIn(whole, kLinePx, 40, 20, legend, 2).left,
                     PlotAreaLeft(whole, kLinePx, 40, 2));
}

}  // namespace
}  // namespace ostrel
