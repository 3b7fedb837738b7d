#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numerics/AdaptiveIntegrator.h"

namespace ostrel {
namespace {

const auto kNeverStop = [](double, const State2&, const State2&) { return false; };
const auto kNoReach = [](double, const State2&, const State2&) {
    return std::numeric_limits<double>::infinity();
};

// y' = y and y' = -2 x y from 0 to 2: e^x and e^-x^2 to the tolerance asked for.
TEST(AdaptiveIntegratorTest, MeetsTheToleranceOnSmoothSystems) {
    const IntegrationControl control{.relativeTolerance = {1e-9, 1e-9},
                                     .absoluteTolerance = {1e-12, 1e-12}};
    const IntegrationResult result = IntegrateAdaptive(
        [](double x, const State2& y) {
            return State2{y[0], -2 * x * y[1]};
        },
        0, 2, {1, 1}, control, kNeverStop, kNoReach);
    ASSERT_TRUE(result.reachedEnd);
    EXPECT_EQ(result.x, 2);
    EXPECT_NEAR(result.y[0] / std::exp(2.0), 1, 1e-8);
    EXPECT_NEAR(result.y[1] / std::exp(-4.0), 1, 1e-8);
}

// A component whose slope turns NaN halfway fails the run there: it is never carried to the end
// as a success with a NaN state.
TEST(AdaptiveIntegratorTest, ANaNInOneComponentIsNoSuccess) {
    const IntegrationResult result = IntegrateAdaptive(
        [](double x, const State2&) {
            return State2{1, x < 0.5 ? 1 : std::numeric_limits<double>::quiet_NaN()};
        },
        0, 1, {0, 0}, IntegrationControl{}, kNeverStop, kNoReach);
    EXPECT_FALSE(result.reachedEnd);
    EXPECT_LE(result.x, 0.5);
    EXPECT_TRUE(std::isfinite(result.y[0]) && std::isfinite(result.y[1]));
}

// The absolute tolerance a step is given comes from the state: a loose one for the second
// component lets the steps grow as the first alone would allow.
TEST(AdaptiveIntegratorTest, TakesEachStepsAbsoluteToleranceFromTheState) {
    const auto slope = [](double x, const State2&) { return State2{1, std::exp(8 * x)}; };
    IntegrationControl control{.relativeTolerance = {0, 0}, .absoluteTolerance = {1e-9, 1e-9}};
    int strictSteps = 0;
    int looseSteps = 0;
    const auto counting = [](int& steps) {
        return [&steps](double, const State2&, const State2&) {
            ++steps;
            return false;
        };
    };
    IntegrateAdaptive(slope, 0, 1, {0, 0}, control, counting(strictSteps), kNoReach);
    const IntegrationResult loose =
        IntegrateAdaptive(slope, 0, 1, {0, 0}, control, counting(looseSteps), kNoReach,
                          [](double, const State2&, const State2&) {
                              return State2{1e-9, 1e3};
                          });
    ASSERT_TRUE(loose.reachedEnd);
    EXPECT_DOUBLE_EQ(loose.y[0], 1);
    EXPECT_LT(looseSteps, strictSteps);
}

}  // namespace
}  // namespace ostrel
