/*
 * Checks that one call giving all five figures of a column agrees with the flow model's functions
 * called one by one, and that a figure asked for comes back exactly as asked. Four columns run
 * through three parameterised tests: at a pressure, for a flow, for a velocity. The solving tests
 * rebuild their expected figures from the solved pressure, then put the request in place of the
 * recomputed value. A second set of requests has no solution and must fall back to a pressure
 * handed in by the caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "flow/CarrierGasTable.h"
#include "flow/ColumnFigures.h"
#include "flow/FlowEquations.h"
#include "flow/InletPressureSolvers.h"
#include "flow/Units.h"

namespace ostrel {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The pressure, flow and velocity are three separate starting points, each used by its own test;
// they are not figures of one and the same state.
struct ColumnCase {
    const char* name;
    ColumnConditions column;
    double inletGaugeDyn;
    double flowMlMin;
    double velocityCmS;
};

// The gas is a position in the carrier gas table. ambientDyn is not given here and keeps its
// default.
ColumnConditions Column(int gas, double lengthCm, double diameterMm, double filmUm,
                        double columnTempC, double inletTempC, double outletAbsDyn) {
    // The braces fill the fields by position, and the six numbers before the gas are all doubles,
    // so two of them swapped would still compile.
    return {lengthCm,
            diameterMm,
            filmUm,
            columnTempC,
            inletTempC,
            outletAbsDyn,
            CarrierGasTable::Entry(gas)};
}

const ColumnCase kColumns[] = {
    {"HeliumAtOneAtmosphere", Column(0, 3000, 0.25, 0.25, 100, 0, kStandardAtmosphereDyn), 1000000,
     1.2, 30},
    {"HydrogenIntoVacuumHotInlet", Column(1, 1500, 0.32, 1.0, 60, 250, 0), 50000, 2.5, 45},
    {"NitrogenAboveAtmosphere", Column(2, 6000, 0.53, 3.0, 200, 20, 2 * kStandardAtmosphereDyn),
     3500000, 5, 12},
    {"ArgonShortBareTube", Column(3, 10, 0.1, 0, -40, 0, kStandardAtmosphereDyn), 1500, 0.05, 120},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ColumnCase; a failure then shows the case's name.
void PrintTo(const ColumnCase& c, std::ostream* out) {
    *out << c.name;
}

class ColumnFiguresTest : public ::testing::TestWithParam<ColumnCase> {};

// Equal to the bit, a NaN equal to a NaN.
::testing::AssertionResult Same(double actual, double expected) {
    // A NaN never compares equal, even to itself, so undefined figures need the second half of the
    // test.
    if (actual == expected || (std::isnan(actual) && std::isnan(expected))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// Leaves requestMet out; the tests that solve for a request check it themselves.
void ExpectSameFigures(const ColumnFigures& actual, const ColumnFigures& expected) {
    EXPECT_TRUE(Same(actual.inletGaugeDyn, expected.inletGaugeDyn)) << "inlet pressure";
    EXPECT_TRUE(Same(actual.outletFlowMlMin, expected.outletFlowMlMin)) << "outlet flow";
    EXPECT_TRUE(Same(actual.averageVelocityCmS, expected.averageVelocityCmS)) << "velocity";
    EXPECT_TRUE(Same(actual.holdupTimeMin, expected.holdupTimeMin)) << "holdup time";
    EXPECT_TRUE(Same(actual.inletFlowMlMin, expected.inletFlowMlMin)) << "inlet flow";
}

// To the bit: the flow model's functions, each called on its own.
TEST_P(ColumnFiguresTest, AtAPressureAreTheFlowModelsFigures) {
    const ColumnCase& c = GetParam();
    const double velocity = ComputeAverageVelocity(c.column, c.inletGaugeDyn);
    // The expected figures are listed by position: pressure, outlet flow, velocity, holdup time,
    // inlet flow. The holdup time is taken from the same velocity that is compared.
    ExpectSameFigures(
        ComputeColumnFigures(c.column, c.inletGaugeDyn),
        {c.inletGaugeDyn, ComputeOutletFlow(c.column, c.inletGaugeDyn), velocity,
         ComputeHoldupTime(c.column, velocity), ComputeInletFlow(c.column, c.inletGaugeDyn)});
}

TEST_P(ColumnFiguresTest, ForAFlowKeepTheRequestAndGiveItsPressure) {
    const ColumnCase& c = GetParam();
    // NaN is the pressure to keep, so a solve that wrongly fell back to it would fail the pressure
    // checks below.
    const ColumnFigures figures = SolveFiguresForFlow(c.column, c.flowMlMin, kNaN);
    EXPECT_TRUE(figures.requestMet);
    EXPECT_EQ(figures.inletGaugeDyn, SolveInletPressureForFlow(c.column, c.flowMlMin));
    EXPECT_NEAR(ComputeOutletFlow(c.column, figures.inletGaugeDyn), c.flowMlMin,
                c.flowMlMin * 1e-12);
    ColumnFigures atPressure = ComputeColumnFigures(c.column, figures.inletGaugeDyn);
    // The flow computed back from the solved pressure may differ from the request in its last
    // digits, while the figures must hold the request itself. Without this line the bitwise
    // comparison could fail on rounding alone.
    atPressure.outletFlowMlMin = c.flowMlMin;
    ExpectSameFigures(figures, atPressure);
}

TEST_P(ColumnFiguresTest, ForAVelocityKeepTheRequestAndItsHoldupTime) {
    const ColumnCase& c = GetParam();
    const double start = c.column.outletAbsDyn;
    const ColumnFigures figures = SolveFiguresForVelocity(c.column, c.velocityCmS, start, kNaN);
    EXPECT_TRUE(figures.requestMet);
    // The velocity is solved by iteration, so the same start is needed here for a result equal to
    // the last bit.
    EXPECT_EQ(figures.inletGaugeDyn, SolveInletPressureForVelocity(c.column, c.velocityCmS, start));
    // The tolerance is relative: for 30 cm/s it is 3e-8 cm/s, wider than the one for the flow.
    EXPECT_NEAR(ComputeAverageVelocity(c.column, figures.inletGaugeDyn), c.velocityCmS,
                c.velocityCmS * 1e-9);
    ColumnFigures atPressure = ComputeColumnFigures(c.column, figures.inletGaugeDyn);
    atPressure.averageVelocityCmS = c.velocityCmS;
    // The holdup time follows the requested velocity, not the recomputed one: 3000 cm at 30 cm/s
    // is 100 s, or 1.667 min.
    atPressure.holdupTimeMin = c.column.lengthCm / c.velocityCmS / kSecondsPerMinute;
    ExpectSameFigures(figures, atPressure);
}

INSTANTIATE_TEST_SUITE_P(Columns, ColumnFiguresTest, ::testing::ValuesIn(kColumns),
                         [](const auto& info) { return std::string(info.param.name); });

// One request on a 30 m helium column of 0.25 mm bore; byFlow decides whether the number is a flow
// in mL/min or a velocity in cm/s.
struct UnmetCase {
    const char* name;
    // In micrometres on each wall: 130 is more than the 125 of the bore's radius and closes it.
    double filmUm;
    double outletAbsDyn;
    bool byFlow;
    double request;
};

// Requests that no finite inlet pressure meets: the figures are those of the kept pressure,
// with the request itself as asked.
const UnmetCase kUnmetRequests[] = {
    {"NegativeFlow", 0.25, kStandardAtmosphereDyn, true, -5},
    {"FlowThroughAClosedBore", 130, kStandardAtmosphereDyn, true, 1},
    {"NotANumberAsFlow", 0.25, 0, true, kNaN},
    {"NotANumberAsVelocity", 0.25, kStandardAtmosphereDyn, false, kNaN},
    {"VelocityThroughAClosedBoreIntoVacuum", 130, 0, false, 30},
};

void PrintTo(const UnmetCase& c, std::ostream* out) {
    *out << c.name;
}

class UnmetRequestTest : public ::testing::TestWithParam<UnmetCase> {};

TEST_P(UnmetRequestTest, KeepsTheGivenPressure) {
    const UnmetCase& c = GetParam();
    const ColumnConditions column = Column(0, 3000, 0.25, c.filmUm, 100, 0, c.outletAbsDyn);
    // Finite and unlike any of the requests, so the figures show whether the fallback was taken.
    constexpr double kKept = 1000000;
    const ColumnFigures figures =
        c.byFlow ? SolveFiguresForFlow(column, c.request, kKept)
                 : SolveFiguresForVelocity(column, c.request, c.outletAbsDyn, kKept);
    ColumnFigures expected = ComputeColumnFigures(column, kKept);
    // Only the requested figure gives way; the others stay those of the kept pressure. A flow of
    // -5 is shown beside the velocity and holdup time at that pressure.
    if (c.byFlow) {
        expected.outletFlowMlMin = c.request;
    } else {
        expected.averageVelocityCmS = c.request;
        // The holdup time goes with the requested velocity even where the column lets nothing
        // through: 30 cm/s still gives 1.667 min in a closed bore.
        expected.holdupTimeMin = ComputeHoldupTime(column, c.request);
    }
    EXPECT_EQ(figures.inletGaugeDyn, kKept);
    EXPECT_FALSE(figures.requestMet);
    ExpectSameFigures(figures, expected);
}

INSTANTIATE_TEST_SUITE_P(Requests, UnmetRequestTest, ::testing::ValuesIn(kUnmetRequests),
                         [](const auto& info) { return std::string(info.param.name); });

// A caller with no pressure to keep gets none back, and no figure that depends on it.
TEST(UnmetRequestWithoutAKeptPressure, LeavesThePressureNotANumber) {
    const ColumnConditions column = Column(0, 3000, 0.25, 0.25, 100, 0, kStandardAtmosphereDyn);
    // The negative flow cannot be met, so the NaN handed in becomes the pressure and spreads to
    // what is computed from it.
    const ColumnFigures figures = SolveFiguresForFlow(column, -5, kNaN);
    EXPECT_FALSE(figures.requestMet);
    EXPECT_TRUE(std::isnan(figures.inletGaugeDyn));
    EXPECT_TRUE(std::isnan(figures.averageVelocityCmS));
    EXPECT_TRUE(std::isnan(figures.inletFlowMlMin));
    EXPECT_EQ(figures.outletFlowMlMin, -5);
}

}  // namespace
}  // namespace ostrel
