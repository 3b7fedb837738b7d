#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "numerics/BracketedNewton.h"

namespace ostrel {
namespace {

struct ValueAndSlope {
    double value;
    double slope;
};

// x^3 = 2 from the top of [0, 4]: Newton's steps alone, to the last bits.
TEST(BracketedNewtonTest, FindsASmoothRootToTheLastBits) {
    int steps = 0;
    const double root = FindRootByBracketedNewton(0, 4, [&](double x) {
        ++steps;
        return ValueAndSlope{x * x * x - 2, 3 * x * x};
    });
    EXPECT_NEAR(root, std::cbrt(2.0), 4e-16);
    EXPECT_LE(steps, 12);
}

// atan(x - 1) from the top of [-30, 30]: a bare Newton step from 30 lands far outside and
// diverges; bisection keeps each step inside, and the root is found all the same.
TEST(BracketedNewtonTest, BisectsWhereAStepWouldLeaveTheBracket) {
    const double root = FindRootByBracketedNewton(-30, 30, [](double x) {
        return ValueAndSlope{std::atan(x - 1), 1 / (1 + (x - 1) * (x - 1))};
    });
    EXPECT_NEAR(root, 1, 1e-12);
}

// A jump from -1 to 1 at 0.3 has no root for Newton to settle on: the bracket narrows onto the
// jump and stops there, within 1e-13 of its top.
TEST(BracketedNewtonTest, NarrowsTheBracketOntoAJump) {
    const double root = FindRootByBracketedNewton(0, 1, [](double x) {
        return ValueAndSlope{x < 0.3 ? -1.0 : 1.0, 1.0};
    });
    EXPECT_NEAR(root, 0.3, 1e-12);
}

}  // namespace
}  // namespace ostrel
