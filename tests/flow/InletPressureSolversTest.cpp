/*
 * Checks the solvers that go back from a wanted flow or velocity to the inlet gauge pressure.
 * Worked examples and limiting cases come first, then a grid of conditions on which the forward
 * equations compute a flow or velocity and the solver must recover the inlet it came from. The
 * grid therefore proves only that the two directions agree; the worked figures tie them to fixed
 * values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <vector>

#include "FlowTestColumn.h"
#include "flow/FlowEquations.h"
#include "flow/InletPressureSolvers.h"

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

}  // namespace
}  // namespace ostrel
