#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "FlowTestColumn.h"
#include "flow/FlowEquations.h"
#include "flow/FlowRegime.h"
#include "flow/GasViscosity.h"
#include "flow/Units.h"

namespace ostrel {
namespace {

using testing::ExampleColumn;
using testing::kOneAtmosphere;
using testing::kVacuum;

// Speeds of sound at 0 degrees C as handbooks tabulate them: the ideal-gas figure is
// within 1 % of them.
TEST(FlowRegimeTest, SpeedOfSoundMatchesMeasuredGases) {
    const struct {
        int position;
        double metresPerSecond;
    } cases[] = {{0, 973}, {1, 1270}, {2, 334}};
    for (const auto& c : cases) {
        const auto gas = MolecularDataOf(CarrierGasTable::Entry(c.position));
        ASSERT_TRUE(gas.has_value()) << c.position;
        const double speed =
            SpeedOfSoundCmS(gas->heatCapacityRatio, gas->molarMassGMol, kKelvinOffset) / 100;
        EXPECT_NEAR(speed / c.metresPerSecond, 1, 0.01) << c.position << ": " << speed;
    }
    EXPECT_FALSE(MolecularDataOf(CarrierGas{}).has_value());
}

// A usual column runs at a Reynolds number near one; the mass flow is the outlet flow at its
// reference density (helium, 0.1636 g/L at 1 atm and 25 C).
TEST(FlowRegimeTest, AUsualColumnIsLaminarAndSubsonic) {
    const ExampleColumn example;
    const ColumnConditions column = example.WithOutlet(kOneAtmosphere);
    const double gauge = 100 * 10000;
    const double flow = ComputeOutletFlow(column, gauge);
    EXPECT_NEAR(MassFlowGS(60, 4.0026), 1.636e-4, 1e-7);
    const auto regime = AssessFlowRegime(column, gauge, flow);
    ASSERT_TRUE(regime.has_value());
    const double expectedRe = 4 * MassFlowGS(flow, 4.0026) /
                              (std::numbers::pi * 2 * ColumnRadius(0.25, 0.25) *
                               GasViscosity(column.gas, column.columnTempC));
    EXPECT_DOUBLE_EQ(regime->reynolds, expectedRe);
    EXPECT_DOUBLE_EQ(regime->speedOfSoundCmS, SpeedOfSoundCmS(5.0 / 3, 4.0026, 373.15));
    EXPECT_GT(regime->reynolds, 0.1);
    EXPECT_LT(regime->reynolds, 10);
    EXPECT_EQ(regime->supersonicShare, 0);
    EXPECT_FALSE(regime->Supersonic());
    EXPECT_FALSE(regime->Turbulent());
}

// The sonic point sits where the law's own local velocity reaches the speed given: at the
// outlet when that speed is the law's outlet velocity, and the supersonic stretch follows p^2.
TEST(FlowRegimeTest, TheSupersonicStretchFollowsTheLawsPressureProfile) {
    const ExampleColumn example;
    const ColumnConditions column = example.WithOutlet(kOneAtmosphere);
    const double gauge = 300 * 10000;
    const double flow = ComputeOutletFlow(column, gauge);
    const double kelvin = column.columnTempC + kKelvinOffset;
    const double radius = ColumnRadius(column.innerDiameterMm, column.filmUm);
    // The outlet flow at the outlet's own pressure and the oven's temperature, over the bore.
    const double outletVelocity =
        flow / kSecondsPerMinute * (kStandardAtmosphereDyn / kOneAtmosphere) *
        (kelvin / kReferenceTemperatureK) / (std::numbers::pi * radius * radius);
    const double mass = MassFlowGS(flow, 4.0026);
    const double inletAbs = gauge + kStandardAtmosphereDyn;
    const auto share = [&](double speed) {
        return SupersonicShare(mass, 4.0026, kelvin, radius, inletAbs, kOneAtmosphere, speed);
    };
    EXPECT_EQ(share(outletVelocity * 1.0001), 0);
    EXPECT_GT(share(outletVelocity * 0.9999), 0);
    EXPECT_LT(share(outletVelocity * 0.9999), 1e-3);
    // Half the outlet velocity is reached where p = 2 po: (4 po^2 - po^2) / (pi^2 - po^2).
    const double po = kOneAtmosphere;
    EXPECT_NEAR(share(outletVelocity / 2), 3 * po * po / (inletAbs * inletAbs - po * po), 1e-12);
    EXPECT_EQ(share(outletVelocity / 1e9), 1);
}

// Into a vacuum the law's exit velocity has no bound: a usual GC-MS flow is supersonic only
// over a vanishing stretch, and is not warned on; an absurd inlet pressure is both.
TEST(FlowRegimeTest, AVacuumOutletWarnsOnlyOnAnAbsurdFlow) {
    const ExampleColumn example;
    const ColumnConditions column = example.WithOutlet(kVacuum);
    const double usual = 50 * 10000;
    const auto regime = AssessFlowRegime(column, usual, ComputeOutletFlow(column, usual));
    ASSERT_TRUE(regime.has_value());
    EXPECT_GT(regime->supersonicShare, 0);
    EXPECT_LT(regime->supersonicShare, 1e-5);
    EXPECT_FALSE(regime->Supersonic());
    EXPECT_FALSE(regime->Turbulent());
    const double absurd = 1e12 * 10000;
    for (const double outlet : {kVacuum, kOneAtmosphere}) {
        const ColumnConditions at = example.WithOutlet(outlet);
        const auto extreme = AssessFlowRegime(at, absurd, ComputeOutletFlow(at, absurd));
        ASSERT_TRUE(extreme.has_value()) << outlet;
        EXPECT_TRUE(extreme->Supersonic()) << outlet;
        EXPECT_TRUE(extreme->Turbulent()) << outlet;
    }
}

// Nothing to say where the figures do not exist.
TEST(FlowRegimeTest, NoRegimeWithoutFiguresOrGasData) {
    const ExampleColumn example;
    const ColumnConditions column = example.WithOutlet(kOneAtmosphere);
    EXPECT_FALSE(AssessFlowRegime(column, NAN, 1).has_value());
    EXPECT_FALSE(AssessFlowRegime(column, 1e6, INFINITY).has_value());
    EXPECT_FALSE(AssessFlowRegime(column, -kStandardAtmosphereDyn, 0).has_value());
    ColumnConditions unknown = column;
    unknown.gas = CarrierGas{};
    EXPECT_FALSE(AssessFlowRegime(unknown, 1e6, 1).has_value());
}

}  // namespace
}  // namespace ostrel
