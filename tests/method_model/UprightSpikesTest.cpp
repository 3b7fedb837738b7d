// Narrow peaks drawn as one upright line; broad ones and flats keep their shape.
#include "method_model/UprightSpikes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ostrel {
namespace {

// A Gaussian peak of sigmaPx at x = 100.3 on a flat baseline at y = 300, 90 px high, sampled as
// the chromatogram samples it: 41 points across +-4 sigma, and the baseline either side.
std::vector<PlotPoint> Peak(double sigmaPx) {
    std::vector<PlotPoint> points{{80, 300}};
    for (int i = 0; i < 41; ++i) {
        const double x = 100.3 + (i - 20) * sigmaPx / 5;
        const double z = (x - 100.3) / sigmaPx;
        points.push_back({x, 300 - 90 * std::exp(-z * z / 2)});
    }
    points.push_back({120, 300});
    return points;
}

TEST(UprightSpikesTest, APeakNarrowerThanAPixelRisesAndFallsOnOneColumn) {
    const std::vector<PlotPoint> drawn = UprightSpikes(Peak(0.15));
    ASSERT_EQ(drawn.size(), 43u);
    EXPECT_EQ(drawn.front(), (PlotPoint{80, 300}));
    EXPECT_EQ(drawn.back(), (PlotPoint{120, 300}));
    for (std::size_t i = 1; i + 1 < drawn.size(); ++i) EXPECT_EQ(drawn[i].x, 100.3) << i;
    EXPECT_DOUBLE_EQ(drawn[21].y, 210);  // the apex keeps its height
}

// A peak some pixels wide, or a broad one, keeps its shape: its top is no spike.
TEST(UprightSpikesTest, ABroaderPeakKeepsItsShape) {
    for (const double sigmaPx : {3.0, 6.0}) {
        const std::vector<PlotPoint> sampled = Peak(sigmaPx);
        EXPECT_EQ(UprightSpikes(sampled), sampled) << sigmaPx;
    }
}

// Half a pixel's sigma: the spike is upright to where it meets the baseline, the baseline kept.
TEST(UprightSpikesTest, APeakAPixelOrTwoWideIsUprightToItsFoot) {
    const std::vector<PlotPoint> sampled = Peak(0.5);
    const std::vector<PlotPoint> drawn = UprightSpikes(sampled);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].y, sampled[i].y);
        const double aside = std::fabs(sampled[i].x - 100.3);
        if (aside > kSpikeHalfWidthPx) {
            EXPECT_EQ(drawn[i].x, sampled[i].x) << i;
        } else if (aside <= 1) {
            EXPECT_EQ(drawn[i].x, 100.3) << i;
        }
    }
}

// A ramp up to a hold turns without a top: nothing moves. Nor in a curve too short to turn.
TEST(UprightSpikesTest, AFlatOrAShortCurveIsKept) {
    const std::vector<PlotPoint> ramp{{0, 300}, {1, 290}, {2, 280}, {3, 280}, {4, 280}};
    EXPECT_EQ(UprightSpikes(ramp), ramp);
    const std::vector<PlotPoint> two{{0, 300}, {0.5, 100}};
    EXPECT_EQ(UprightSpikes(two), two);
}

}  // namespace
}  // namespace ostrel
