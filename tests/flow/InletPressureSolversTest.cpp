#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <vector>

#include "FlowTestColumn.h"
#include "flow/FlowEquations.h"
#include "flow/InletPressureSolvers.h"
#include "numerics/CappedSecant.h"

namespace ostrel {
namespace {

using testing::ExampleColumn;
using testing::kOneAtmosphere;
using testing::kVacuum;

class InletPressureSolversTest : public ::testing::Test {
protected:
    double SolveForFlow(double flow, double outletAbs) const {
        return SolveInletPressureForFlow(column.WithOutlet(outletAbs), flow);
    }
    double SolveForVelocity(double velocity, double startGauge, double outletAbs) const {
        return SolveInletPressureForVelocity(column.WithOutlet(outletAbs), velocity, startGauge);
    }
    double OutletFlow(double inletGauge, double outletAbs) const {
        return column.OutletFlow(inletGauge, outletAbs);
    }
    double Velocity(double inletGauge, double outletAbs) const {
        return column.Velocity(inletGauge, outletAbs);
    }

    ExampleColumn column;
};

TEST_F(InletPressureSolversTest, FlowWorkedExamples) {
    EXPECT_NEAR(SolveForFlow(1.0, kOneAtmosphere), 999216.88, 0.005);
    EXPECT_NEAR(SolveForFlow(1.0, kVacuum), 725527.56, 0.005);
    // A round trip: the flow at gauge 1000000 is computed unrounded, which permits a much tighter
    // tolerance than the rounded figures above.
    EXPECT_NEAR(SolveForFlow(OutletFlow(1000000, kOneAtmosphere), kOneAtmosphere), 1000000, 1e-6);
}

TEST_F(InletPressureSolversTest, ZeroFlowLeavesTheInletAtTheOutlet) {
    EXPECT_EQ(SolveForFlow(0, kOneAtmosphere), 0);
    // No flow through vacuum means an absolute inlet of 0, which is minus one atmosphere as gauge.
    EXPECT_EQ(SolveForFlow(0, kVacuum), -kOneAtmosphere);
}

// By the first worked example, a flow of 1 adds about 3.023e12 to the squared absolute inlet, over
// the outlet's 1.027e12. A flow of -1 would leave a negative square, which has no real root.
TEST_F(InletPressureSolversTest, UnreachableFlowIsNotANumber) {
    EXPECT_TRUE(std::isnan(SolveForFlow(-1, kOneAtmosphere)));
    EXPECT_TRUE(std::isnan(SolveForFlow(-0.001, kVacuum)));
}

// The zero radius ends up as a divisor: a flow of 1 needs infinite pressure, while a flow of 0 is
// 0 / 0.
TEST_F(InletPressureSolversTest, FlowThroughAClosedBore) {
    column.filmUm = 130;
    EXPECT_EQ(SolveForFlow(1, kOneAtmosphere), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(SolveForFlow(0, kOneAtmosphere)));
}

TEST_F(InletPressureSolversTest, VelocityWorkedExamples) {
    EXPECT_NEAR(SolveForVelocity(30, kOneAtmosphere, kOneAtmosphere), 1091923.81, 0.005);
    EXPECT_NEAR(SolveForVelocity(30, kVacuum, kVacuum), 385483.69, 0.005);
    // The target is rounded to eight digits, so the pressure is only expected back to within 0.05.
    EXPECT_NEAR(SolveForVelocity(27.593145, kOneAtmosphere, kOneAtmosphere), 1000000, 0.05);
}

// Exact equality from starts this far apart shows that the start has no influence when the outlet
// is vacuum.
TEST_F(InletPressureSolversTest, VacuumVelocityIgnoresTheStartPoint) {
    const double fromZero = SolveForVelocity(30, 0, kVacuum);
    EXPECT_EQ(SolveForVelocity(30, 5e6, kVacuum), fromZero);
    EXPECT_EQ(SolveForVelocity(30, -1e9, kVacuum), fromZero);
}

TEST_F(InletPressureSolversTest, NegativeVelocityNeedsAnInletBelowTheOutlet) {
    EXPECT_NEAR(SolveForVelocity(-5, kOneAtmosphere, kOneAtmosphere), -175365, 0.5);
}

// The velocity is 0 where the absolute inlet equals the outlet; the law itself is 0/0 there.
TEST_F(InletPressureSolversTest, ZeroVelocityPutsTheInletAtTheOutlet) {
    for (const double outletAbs : {kOneAtmosphere, 500000.0, 2000000.0, 123456.789}) {
        SCOPED_TRACE(outletAbs);
        EXPECT_EQ(SolveForVelocity(0, outletAbs, outletAbs), outletAbs - kOneAtmosphere);
        // A start of 7e6 must give the same double, so the start point has no say for a target of
        // 0 either.
        EXPECT_EQ(SolveForVelocity(0, 7e6, outletAbs), outletAbs - kOneAtmosphere);
    }
}

TEST_F(InletPressureSolversTest, ZeroVelocityThroughVacuumOrClosedBore) {
    EXPECT_EQ(SolveForVelocity(0, kVacuum, kVacuum), -kOneAtmosphere);
    column.filmUm = 130;
    EXPECT_EQ(SolveForVelocity(1, kVacuum, kVacuum), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(SolveForVelocity(0, kVacuum, kVacuum)));
}

struct InverseCase {
    double outletAbsDyn;
    // Absolute, unlike the solvers' results; the tests subtract one atmosphere to get the gauge
    // value.
    double inletAbs;
    double columnTempC;
};

// Absolute pressures in dyn/cm^2, to the digits that tell the grid's points apart.
void PrintTo(const InverseCase& c, std::ostream* out) {
    *out << std::setprecision(10) << "inlet " << c.inletAbs << " outlet " << c.outletAbsDyn
         << " at " << c.columnTempC << " C";
}

// Builds 72 cases: three temperatures, each with 6 vacuum inlets and 3 outlets times 6 ratios.
std::vector<InverseCase> InverseCases() {
    std::vector<InverseCase> cases;
    for (const double temperature : {-50.0, 100.0, 400.0}) {
        // For an inlet of 1 the tolerance is 1e-12, finer than the spacing of doubles near the
        // gauge value -1013249 (about 1.2e-10), so that case demands exact equality.
        for (const double inletAbs : {1.0, 5e5, 1013250.0, 2026500.0, 5e6, 5e7}) {
            cases.push_back({kVacuum, inletAbs, temperature});
        }
        for (const double outletAbs : {2e5, kOneAtmosphere, 3e6}) {
            // Ratios stay above 1 because the flow is clamped to 0 below the outlet and the
            // velocity is undefined at it, so neither could be inverted. At 1.001 the two
            // pressures nearly cancel.
            for (const double ratio : {1.001, 1.05, 1.5, 2.0, 7.0, 40.0}) {
                cases.push_back({outletAbs, outletAbs * ratio, temperature});
            }
        }
    }
    return cases;
}

// The base is already a googletest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SolverInverseTest : public InletPressureSolversTest,
                          public ::testing::WithParamInterface<InverseCase> {
protected:
    void SetUp() override { column.columnTempC = GetParam().columnTempC; }
    // Agreement to the last few digits of the absolute inlet pressure.
    double LastDigits() const { return GetParam().inletAbs * 1e-12; }
};

TEST_P(SolverInverseTest, FlowSolveReturnsTheInlet) {
    const InverseCase& c = GetParam();
    const double gauge = c.inletAbs - kOneAtmosphere;
    EXPECT_NEAR(SolveForFlow(OutletFlow(gauge, c.outletAbsDyn), c.outletAbsDyn), gauge,
                LastDigits());
}

TEST_P(SolverInverseTest, VelocitySolveReturnsTheInlet) {
    const InverseCase& c = GetParam();
    const double gauge = c.inletAbs - kOneAtmosphere;
    const double velocity = Velocity(gauge, c.outletAbsDyn);
    // The outlet's absolute value serves as the gauge start. With an outlet of 1013250 and ratio 2
    // that is already the answer; with ratio 40 the solver has to travel to 39516750.
    EXPECT_NEAR(SolveForVelocity(velocity, c.outletAbsDyn, c.outletAbsDyn), gauge, LastDigits());
}

INSTANTIATE_TEST_SUITE_P(Grid, SolverInverseTest, ::testing::ValuesIn(InverseCases()));

// From a flow law with its own viscosity and ambient pressure, each solve gives back the inlet
// that the law's flow or velocity came from.
TEST(FlowLawSolveTest, SolvesReturnTheInletAboveAnyAmbient) {
    for (const double ambient : {kOneAtmosphere, 0.8e6}) {
        for (const double outlet : {ambient, kVacuum, 3e6}) {
            ColumnConditions conditions = ExampleColumn().WithOutlet(outlet);
            conditions.ambientDyn = ambient;
            const ColumnFlowLaw law = MakeColumnFlowLaw(conditions, 3.1e-4);
            for (const double inletAbs : {outlet * 1.5 + 1e5, 4e6}) {
                const double gauge = inletAbs - ambient;
                EXPECT_NEAR(SolveInletAbsForFlow(law, ComputeOutletFlow(law, gauge)), inletAbs,
                            1e-12 * inletAbs)
                    << ambient << " " << outlet;
                EXPECT_NEAR(
                    SolveInletGaugeForVelocity(law, ComputeAverageVelocity(law, gauge), outlet),
                    gauge, 1e-12 * inletAbs)
                    << ambient << " " << outlet;
                EXPECT_NEAR(SolveInletAbsForVelocity(law, ComputeAverageVelocity(law, gauge)),
                            inletAbs, 1e-14 * inletAbs)
                    << ambient << " " << outlet;
            }
        }
    }
}

// The calculator's columns read gauges above the same ambient the solvers subtract.
TEST(FlowLawSolveTest, ColumnSolvesAreGaugeAboveTheColumnsAmbient) {
    ColumnConditions conditions = ExampleColumn().WithOutlet(0.8e6);
    conditions.ambientDyn = 0.8e6;
    const double flow = ComputeOutletFlow(conditions, 2e5);
    EXPECT_NEAR(SolveInletPressureForFlow(conditions, flow), 2e5, 1e-6);
    EXPECT_NEAR(
        SolveInletPressureForVelocity(conditions, ComputeAverageVelocity(conditions, 2e5), 0.8e6),
        2e5, 1e-6);
}

// The velocity solve is the capped secant on the average velocity. Runs the iteration on the
// example column and records every point it evaluates.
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

TEST(VelocityIterationTest, StartAtTheAnswerTakesOneEvaluation) {
    const double velocity = ExampleColumn().Velocity(kOneAtmosphere, kOneAtmosphere);
    const RecordedSolve solve(velocity, kOneAtmosphere, kOneAtmosphere);
    EXPECT_EQ(solve.evaluated.size(), 1u);
    EXPECT_EQ(solve.result, kOneAtmosphere);
}

TEST(VelocityIterationTest, TypicalSolveSettlesOnAnEvaluatedPoint) {
    const RecordedSolve solve(30, kOneAtmosphere, kOneAtmosphere);
    EXPECT_GE(solve.evaluated.size(), 5u);
    EXPECT_LE(solve.evaluated.size(), 12u);
    EXPECT_TRUE(solve.ResultWasEvaluated());
    EXPECT_EQ(solve.solverResult, solve.result);
}

// Found by a search over velocities with the GNU C library: the points cycle in the last digits
// and never settle. Whether they do depends on the last bit of pow, so with another C library
// (the Windows build's) this velocity may settle early; the test then says so and skips.
TEST(VelocityIterationTest, CyclingSolveStopsAtTheCapWithTheNextUnevaluatedPoint) {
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

// Over a grid of velocities and outlets every solve ends on an inlet that gives the velocity,
// whether the iteration settles or runs to the cap (some of the grid's do), and the solver is
// this iteration, call for call.
TEST(VelocityIterationTest, EndsOnTheRootOverAGrid) {
    int capped = 0;
    for (double velocity = -20; velocity <= 400; velocity += 0.37) {
        for (const double outletAbs : {2e5, kOneAtmosphere, 3e6}) {
            const RecordedSolve solve(velocity, outletAbs, outletAbs);
            ASSERT_NEAR(ExampleColumn().Velocity(solve.result, outletAbs), velocity,
                        1e-12 * std::max(1.0, std::abs(velocity)))
                << velocity << " " << outletAbs << " after " << solve.evaluated.size();
            ASSERT_EQ(solve.solverResult, solve.result) << velocity << " " << outletAbs;
            capped += solve.evaluated.size() == static_cast<std::size_t>(kMaxVelocityEvaluations);
        }
    }
    EXPECT_GT(capped, 0);
}

}  // namespace
}  // namespace ostrel
