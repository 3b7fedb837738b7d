/*
 * Tests the flow equations on one example column: worked figures for an outlet at one atmosphere
 * and at vacuum, then the limits where a figure becomes zero, infinite or NaN. The fixture's
 * helpers set the outlet, inlet temperature or length for a single call, while a test that needs
 * another column changes the shared one first. The parameterised tests at the end drive the same
 * equations through a prepared law with its own viscosity and ambient pressure. Many limits are
 * compared exactly, because callers can meet these special values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FlowTestColumn.h"
#include "flow/FlowEquations.h"
#include "flow/GasViscosity.h"
#include "flow/PressureUnit.h"

namespace ostrel {
namespace {

using testing::ExampleColumn;
using testing::kOneAtmosphere;
using testing::kVacuum;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(PressureUnitTest, FactorsInDynPerSquareCentimetre) {
    EXPECT_EQ(PressureUnitFactor(PressureUnit::Kpa), 10000);
    EXPECT_EQ(PressureUnitFactor(PressureUnit::Psi), 68947.5);
    EXPECT_EQ(PressureUnitFactor(PressureUnit::Bar), 1000000);
    EXPECT_EQ(PressureUnitFactor(PressureUnit::KgfPerCm2), 980665);
    EXPECT_EQ(10 * PressureUnitFactor(PressureUnit::Psi), 689475);
    // 101.325 has no exact binary form, so this product is compared within a few units in the last
    // place; the others are exact.
    EXPECT_DOUBLE_EQ(101.325 * PressureUnitFactor(PressureUnit::Kpa), 1013250);
}

TEST(ColumnRadiusTest, FilmNarrowsTheBoreOnBothSides) {
    // Diameter in mm and film in micrometres give a radius in cm: 0.125 mm less 0.00025 mm is
    // 0.12475 mm, or 0.012475 cm.
    EXPECT_DOUBLE_EQ(ColumnRadius(0.25, 0.25), 0.012475);
    EXPECT_EQ(ColumnRadius(0.25, 0), 0.0125);
    EXPECT_EQ(ColumnRadius(0.25, 125), 0);
    // A film thicker than the radius is held at 0 instead of giving a negative radius of -0.0005
    // cm.
    EXPECT_EQ(ColumnRadius(0.25, 130), 0);
}

// GoogleTest builds a new fixture for each test, so a test may change the column without affecting
// the next.
class FlowEquationsTest : public ::testing::Test {
protected:
    double OutletFlow(double inletGauge, double outletAbs) const {
        return column.OutletFlow(inletGauge, outletAbs);
    }
    double Velocity(double inletGauge, double outletAbs) const {
        return column.Velocity(inletGauge, outletAbs);
    }
    double InletFlow(double inletGauge, double outletAbs, double inletTempC) const {
        // The inlet temperature is set on a copy, so the fixture's column stays as it was.
        ColumnConditions conditions = column.WithOutlet(outletAbs);
        conditions.inletTempC = inletTempC;
        return ComputeInletFlow(conditions, inletGauge);
    }

    // Minutes to cross the example column, or one as long as lengthM.
    double HoldupTime(double velocity, double lengthM = 30) const {
        ColumnConditions conditions = column;
        // The argument replaces the column's own length, so a test that changes column.lengthCm
        // must also pass the length here.
        conditions.lengthCm = lengthM * 100;
        return ComputeHoldupTime(conditions, velocity);
    }

    ExampleColumn column;
};

TEST_F(FlowEquationsTest, WorkedExampleWithOutletAtOneAtmosphere) {
    // The tolerances in the worked examples are half a unit in the last digit written.
    EXPECT_NEAR(GasViscosity(column.gas, column.columnTempC), 2.2675e-4, 0.00005e-4);
    EXPECT_NEAR(OutletFlow(1000000, kOneAtmosphere), 1.0010428, 0.00000005);
    const double velocity = Velocity(1000000, kOneAtmosphere);
    EXPECT_NEAR(velocity, 27.593145, 0.0000005);
    EXPECT_NEAR(HoldupTime(velocity), 1.8120, 0.00005);
    // The outlet flow brought to inlet conditions: 1.0010428 * 1013250 / 2013250 for the pressure,
    // * 523.15 / 298.15 for the temperature, gives 0.88402.
    EXPECT_NEAR(InletFlow(1000000, kOneAtmosphere, 250), 0.88402, 0.000005);
}

TEST_F(FlowEquationsTest, WorkedExampleWithVacuumOutlet) {
    // The flow goes with the difference of the squared absolute pressures, so removing the outlet
    // pressure raises it from 1.0010 to 1.3406 at the same inlet.
    EXPECT_NEAR(OutletFlow(1000000, kVacuum), 1.3406, 0.00005);
    const double velocity = Velocity(1000000, kVacuum);
    EXPECT_NEAR(velocity, 43.180, 0.0005);
    EXPECT_NEAR(HoldupTime(velocity), 1.1579, 0.00005);
}

TEST_F(FlowEquationsTest, InletEqualToOutletGivesNoFlowAndUndefinedVelocity) {
    EXPECT_EQ(OutletFlow(0, kOneAtmosphere), 0);
    EXPECT_EQ(InletFlow(0, kOneAtmosphere, 25), 0);
    // The velocity goes with (pi^2 - po^2)^2 / (pi^3 - po^3), which is 0/0 at equal pressures. The
    // NaN carries on into the holdup time.
    const double velocity = Velocity(0, kOneAtmosphere);
    EXPECT_TRUE(std::isnan(velocity));
    EXPECT_TRUE(std::isnan(HoldupTime(velocity)));
}

TEST_F(FlowEquationsTest, InletBelowOutletClampsFlowButNotVelocity) {
    EXPECT_EQ(OutletFlow(-100000, kOneAtmosphere), 0);
    // With the inlet below the outlet the squared difference stays positive and the cubic one
    // turns negative, so the velocity is negative while the flow stops at 0.
    EXPECT_NEAR(Velocity(-100000, kOneAtmosphere), -2.857, 0.0005);
}

TEST_F(FlowEquationsTest, OnlyAnOutletOfExactlyZeroIsVacuum) {
    // No absolute inlet: the vacuum law gives exactly 0, the general law a tiny reverse velocity.
    EXPECT_EQ(Velocity(-kOneAtmosphere, kVacuum), 0);
    // Both calls have an absolute inlet of 0, but any outlet above 0, however small, takes the
    // general law.
    EXPECT_LT(Velocity(-kOneAtmosphere, 1e-10), 0);
    EXPECT_NE(OutletFlow(1000000, 1e-300), OutletFlow(1000000, kVacuum));
}

TEST_F(FlowEquationsTest, VacuumInletGaugeStaysAboveOneAtmosphere) {
    // A gauge of 0 is still one atmosphere absolute at the inlet, which drives the gas into the
    // vacuum at about 21.7 cm/s.
    EXPECT_GT(OutletFlow(0, kVacuum), 0);
    EXPECT_GT(Velocity(0, kVacuum), 0);
}

TEST_F(FlowEquationsTest, ZeroLengthGivesInfiniteFlowAndNoHoldupTime) {
    column.lengthCm = 0;
    EXPECT_EQ(OutletFlow(1000000, kOneAtmosphere), kInfinity);
    EXPECT_EQ(Velocity(1000000, kOneAtmosphere), kInfinity);
    // The length of 0 is passed explicitly, as the helper would otherwise use 30 m; 0 over an
    // infinite velocity is 0.
    EXPECT_EQ(HoldupTime(kInfinity, 0), 0);
}

TEST_F(FlowEquationsTest, FilmFillingTheBoreStopsTheFlow) {
    column.filmUm = 130;
    EXPECT_EQ(OutletFlow(1000000, kOneAtmosphere), 0);
    const double velocity = Velocity(1000000, kOneAtmosphere);
    EXPECT_EQ(velocity, 0);
    EXPECT_EQ(HoldupTime(velocity), kInfinity);
    // Equal pressures leave the velocity undefined even in a closed bore: the 0/0 of the pressures
    // outweighs the radius of 0.
    EXPECT_TRUE(std::isnan(Velocity(0, kOneAtmosphere)));
}

TEST_F(FlowEquationsTest, NoAbsoluteInletMakesInletFlowUndefined) {
    EXPECT_EQ(OutletFlow(-kOneAtmosphere, kOneAtmosphere), 0);
    // An outlet flow of 0 converted to an inlet pressure of 0 has no defined value, so NaN is
    // expected rather than 0.
    EXPECT_TRUE(std::isnan(InletFlow(-kOneAtmosphere, kOneAtmosphere, 25)));
}

TEST_F(FlowEquationsTest, ColumnAtOrBelowAbsoluteZero) {
    column.columnTempC = -273.15;
    // At absolute zero the viscosity is 0 and the velocity is divided by it; below it no real
    // figure exists and NaN must come through.
    EXPECT_EQ(Velocity(1000000, kOneAtmosphere), kInfinity);
    column.columnTempC = -300;
    EXPECT_TRUE(std::isnan(OutletFlow(1000000, kOneAtmosphere)));
    EXPECT_TRUE(std::isnan(Velocity(1000000, kOneAtmosphere)));
}

TEST_F(FlowEquationsTest, HoldupTimeIsMinutesToCrossTheColumn) {
    // 3000 cm at 50 cm/s takes 60 s.
    EXPECT_EQ(HoldupTime(50), 1);
    EXPECT_EQ(HoldupTime(0), kInfinity);
    EXPECT_TRUE(std::isnan(HoldupTime(std::nan(""))));
}

// The law with a viscosity of its own and gauges read above a laboratory's ambient pressure, as
// the simulation drives it.
struct LawCase {
    const char* name;
    double ambientDyn;
    double outletAbsDyn;
    double viscosityShare;  // of the gas law's
};

class FlowLawTest : public ::testing::TestWithParam<LawCase> {
protected:
    // The viscosity is handed to the law ready-made: the gas's value at 100 C, the example's
    // column temperature, times the share.
    ColumnFlowLaw Law(double viscosityShare) const {
        ColumnConditions conditions = ExampleColumn().WithOutlet(GetParam().outletAbsDyn);
        conditions.ambientDyn = GetParam().ambientDyn;
        return MakeColumnFlowLaw(conditions, viscosityShare * GasViscosity(conditions.gas, 100));
    }
};

TEST_P(FlowLawTest, GaugesAreReadAboveTheAmbientPressure) {
    const ColumnFlowLaw law = Law(GetParam().viscosityShare);
    for (const double gauge : {0.5e5, 3e5, 2e6}) {
        // Exact equality holds only if the law adds its own ambient pressure: at 0.8e6, a gauge of
        // 3e5 means 1.1e6 absolute, not 1313250.
        EXPECT_EQ(ComputeAverageVelocity(law, gauge),
                  ComputeAverageVelocityForInletAbs(law, gauge + GetParam().ambientDyn));
    }
    // Only with the outlet at ambient pressure does a gauge of 0 mean no pressure drop; into a
    // vacuum it still drives a flow.
    if (GetParam().outletAbsDyn == GetParam().ambientDyn) {
        EXPECT_EQ(ComputeOutletFlow(law, 0), 0);
    }
}

TEST_P(FlowLawTest, FlowAndVelocityFallAsTheViscosityRises) {
    const ColumnFlowLaw gasLaw = Law(1);
    const ColumnFlowLaw law = Law(GetParam().viscosityShare);
    const double gauge = 2e5;
    // Flow and velocity are inversely proportional to the viscosity, so multiplying by the share
    // restores the gas law's figure: a share of 2 halves the flow, 0.7 raises it. The tolerance
    // leaves room for rounding only.
    EXPECT_NEAR(ComputeOutletFlow(law, gauge) * GetParam().viscosityShare,
                ComputeOutletFlow(gasLaw, gauge), 1e-14 * ComputeOutletFlow(gasLaw, gauge));
    EXPECT_NEAR(ComputeAverageVelocity(law, gauge) * GetParam().viscosityShare,
                ComputeAverageVelocity(gasLaw, gauge),
                1e-14 * ComputeAverageVelocity(gasLaw, gauge));
}

// The cases set ambient and outlet equal at two levels, then apart, so that mixing up the two
// pressures shows.
INSTANTIATE_TEST_SUITE_P(
    Laws, FlowLawTest,
    ::testing::Values(LawCase{"OneAtmosphere", kOneAtmosphere, kOneAtmosphere, 2},
                      LawCase{"AtAltitude", 0.8e6, 0.8e6, 1.3},
                      LawCase{"AtAltitudeToVacuum", 0.8e6, kVacuum, 0.7}),
    [](const ::testing::TestParamInfo<LawCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ostrel
