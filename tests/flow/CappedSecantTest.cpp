#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "FlowTestColumn.h"
#include "flow/CappedSecant.h"
#include "flow/FlowEquations.h"
#include "flow/InletPressureSolvers.h"

namespace ostrel {
namespace {

using testing::ExampleColumn;
using testing::kOneAtmosphere;

// Runs the velocity iteration of the example column and records every point it evaluates.
struct RecordedSolve {
    RecordedSolve(double targetVelocity, double startGauge, double outletAbs) {
        const ColumnConditions column = ExampleColumn().WithOutlet(outletAbs);
        result = FindRootByCappedSecant(
            targetVelocity, startGauge, kMaxVelocityEvaluations, [&](double inletGauge) {
                evaluated.push_back(inletGauge);
                return ComputeAverageVelocity(column, inletGauge) - targetVelocity;
            });
        solverResult = SolveInletPressureForVelocity(column, targetVelocity, startGauge);
    }
    bool ResultWasEvaluated() const {
        return std::find(evaluated.begin(), evaluated.end(), result) != evaluated.end();
    }

    std::vector<double> evaluated;
    double result = 0;
    double solverResult = 0;
};

TEST(CappedSecantTest, StartAtTheAnswerTakesOneEvaluation) {
    const double velocity = ExampleColumn().Velocity(kOneAtmosphere, kOneAtmosphere);
    const RecordedSolve solve(velocity, kOneAtmosphere, kOneAtmosphere);
    EXPECT_EQ(solve.evaluated.size(), 1u);
    EXPECT_EQ(solve.result, kOneAtmosphere);
}

TEST(CappedSecantTest, TypicalSolveSettlesOnAnEvaluatedPoint) {
    const RecordedSolve solve(30, kOneAtmosphere, kOneAtmosphere);
    EXPECT_GE(solve.evaluated.size(), 5u);
    EXPECT_LE(solve.evaluated.size(), 12u);
    EXPECT_TRUE(solve.ResultWasEvaluated());
    EXPECT_EQ(solve.solverResult, solve.result);
}

// Found by a search over velocities with the GNU C library: the points cycle in the last digits
// and never settle. Whether they do depends on the last bit of pow, so with another C library
// (the Windows build's) this velocity may settle early; the test then says so and skips.
TEST(CappedSecantTest, CyclingSolveStopsAtTheCapWithTheNextUnevaluatedPoint) {
    const RecordedSolve solve(42.631393293116624, kOneAtmosphere, kOneAtmosphere);
#if !defined(__GLIBC__)
    if (solve.evaluated.size() < static_cast<std::size_t>(kMaxVelocityEvaluations)) {
        GTEST_SKIP() << "this C library's pow lets the iteration settle on this velocity";
    }
#endif
    ASSERT_EQ(solve.evaluated.size(), static_cast<std::size_t>(kMaxVelocityEvaluations));
    // The returned point is the step after the 50th evaluation, one more turn of the cycle.
    EXPECT_NE(solve.result, solve.evaluated.back());
    EXPECT_NEAR(solve.result, solve.evaluated.back(), 1e-6);
    EXPECT_EQ(solve.solverResult, solve.result);
}

TEST(CappedSecantTest, NeverMoreThanTheCapOverAGrid) {
    for (double velocity = -20; velocity <= 400; velocity += 0.37) {
        for (const double outletAbs : {2e5, kOneAtmosphere, 3e6}) {
            const RecordedSolve solve(velocity, outletAbs, outletAbs);
            ASSERT_LE(solve.evaluated.size(), static_cast<std::size_t>(kMaxVelocityEvaluations))
                << velocity << " " << outletAbs;
            ASSERT_EQ(solve.solverResult, solve.result) << velocity << " " << outletAbs;
        }
    }
}

TEST(CappedSecantTest, NotANumberNeverStopsEarly) {
    int evaluations = 0;
    const double result = FindRootByCappedSecant(1, 5, kMaxVelocityEvaluations, [&](double) {
        ++evaluations;
        return std::nan("");
    });
    EXPECT_EQ(evaluations, kMaxVelocityEvaluations);
    EXPECT_TRUE(std::isnan(result));
}

TEST(CappedSecantTest, EqualResidualsStop) {
    int evaluations = 0;
    // Residual -1 everywhere equals the start residual -target.
    const double result = FindRootByCappedSecant(1, 5, kMaxVelocityEvaluations, [&](double) {
        ++evaluations;
        return -1.0;
    });
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(result, 5);
}

TEST(CappedSecantTest, StartAtZeroStopsOnTheEqualPoint) {
    int evaluations = 0;
    const double result = FindRootByCappedSecant(1, 0, kMaxVelocityEvaluations, [&](double x) {
        ++evaluations;
        return x - 3;
    });
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(result, 0);
}

TEST(CappedSecantTest, ExactHitStops) {
    std::vector<double> points;
    const double result = FindRootByCappedSecant(1, 1, kMaxVelocityEvaluations, [&](double x) {
        points.push_back(x);
        return 2 * x - 4;
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(points, (std::vector<double>{1, -1, 2}));
}

}  // namespace
}  // namespace ostrel
