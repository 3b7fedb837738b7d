/*
 * Checks when the capped secant search stops and what it then returns, by counting or recording
 * the points it evaluates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/CappedSecant.h"

namespace ostrel {
namespace {

// The cap of the flow model's velocity solve.
constexpr int kCap = 50;

// NaN compares equal to nothing, itself included, so only the cap ends the search.
TEST(CappedSecantTest, NotANumberNeverStopsEarly) {
    int evaluations = 0;
    const double result = FindRootByCappedSecant(1, 5, kCap, [&](double) {
        ++evaluations;
        return std::nan("");
    });
    EXPECT_EQ(evaluations, kCap);
    EXPECT_TRUE(std::isnan(result));
}

TEST(CappedSecantTest, EqualResidualsStop) {
    int evaluations = 0;
    // Residual -1 everywhere equals the start residual -target.
    const double result = FindRootByCappedSecant(1, 5, kCap, [&](double) {
        ++evaluations;
        return -1.0;
    });
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(result, 5);
}

// The implied first point is x = 0 too, so the secant step has no width and 0 comes back, though
// its residual is -3.
TEST(CappedSecantTest, StartAtZeroStopsOnTheEqualPoint) {
    int evaluations = 0;
    const double result = FindRootByCappedSecant(1, 0, kCap, [&](double x) {
        ++evaluations;
        return x - 3;
    });
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(result, 0);
}

// From (0, -1) and (1, -2) the secant gives -1; from (1, -2) and (-1, -6) it gives 2, where the
// residual is 0.
TEST(CappedSecantTest, ExactHitStops) {
    std::vector<double> points;
    const double result = FindRootByCappedSecant(1, 1, kCap, [&](double x) {
        points.push_back(x);
        return 2 * x - 4;
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(points, (std::vector<double>{1, -1, 2}));
}

}  // namespace
}  // namespace ostrel
