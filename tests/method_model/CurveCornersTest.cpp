// The points of a curve that a drawing of it needs.
#include "method_model/CurveCorners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace ostrel {
namespace {

// Measures to the segment and not to the endless line through it, because the projection is
// clamped to the two ends. For the point (5, 0) and the segment (0, 0) to (3, 0), the raw ratio is
// 15 / 9, clamped to 1, so the distance is 2, where the endless line would give 0.
double DistanceToSegment(const PlotPoint& point, const PlotPoint& from, const PlotPoint& to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double squared = dx * dx + dy * dy;
    // Equal ends give a squared length of zero; the fraction is then 0, which avoids dividing by
    // zero and measures to the single point.
    const double along =
        squared > 0
            ? std::clamp(((point.x - from.x) * dx + (point.y - from.y) * dy) / squared, 0.0, 1.0)
            : 0.0;
    return std::hypot(point.x - (from.x + along * dx), point.y - (from.y + along * dy));
}

// Each point of the curve lies within the tolerance of the corners' segment between the corners
// that enclose it along the curve: what is drawn follows the curve point by point.
void ExpectDrawnAsSampled(const std::vector<PlotPoint>& curve,
                          const std::vector<PlotPoint>& corners) {
    ASSERT_GE(corners.size(), 2u);
    EXPECT_EQ(corners.front(), curve.front());
    EXPECT_EQ(corners.back(), curve.back());
    // The index only moves forward, and only when a curve point equals the next corner exactly.
    // Corners must therefore be points of the curve itself, in curve order; a changed coordinate
    // would leave the walk on an old segment.
    std::size_t segment = 0;
    for (const PlotPoint& point : curve) {
        if (segment + 1 < corners.size() && point == corners[segment + 1]) {
            ++segment;
            continue;
        }
        // Once the last corner is reached no segment is left, so a further point fails here before
        // the next line could read past the end of the corners.
        ASSERT_LT(segment + 1, corners.size());
        EXPECT_LE(DistanceToSegment(point, corners[segment], corners[segment + 1]),
                  kCornerTolerancePx * (1 + 1e-9))
            << point.x << ", " << point.y;
    }
}

std::vector<PlotPoint> Sampled(double fromX, double toX, double stepX,
                               const std::function<double(double)>& y) {
    std::vector<PlotPoint> curve;
    // The step of 0.5 adds up exactly in binary, so a range of 0 to 600 includes both ends and
    // gives 1201 points.
    for (double x = fromX; x <= toX; x += stepX) curve.push_back({x, y(x)});
    return curve;
}

TEST(CurveCornersTest, CurvesKeepWhereTheyBendAndLoseTheirStraightRuns) {
    // The counts are upper limits. The step, for example, needs its two ends and the points at
    // 299.5 and 300 on either side of the jump.
    const struct {
        const char* name;
        std::vector<PlotPoint> curve;
        std::size_t mostCorners;
    } cases[] = {
        {"a straight slope", Sampled(0, 600, 0.5, [](double x) { return 0.3 * x + 7; }), 2},
        {"a flat line with a step",
         Sampled(0, 600, 0.5, [](double x) { return x < 300 ? 100.0 : 40.0; }), 4},
        {"a slow bend, finely sampled",
         Sampled(0, 600, 0.5, [](double x) { return 200 - 0.0004 * x * x; }), 60},
        {"a wave", Sampled(0, 600, 0.5, [](double x) { return 100 + 80 * std::sin(x / 40); }), 300},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<PlotPoint> corners = CurveCorners(test.curve);
        ExpectDrawnAsSampled(test.curve, corners);
        EXPECT_LE(corners.size(), test.mostCorners) << corners.size();
    }
}

// Going out and back along one line is no straight run: the turn stays.
TEST(CurveCornersTest, ACurveThatTurnsBackKeepsItsTurn) {
    // The turn at (3, 0) lies on the line through the first and last points but 2 away from the
    // segment between them.
    const std::vector<PlotPoint> curve{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}, {1, 0}};
    EXPECT_EQ(CurveCorners(curve), (std::vector<PlotPoint>{{0, 0}, {3, 0}, {1, 0}}));
}

// Neighbouring equal points come out once, at the end of the curve too. Empty and one-point curves
// have no segment, so they are compared directly and not through the drawing check, which demands
// two corners.
TEST(CurveCornersTest, RepeatsAndShortCurvesStayAsTheyAre) {
    EXPECT_TRUE(CurveCorners({}).empty());
    EXPECT_EQ(CurveCorners({{1, 2}}), (std::vector<PlotPoint>{{1, 2}}));
    EXPECT_EQ(CurveCorners({{1, 2}, {1, 2}, {5, 6}, {5, 6}}),
              (std::vector<PlotPoint>{{1, 2}, {5, 6}}));
}

}  // namespace
}  // namespace ostrel
